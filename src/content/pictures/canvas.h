#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSemaphore>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numbers>
#include <vector>

class QPainter;

// What every picture is painted with: seeded noise, work spread over threads,
// straight colours blended onto premultiplied pixels, and a few shared strokes.
namespace varendil::content::painting {

inline constexpr double kPi = std::numbers::pi;

// Deterministic randomness: every picture must come out the same on every run,
// so all variation is derived from fixed seeds.

constexpr std::uint32_t mixBits(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

std::uint32_t hashPoint(int x, int y, std::uint32_t seed);
double latticeValue(int x, int y, std::uint32_t seed);
double smootherStep(double t);
double smoothStep(double edge0, double edge1, double x);
// Value noise in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);
// One-dimensional fractal noise, for ridge lines.
double ridgeNoise(double x, std::uint32_t seed, int octaves);

// Runs body(i) for every i in [first, first + count), spread over the idle
// threads of the global pool, each taking at least perThread items; the items
// must be independent, so the result does not depend on how they are shared
// out. Only threads that are free at once are used, so this never waits on
// work queued behind something else.
template <typename Body>
void parallelFor(int first, int count, int perThread, Body&& body)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::min(pool->maxThreadCount(), count / std::max(1, perThread)) - 1;
    std::atomic<int> next{0};
    const auto work = [&]() {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            body(first + i);
        }
    };
    QSemaphore finished;
    int started = 0;
    for (int i = 0; i < helpers; ++i) {
        if (!pool->tryStart([&]() {
                work();
                finished.release();
            })) {
            break;
        }
        ++started;
    }
    work();
    finished.acquire(started);
}

// A smooth function sampled on a coarse grid and interpolated in between: the
// low-frequency textures need not be evaluated at every pixel. Only for values
// that are not differentiated (lighting needs per-pixel heights).
class SmoothField {
public:
    template <typename F>
    SmoothField(int width, int height, int step, F&& f)
        : step_(std::max(1, step)),
          columns_(width / step_ + 2),
          rows_(height / step_ + 2),
          values_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
    {
        parallelFor(0, rows_, 16, [&](int gy) {
            for (int gx = 0; gx < columns_; ++gx) {
                values_[static_cast<std::size_t>(gy) * columns_ + gx] =
                    static_cast<float>(f(static_cast<double>(gx * step_), static_cast<double>(gy * step_)));
            }
        });
    }

    double at(int x, int y) const
    {
        const int gx = x / step_;
        const int gy = y / step_;
        const double fx = static_cast<double>(x - gx * step_) / step_;
        const double fy = static_cast<double>(y - gy * step_) / step_;
        const float* r0 = values_.data() + static_cast<std::ptrdiff_t>(gy) * columns_ + gx;
        const float* r1 = r0 + columns_;
        const double top = r0[0] + (r0[1] - r0[0]) * fx;
        const double bottom = r1[0] + (r1[1] - r1[0]) * fx;
        return top + (bottom - top) * fy;
    }

private:
    int step_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(mixBits(seed ^ 0xa511e9b3U) | 1U) {}

    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double uniform() { return static_cast<double>(next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

// Pixel helpers. Colours are straight (not premultiplied) in 0..1.

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Colour mix(const Colour& a, const Colour& b, double t);
Colour scaled(const Colour& c, double f);
QColor toQColor(const Colour& c);
int toByte(double v);
// Source-over of a straight colour with alpha onto a premultiplied pixel.
void blendOver(QRgb& dst, const Colour& c, double alpha);
QRgb opaque(const Colour& c);
QImage blankCanvas(int width, int height);

// Direct access to the rows of an image, taken once before work is spread over
// threads: QImage::scanLine() detaches and counts detaches on every call, which
// must not run on several threads at once.
class PixelRows {
public:
    explicit PixelRows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + stride_ * y); }

private:
    uchar* bits_;
    qsizetype stride_;
};

// Separable box blur applied twice, close enough to a gaussian for soft grooves.
void blurBuffer(std::vector<float>& data, int width, int height, int radius);

QFont pictureFont(const QStringList& families, double pixelSize, bool bold, bool italic);
const QStringList& serifFamilies();

// sin(i * frequency) for every pixel index, for regular weaves.
std::vector<double> weaveTable(int count, double frequency);

void drawDiamond(QPainter& painter, QPointF centre, double r);

}  // namespace varendil::content::painting
