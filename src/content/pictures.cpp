/*
 * Paints every picture the program shows with Qt instead of loading files: the rune photographs,
 * the chart, the banner, the welcome painting, the cloth cover, the back of a stone and the icons.
 * All variation comes from fixed seeds through hash-based noise and a small xorshift generator, so
 * each picture is identical on every run. paintStone is the one pebble painter the others call; it
 * builds a height field with a carved groove, samples smooth colour fields, then lights and blends
 * each pixel. Per-pixel loops are shared among idle pool threads by parallelFor, writing through
 * row pointers taken once by PixelRows. The public accessors paint each picture on first call and
 * keep it in a function-local static.
 */
#include "content/pictures.h"
#include "content/text_data.h"

#include "content/chart_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRadialGradient>
#include <QSemaphore>
#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "content/rune_glyphs.h"

namespace varendil::content {

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Deterministic randomness: every picture must come out the same on every run,
// so all variation is derived from fixed seeds.

constexpr std::uint32_t mixBits(std::uint32_t h)
{
    // Integer hash finalizer: alternating xor-shifts and multiplications by odd constants spread
    // every input bit over all output bits; unsigned arithmetic wraps, so overflow is well
    // defined.
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

std::uint32_t hashPoint(int x, int y, std::uint32_t seed)
{
    // Each input gets its own multiplier before mixing, so neighbouring lattice points and
    // neighbouring seeds give unrelated hashes; negative coordinates simply wrap when cast to
    // unsigned.
    return mixBits(static_cast<std::uint32_t>(x) * 0x8da6b343U + static_cast<std::uint32_t>(y) * 0xd8163841U +
                   seed * 0xcb1ab31fU);
}

double latticeValue(int x, int y, std::uint32_t seed)
{
    // Keeps the top 24 bits and divides by 2^24, so the result lies in [0, 1) in steps of
    // 1/16777216; a hash of 0xFFFFFFFF gives 16777215/16777216, just under 1.
    return static_cast<double>(hashPoint(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

double smootherStep(double t)
{
    // The cubic 3t² − 2t³: 0 at t = 0, 1 at t = 1, with zero slope at both ends, so interpolated
    // noise shows no creases along lattice lines; t = 0.5 gives 0.5.
    return t * t * (3.0 - 2.0 * t);
}

double smoothStep(double edge0, double edge1, double x)
{
    // Maps x linearly so edge0 becomes 0 and edge1 becomes 1, clamps, then eases; smoothStep(0.78,
    // 1.24, 1.01) has t = 0.5 and returns 0.5.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return smootherStep(t);
}

// Value noise in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed)
{
    // floor rather than truncation, so negative coordinates pick the cell below: x = −0.3 lies in
    // cell −1 with fraction 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smootherStep(x - fx);
    const double ty = smootherStep(y - fy);
    const double v00 = latticeValue(ix, iy, seed);
    const double v10 = latticeValue(ix + 1, iy, seed);
    const double v01 = latticeValue(ix, iy + 1, seed);
    const double v11 = latticeValue(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values with eased weights; the result stays between the
    // smallest and largest corner, hence inside [0, 1).
    const double top = v00 + (v10 - v00) * tx;
    const double bottom = v01 + (v11 - v01) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves)
{
    // Each octave doubles the frequency and halves the amplitude; dividing by the summed
    // amplitudes keeps the result in [0, 1), e.g. four octaves give norm 0.5 + 0.25 + 0.125 +
    // 0.0625 = 0.9375.
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave shifts the seed by 1013, so the octaves draw from different lattices.
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013U);
        norm += amplitude;
        // Scaling by 2.03 instead of 2 and adding an offset keeps the lattice points of successive
        // octaves from lining up.
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        amplitude *= 0.5;
    }
    return sum / norm;
}

// One-dimensional fractal noise, for ridge lines.
double ridgeNoise(double x, std::uint32_t seed, int octaves)
{
    // y stays at 0.5, the middle of a lattice cell, so only x varies and the value blends two
    // lattice rows.
    return fractalNoise(x, 0.5, seed, octaves);
}

// Runs body(i) for every i in [first, first + count), spread over the idle
// threads of the global pool, each taking at least perThread items; the items
// must be independent, so the result does not depend on how they are shared
// out. Only threads that are free at once are used, so this never waits on
// work queued behind something else.
template <typename Body>
void parallelFor(int first, int count, int perThread, Body&& body)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // One fewer helper than needed threads because the calling thread also works; with 401 rows,
    // 16 per thread and a pool of 8, helpers = min(8, 25) − 1 = 7. When count is below perThread
    // this is −1 and the caller does everything.
    const int helpers = std::min(pool->maxThreadCount(), count / std::max(1, perThread)) - 1;
    // Items are handed out one at a time from this shared counter, so fast threads take more rows
    // and no item is done twice.
    std::atomic<int> next{0};
    const auto work = [&]() {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            body(first + i);
        }
    };
    // Each started helper releases once when its loop runs dry; acquiring as many as were started
    // waits for all of them before the captured locals go out of scope.
    QSemaphore finished;
    int started = 0;
    for (int i = 0; i < helpers; ++i) {
        // tryStart runs the task only if a pool thread is free right now; the first refusal ends
        // the search. Nested calls, as when each cover stone's paintStone calls parallelFor,
        // therefore still finish: the caller works through whatever no helper took.
        if (!pool->tryStart([&]() {
                work();
                finished.release();
            })) {
            break;
        }
        ++started;
    }
    // The caller joins in before waiting, so the work completes even when no helper could start.
    work();
    finished.acquire(started);
}

// A smooth function sampled on a coarse grid and interpolated in between: the
// low-frequency textures need not be evaluated at every pixel. Only for values
// that are not differentiated (lighting needs per-pixel heights).
class SmoothField {
public:
    // Holds (width / step + 2) × (height / step + 2) samples: the extra column and row give at() a
    // right and lower neighbour at the last pixel. With width 770 and step 4 there are 194
    // columns, and x = 769 reads columns 192 and 193. step below 1 is raised to 1.
    template <typename F>
    SmoothField(int width, int height, int step, F&& f)
        : step_(std::max(1, step)),
          columns_(width / step_ + 2),
          rows_(height / step_ + 2),
          values_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
    {
        // Grid rows are filled in parallel; f must therefore be callable from several threads at
        // once.
        parallelFor(0, rows_, 16, [&](int gy) {
            for (int gx = 0; gx < columns_; ++gx) {
                values_[static_cast<std::size_t>(gy) * columns_ + gx] =
                    static_cast<float>(f(static_cast<double>(gx * step_), static_cast<double>(gy * step_)));
            }
        });
    }

    // Bilinear lookup between the four samples around (x, y); x and y must lie in [0, width) and
    // [0, height), as there is no bounds check. With step 4, x = 6 gives column 1 and weight 0.5
    // toward column 2.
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
    // Xorshift generator with shifts 13, 17 and 5. The seed is hashed first, so nearby seeds start
    // far apart, and forced odd so the state is never zero, which would make every later value
    // zero.
    explicit Random(std::uint32_t seed) : state_(mixBits(seed ^ 0xa511e9b3U) | 1U) {}

    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Top 24 bits scaled into [0, 1), as in latticeValue.
    double uniform() { return static_cast<double>(next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

// ---------------------------------------------------------------------------
// Pixel helpers. Colours are straight (not premultiplied) in 0..1.

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Colour mix(const Colour& a, const Colour& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(const Colour& c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

QColor toQColor(const Colour& c)
{
    return QColor::fromRgbF(static_cast<float>(std::clamp(c.r, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.b, 0.0, 1.0)));
}

int toByte(double v)
{
    // Clamps to 0..255 and rounds half up: 127.5 becomes 128.
    return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5);
}

// Source-over of a straight colour with alpha onto a premultiplied pixel.
void blendOver(QRgb& dst, const Colour& c, double alpha)
{
    // The straight colour is scaled by alpha and the premultiplied destination by 1 − alpha; the
    // alpha channel follows the same rule. Half alpha of pure red over a transparent pixel gives
    // red 128 and alpha 128.
    alpha = std::clamp(alpha, 0.0, 1.0);
    // A zero contribution returns before any rounding touches the destination.
    if (alpha <= 0.0) {
        return;
    }
    const double keep = 1.0 - alpha;
    const double a255 = alpha * 255.0;
    dst = qRgba(toByte(std::clamp(c.r, 0.0, 1.0) * a255 + qRed(dst) * keep),
                toByte(std::clamp(c.g, 0.0, 1.0) * a255 + qGreen(dst) * keep),
                toByte(std::clamp(c.b, 0.0, 1.0) * a255 + qBlue(dst) * keep),
                toByte(a255 + qAlpha(dst) * keep));
}

QRgb opaque(const Colour& c)
{
    // Alpha 255, so the premultiplied pixel equals the straight colour.
    return qRgb(toByte(c.r * 255.0), toByte(c.g * 255.0), toByte(c.b * 255.0));
}

QImage blankCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so stones painted source-over leave their surroundings clear.
    image.fill(Qt::transparent);
    return image;
}

// Direct access to the rows of an image, taken once before work is spread over
// threads: QImage::scanLine() detaches and counts detaches on every call, which
// must not run on several threads at once.
class PixelRows {
public:
    explicit PixelRows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    // Row start = first byte + stride × y; y is not checked, so callers keep it inside the image.
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + stride_ * y); }

private:
    uchar* bits_;
    qsizetype stride_;
};

// Separable box blur applied twice, close enough to a gaussian for soft grooves.
void blurBuffer(std::vector<float>& data, int width, int height, int radius)
{
    // Radius below 1 or an empty buffer leaves the data as it is.
    if (radius < 1 || width <= 0 || height <= 0) {
        return;
    }
    // One scratch line, sized for the longer side, serves both the row and the column passes.
    std::vector<float> line(static_cast<std::size_t>(std::max(width, height)));
    // Two box passes of width 2r + 1 amount to a tent-shaped kernel about twice as wide; radius 1
    // averages three samples per pass.
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            float* base = data.data() + static_cast<std::ptrdiff_t>(y) * width;
            float sum = 0.0f;
            // The window starts centred on x = 0 with out-of-range indices clamped, so the edge
            // value is repeated: for radius 1 the sum is base[0] + base[0] + base[1].
            for (int k = -radius; k <= radius; ++k) {
                sum += base[std::clamp(k, 0, width - 1)];
            }
            for (int x = 0; x < width; ++x) {
                line[static_cast<std::size_t>(x)] = sum * norm;
                // Slides the window one step: adds the sample entering at the right, subtracts the
                // one leaving at the left, both clamped to the row.
                sum += base[std::min(x + radius + 1, width - 1)] - base[std::max(x - radius, 0)];
            }
            // Results go to the scratch line first and are copied back only after the row is done,
            // because writing in place would change samples the running sum still has to subtract.
            std::copy_n(line.begin(), width, base);
        }
        for (int x = 0; x < width; ++x) {
            auto at = [&](int y) -> float& { return data[static_cast<std::size_t>(y) * width + x]; };
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k) {
                sum += at(std::clamp(k, 0, height - 1));
            }
            for (int y = 0; y < height; ++y) {
                line[static_cast<std::size_t>(y)] = sum * norm;
                sum += at(std::min(y + radius + 1, height - 1)) - at(std::max(y - radius, 0));
            }
            for (int y = 0; y < height; ++y) {
                at(y) = line[static_cast<std::size_t>(y)];
            }
        }
    }
}

QFont pictureFont(const QStringList& families, double pixelSize, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::Serif, QFont::PreferAntialias);
    // Pixel size is rounded to a whole pixel and never below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

const QStringList& serifFamilies()
{
    // Families in order of preference; the toolkit takes the first one installed, and the last
    // entry is the generic serif.
    static const QStringList families = {QStringLiteral("URW Bookman"),
                                         QStringLiteral("Bookman Old Style"),
                                         QStringLiteral("C059"),
                                         QStringLiteral("Century Schoolbook"),
                                         QStringLiteral("Georgia"),
                                         QStringLiteral("DejaVu Serif"),
                                         QStringLiteral("Liberation Serif"),
                                         QStringLiteral("serif")};
    return families;
}

// ---------------------------------------------------------------------------
// The pebble. Every stone of the program (photographs, cover, backs, icons,
// banner) comes from this one painter, so they all share a light and a look.

struct StoneMaterial {
    // base is the stone's colour and fleck the colour of its specks; fleckAmount is the share of
    // the noise range that turns to specks, mottle the strength of the colour clouds, gloss the
    // highlight strength, roughness scales dents and grain, and veinChance is the probability of
    // one pale vein.
    Colour base;
    Colour fleck;
    double fleckAmount;
    double mottle;
    double gloss;
    double roughness;
    double veinChance;
};

const std::array<StoneMaterial, 8>& stoneMaterials()
{
    // StoneLook::material indexes this table; a look without one takes seed-derived index pick %
    // 8.
    static const std::array<StoneMaterial, 8> materials = {{
        // blue-grey slate
        {{0.45, 0.49, 0.53}, {0.70, 0.72, 0.74}, 0.025, 0.10, 0.30, 0.35, 0.20},
        // grey granite
        {{0.60, 0.58, 0.55}, {0.22, 0.21, 0.21}, 0.09, 0.07, 0.18, 0.55, 0.10},
        // sandstone
        {{0.72, 0.60, 0.45}, {0.52, 0.40, 0.29}, 0.05, 0.13, 0.10, 0.60, 0.15},
        // basalt
        {{0.31, 0.31, 0.32}, {0.55, 0.55, 0.56}, 0.035, 0.08, 0.42, 0.30, 0.25},
        // green river stone
        {{0.42, 0.52, 0.45}, {0.68, 0.76, 0.68}, 0.035, 0.15, 0.45, 0.25, 0.25},
        // red jasper
        {{0.58, 0.35, 0.29}, {0.80, 0.64, 0.54}, 0.035, 0.16, 0.40, 0.25, 0.20},
        // pale limestone
        {{0.80, 0.77, 0.70}, {0.58, 0.54, 0.48}, 0.05, 0.08, 0.12, 0.55, 0.10},
        // brown umber
        {{0.50, 0.41, 0.33}, {0.76, 0.69, 0.58}, 0.04, 0.12, 0.30, 0.35, 0.20},
    }};
    return materials;
}

struct StoneLook {
    std::uint32_t seed = 1;
    // Without a rune the stone is left uncarved.
    std::optional<Rune> rune;
    bool inverted = false;
    int material = -1;         // -1: chosen by the seed
    double turn = 0.0;         // extra rotation in radians, for stones strewn at random
    double shadow = 1.0;       // strength of the shadow cast on the ground
    double glyphScale = 1.0;   // size of the rune relative to the stone's usual proportion
    double grooveWidth = 0.0;  // 0: in proportion to the stone
    double inkDepth = 0.0;     // paint in the groove, for small stones where relief is lost
    Colour ink{0.12, 0.08, 0.06};
};

// The outline of a pebble: an ellipse bent by a few low harmonics, so that no
// two stones share a shape but every one stays convex-looking and smooth.
class PebbleOutline {
public:
    explicit PebbleOutline(Random& rnd)
    {
        // Amplitudes of harmonics 2 to 5, each bound smaller than the last; their sum is at most
        // 0.133, so the raw radius stays between about 0.87 and 1.13 and never nears zero.
        amplitude_ = {rnd.range(0.025, 0.07), rnd.range(0.01, 0.035), rnd.range(0.004, 0.018),
                      rnd.range(0.0, 0.01)};
        for (std::size_t k = 0; k < amplitude_.size(); ++k) {
            const double phase = rnd.range(0.0, 2.0 * kPi);
            cosPhase_[k] = std::cos(phase);
            sinPhase_[k] = std::sin(phase);
        }
        double largest = 0.0;
        // Samples 720 directions for the largest raw radius; scaling by its inverse makes the
        // widest point exactly 1, so the outline never reaches past the nominal ellipse.
        for (int i = 0; i < 720; ++i) {
            const double theta = 2.0 * kPi * i / 720.0;
            largest = std::max(largest, raw(std::cos(theta), std::sin(theta)));
        }
        scale_ = 1.0 / largest;
    }

    // Radius of the outline, in units of the ellipse, toward direction (c, s).
    double radius(double c, double s) const { return raw(c, s) * scale_; }

private:
    double raw(double c, double s) const
    {
        // cos(k theta + phase) from the powers of (c + i s): no trigonometry per pixel.
        double ck = c * c - s * s;
        double sk = 2.0 * c * s;
        double r = 1.0;
        for (std::size_t k = 0; k < amplitude_.size(); ++k) {
            r += amplitude_[k] * (ck * cosPhase_[k] - sk * sinPhase_[k]);
            const double next = ck * c - sk * s;
            sk = sk * c + ck * s;
            ck = next;
        }
        return r;
    }

    std::array<double, 4> amplitude_{};
    std::array<double, 4> cosPhase_{};
    std::array<double, 4> sinPhase_{};
    double scale_ = 1.0;
};

// Paints one pebble whose nominal ellipse is box, lit from the upper left, with
// its shadow, onto image (source-over, so a transparent image keeps clear
// surroundings). With a rune, the rune is carved in the middle; with inverted,
// the whole stone, rune and grain alike, lies turned by 180 degrees under the
// same light.
void paintStone(QImage& image, const QRectF& box, const StoneLook& look)
{
    // Every property below is drawn from this one generator in a fixed order, so a stone depends
    // only on its seed; adding or moving a draw changes every stone. Upright and inverted
    // photographs share a seed and so show the same stone.
    Random rnd(look.seed * 2654435761U + 12345U);
    const auto& materials = stoneMaterials();
    // Drawn even when the material is given, so the later draws come out the same either way.
    const std::uint32_t pick = rnd.next();
    // The final modulo keeps a given material in range: 9 becomes 1.
    const std::size_t materialIndex =
        static_cast<std::size_t>(look.material >= 0 ? look.material
                                                    : static_cast<int>(pick % materials.size())) %
        materials.size();
    const StoneMaterial& mat = materials[materialIndex];
    // One tone scales all three channels, then each channel gets a smaller jitter of its own.
    const double tone = rnd.range(0.90, 1.08);
    const Colour base{mat.base.r * tone * rnd.range(0.96, 1.04), mat.base.g * tone * rnd.range(0.97, 1.03),
                      mat.base.b * tone * rnd.range(0.96, 1.04)};
    const PebbleOutline outline(rnd);
    // Up to ±0.14 rad of random tilt, plus the look's extra turn, plus half a turn when inverted;
    // outline, grain, vein and rune all use this one angle.
    const double tilt = rnd.range(-0.14, 0.14) + look.turn + (look.inverted ? kPi : 0.0);
    // 0 gives a round dome profile, 1 a flatter top; see the height field below.
    const double flatness = rnd.range(0.0, 1.0);
    // Dome height as a fraction of the shorter semi-axis.
    const double domeRatio = rnd.range(0.22, 0.32);
    const bool hasVein = rnd.uniform() < mat.veinChance;
    const double veinAngle = rnd.range(0.0, kPi);
    const double veinOffset = rnd.range(-0.45, 0.45);
    const double veinWidth = rnd.range(0.03, 0.06);
    // Offsets into noise space, so stones sample different regions of the same noise.
    const double texX = rnd.range(0.0, 200.0);
    const double texY = rnd.range(0.0, 200.0);
    const std::uint32_t texSeed = rnd.next();

    const double cx = box.center().x();
    const double cy = box.center().y();
    const double semiA = box.width() / 2.0;
    const double semiB = box.height() / 2.0;
    const double minAxis = std::min(semiA, semiB);
    const double cosT = std::cos(tilt);
    const double sinT = std::sin(tilt);
    const double domeHeight = domeRatio * minAxis;
    // The shadow falls down and to the right, away from the light at the upper left.
    const double shadowDx = 0.05 * semiA;
    const double shadowDy = 0.09 * semiB;

    struct Sample {
        double rho;   // 0 at the centre, 1 on the outline
        double edge;  // distance to the outline in pixels, negative outside
        double lx;    // position in the stone's own frame, pixels
        double ly;
    };
    // Rotates the point into the stone's frame, divides by the semi-axes and compares the
    // elliptical radius with the outline's radius in that direction.
    auto sample = [&](double px, double py) {
        const double dx = px - cx;
        const double dy = py - cy;
        const double lx = dx * cosT + dy * sinT;
        const double ly = -dx * sinT + dy * cosT;
        const double u = lx / semiA;
        const double v = ly / semiB;
        const double rr = std::sqrt(u * u + v * v);
        const double bound = rr > 1e-9 ? outline.radius(u / rr, v / rr) : 1.0;
        const double rho = rr / bound;
        const double radius = std::sqrt(dx * dx + dy * dy);
        // Pixel distance to the outline, exact for a circle: 40 px from the centre of a 50 px
        // circle gives rho 0.8 and edge 40 × 0.2 / 0.8 = 10. At the very centre the edge counts as
        // infinitely far.
        const double edge = rho > 1e-9 ? radius * (1.0 - rho) / rho : 1e9;
        return Sample{rho, edge, lx, ly};
    };

    // The box grown by 8% of each semi-axis plus 2 px toward the upper left and by more toward the
    // lower right, where the shadow falls, then rounded outward and cut to the image.
    const QRect region = QRectF(box.left() - 0.08 * semiA - 2.0, box.top() - 0.08 * semiB - 2.0,
                                box.width() + 0.30 * semiA + 4.0, box.height() + 0.40 * semiB + 4.0)
                             .toAlignedRect()
                             .intersected(image.rect());
    // A stone wholly outside the image paints nothing.
    if (region.isEmpty()) {
        return;
    }
    const int width = region.width();
    const int height = region.height();
    // Row-major index into the buffers that cover the region.
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };

    // The carving, as a soft mask that both lowers the surface and darkens it.
    std::vector<float> groove;
    double grooveDepth = 0.0;
    if (look.rune) {
        groove.assign(static_cast<std::size_t>(width) * height, 0.0f);
        QImage mask = blankCanvas(width, height);
        // The glyph box is 1.18 × semiB tall and 1.45 × semiA wide, times glyphScale. For semiB =
        // 100 it is 118 px tall, the default stroke max(1.4, 10.03) = 10.03 px, the groove 7.5 px
        // deep and the blur radius lround(2.2) = 2.
        const double glyphHeight = 1.18 * semiB * look.glyphScale;
        const double glyphWidth = 1.45 * semiA * look.glyphScale;
        const double strokeWidth =
            look.grooveWidth > 0.0 ? look.grooveWidth : std::max(1.4, glyphHeight * 0.085);
        grooveDepth = strokeWidth * 0.75;
        {
            // The painter lives in its own block, so it has ended and finished drawing before the
            // mask's pixels are read.
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // The same centre and rotation as the stone, in region coordinates, so the rune turns
            // with the stone and lies upside down on an inverted one.
            painter.translate(cx - region.left(), cy - region.top());
            painter.rotate(tilt * 180.0 / kPi);
            painter.setPen(QPen(Qt::white, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(runeGlyphPath(
                *look.rune, QRectF(-glyphWidth / 2.0, -glyphHeight / 2.0, glyphWidth, glyphHeight)));
        }
        parallelFor(0, height, 16, [&](int y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // The mask's alpha becomes groove depth in [0, 1]; the blur that follows softens
                // the groove's walls.
                groove[index(x, y)] = static_cast<float>(qAlpha(line[x]) / 255.0);
            }
        });
        blurBuffer(groove, width, height, std::max(1, static_cast<int>(std::lround(strokeWidth * 0.22))));
    }

    // Height field: a flattened dome, gently dented, with a faint mineral grain.
    // Tumbled stones are smooth, so the relief stays low.
    std::vector<float> heightField(static_cast<std::size_t>(width) * height, 0.0f);
    const double dentScale = std::max(2.0, minAxis / 9.0);
    // Dents grow with roughness and stone size; the grain reaches full strength at a shorter
    // semi-axis of 60 px and scales down below it.
    const double dentDepth = mat.roughness * minAxis * 0.012;
    const double grainDepth = mat.roughness * 0.22 * std::min(1.0, minAxis / 60.0);
    parallelFor(0, height, 16, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const Sample s = sample(region.left() + x + 0.5, region.top() + y + 0.5);
            // Pixels outside the outline keep height 0.
            if (s.rho < 1.0) {
                const double rho2 = s.rho * s.rho;
                // Blends rho² and rho³; z = dome × sqrt(1 − profile) is full at the centre and 0
                // on the outline. At rho = 0.5, flatness 0 gives 0.87 of the dome and flatness 1
                // gives 0.94, a flatter top.
                const double profile = rho2 * (1.0 - flatness) + rho2 * s.rho * flatness;
                double z = domeHeight * std::sqrt(1.0 - profile);
                z += dentDepth * valueNoise(s.lx / dentScale + texX, s.ly / dentScale + texY, texSeed + 1U);
                // One lattice value per pixel of the stone's own frame, so the fine grain turns
                // with the stone.
                z += grainDepth * latticeValue(static_cast<int>(std::floor(s.lx)),
                                               static_cast<int>(std::floor(s.ly)), texSeed);
                if (!groove.empty()) {
                    // Where the mask is full, the surface drops by the whole groove depth; the
                    // lighting below turns these slopes into the carving's shading.
                    z -= grooveDepth * groove[index(x, y)];
                }
                heightField[index(x, y)] = static_cast<float>(z);
            }
        }
    });

    // Colour textures in the stone's own frame, so they turn with the stone.
    const int textureStep = std::clamp(static_cast<int>(minAxis / 20.0), 2, 5);
    // Octaves finer than a pixel only cost time.
    const int mottleOctaves = minAxis < 40.0 ? 2 : 4;
    // Pixel centre in the stone's frame, divided by the shorter semi-axis, so textures keep their
    // scale relative to the stone whatever its size.
    const auto frameAt = [&](double x, double y) {
        const double dx = region.left() + x + 0.5 - cx;
        const double dy = region.top() + y + 0.5 - cy;
        return std::pair{(dx * cosT + dy * sinT) / minAxis, (-dx * sinT + dy * cosT) / minAxis};
    };
    // A brightness factor around 1: the mottle moves it by up to ±mat.mottle × 1.2 (±0.12 for
    // slate), and a band stretched along the stone's y axis adds ±3%.
    const SmoothField mottleField(width, height, textureStep, [&](double x, double y) {
        const auto [tx, ty] = frameAt(x, y);
        const double mottle = fractalNoise(tx * 2.4 + texX, ty * 2.4 + texY, texSeed + 7U, mottleOctaves);
        const double band = fractalNoise(tx * 0.9 + texY, ty * 5.0 + texX, texSeed + 11U, mottleOctaves - 1);
        return (1.0 + mat.mottle * (mottle - 0.5) * 2.4) * (1.0 + 0.06 * (band - 0.5));
    });
    const double veinCos = std::cos(veinAngle);
    const double veinSin = std::sin(veinAngle);
    // Signed distance to the vein's line across the stone, with a slight wobble; without a vein
    // the field is the constant 1 and is never read.
    const SmoothField veinField(width, height, textureStep, [&](double x, double y) {
        if (!hasVein) {
            return 1.0;
        }
        const auto [tx, ty] = frameAt(x, y);
        const double wobble = 0.05 * (fractalNoise(tx * 1.5 + 3.0, ty * 1.5, texSeed + 19U, 3) - 0.5);
        return tx * veinCos + ty * veinSin - veinOffset + wobble;
    });

    // Light from the upper left (negative x and y in image coordinates) and toward the viewer.
    const double lightX = -0.50;
    const double lightY = -0.62;
    const double lightZ = 0.60;
    const double lightNorm = std::sqrt(lightX * lightX + lightY * lightY + lightZ * lightZ);
    const double lx0 = lightX / lightNorm;
    const double ly0 = lightY / lightNorm;
    const double lz0 = lightZ / lightNorm;
    // Half vector between the light and the view direction (0, 0, 1), for the highlight.
    const double halfNorm = std::sqrt(lx0 * lx0 + ly0 * ly0 + (lz0 + 1.0) * (lz0 + 1.0));
    const double hx = lx0 / halfNorm;
    const double hy = ly0 / halfNorm;
    const double hz = (lz0 + 1.0) / halfNorm;
    const Colour black{0.0, 0.0, 0.0};
    const Colour veinColour = mix(base, Colour{0.90, 0.88, 0.84}, 0.45);
    const double fleckScale = std::max(1.1, minAxis / 60.0);

    // Row pointers taken before the parallel loop, as PixelRows requires.
    const PixelRows rows(image);
    parallelFor(0, height, 16, [&](int y) {
        QRgb* out = rows[region.top() + y] + region.left();
        for (int x = 0; x < width; ++x) {
            const Sample s = sample(region.left() + x + 0.5, region.top() + y + 0.5);
            // Antialiasing across one pixel: edge 0 gives half coverage, edge 0.5 or more gives
            // full.
            const double coverage = std::clamp(s.edge + 0.5, 0.0, 1.0);
            // Shadow only where the stone leaves the pixel partly uncovered and within 1.6
            // outlines of the centre; it goes down before the stone, which is blended over it.
            if (look.shadow > 0.0 && coverage < 1.0 && s.rho < 1.6) {
                // Sampling the point shifted back toward the light makes the shadow the outline
                // moved down and right; the second term adds a contact shadow right at the
                // outline, mostly on the lower side. The total is capped at 0.7 times look.shadow.
                const Sample cast =
                    sample(region.left() + x + 0.5 - shadowDx, region.top() + y + 0.5 - shadowDy);
                double shade = 0.42 * (1.0 - smoothStep(0.78, 1.24, cast.rho));
                shade +=
                    0.28 * (1.0 - smoothStep(0.97, 1.07, s.rho)) * smoothStep(-0.6, 0.6, s.ly / semiB + 0.2);
                blendOver(out[x], black, look.shadow * std::min(shade, 0.7));
            }
            // Outside the outline only the shadow is painted.
            if (coverage <= 0.0) {
                continue;
            }
            // Heights outside the region are clamped to its border for the central differences.
            const auto zAt = [&](int xx, int yy) {
                return static_cast<double>(
                    heightField[index(std::clamp(xx, 0, width - 1), std::clamp(yy, 0, height - 1))]);
            };
            const double dzdx = (zAt(x + 1, y) - zAt(x - 1, y)) * 0.5;
            const double dzdy = (zAt(x, y + 1) - zAt(x, y - 1)) * 0.5;
            // The surface normal is (−dz/dx, −dz/dy, 1) normalised; a flat spot gives (0, 0, 1).
            const double nLen = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1.0);
            const double nx = -dzdx / nLen;
            const double ny = -dzdy / nLen;
            const double nz = 1.0 / nLen;

            Colour albedo = scaled(base, mottleField.at(x, y));
            const double fleck = valueNoise(s.lx / fleckScale + texX, s.ly / fleckScale + texY, texSeed + 3U);
            // Noise above 1 − fleckAmount becomes fleck: with fleckAmount 0.05, noise 0.97 blends
            // (0.97 − 0.95) / 0.05 × 1.5 = 0.6 toward the fleck colour.
            if (fleck > 1.0 - mat.fleckAmount) {
                albedo = mix(albedo, mat.fleck,
                             std::min(1.0, (fleck - (1.0 - mat.fleckAmount)) / mat.fleckAmount * 1.5));
            }
            if (hasVein) {
                const double d = std::abs(veinField.at(x, y));
                // Within 0.3 of the vein's width the vein colour is blended at 0.6, fading out to
                // nothing at the full width.
                albedo = mix(albedo, veinColour, 0.6 * (1.0 - smoothStep(veinWidth * 0.3, veinWidth, d)));
            }
            const double g = groove.empty() ? 0.0 : static_cast<double>(groove[index(x, y)]);
            // The groove darkens the colour by up to 38%.
            albedo = scaled(albedo, 1.0 - 0.38 * g);
            if (look.inkDepth > 0.0) {
                // Ink grows with depth: inkDepth 0.6 at full groove blends 0.84 toward the ink.
                albedo = mix(albedo, look.ink, std::clamp(look.inkDepth * g * 1.4, 0.0, 1.0));
            }

            const double lambert = std::max(0.0, nx * lx0 + ny * ly0 + nz * lz0);
            const double h1 = std::max(0.0, nx * hx + ny * hy + nz * hz);
            const double h2 = h1 * h1;
            const double h4 = h2 * h2;
            const double h8 = h4 * h4;
            // h8 · h8 · h4 · h2 is h to the 22nd power, a tight highlight; grooves keep a fifth of
            // it.
            const double glint = mat.gloss * h8 * h8 * h4 * h2 * (1.0 - 0.8 * g);
            // Ambient, diffuse and a small term for surfaces facing the viewer; a flat top lit at
            // lambert ≈ 0.60 gets about 0.26 + 0.49 + 0.12 = 0.87.
            const double light = 0.26 + 0.82 * lambert + 0.12 * nz;
            const Colour lit{albedo.r * light + glint * 0.95, albedo.g * light + glint * 0.93,
                             albedo.b * light + glint * 0.88};
            // Coverage is the alpha, so edge pixels blend over the shadow already there.
            blendOver(out[x], lit, coverage);
        }
    });
}

// ---------------------------------------------------------------------------
// Photographs

struct PhotoSlot {
    // Pixel size of the photograph and what it shows; inverted slots reuse the size of their
    // rune's upright slot.
    int width;
    int height;
    Rune rune;
    bool inverted;
};

constexpr int kPhotoSlots = 42;

// One entry per slot in slot order: 24 upright runes, then 18 inverted stones; slot 24 (inverted
// Ansuz) is 231 × 217 like upright slot 3.
constexpr std::array<PhotoSlot, kPhotoSlots> kPhotoSlotTable = {{
    {226, 192, Rune::Fehu, false},    {212, 205, Rune::Uruz, false},    {218, 201, Rune::Thurisaz, false},
    {231, 217, Rune::Ansuz, false},   {211, 207, Rune::Raidho, false},  {216, 203, Rune::Kenaz, false},
    {255, 230, Rune::Gebo, false},    {214, 201, Rune::Wunjo, false},   {253, 235, Rune::Hagalaz, false},
    {215, 208, Rune::Nauthiz, false}, {215, 206, Rune::Isa, false},     {212, 203, Rune::Jera, false},
    {247, 227, Rune::Eiwaz, false},   {220, 210, Rune::Perthro, false}, {267, 238, Rune::Algiz, false},
    {222, 207, Rune::Sowelo, false},  {214, 203, Rune::Tiwaz, false},   {217, 202, Rune::Berkana, false},
    {233, 211, Rune::Ehwaz, false},   {215, 204, Rune::Mannaz, false},  {215, 199, Rune::Laguz, false},
    {257, 228, Rune::Inguz, false},   {237, 205, Rune::Dagaz, false},   {223, 205, Rune::Othila, false},
    {231, 217, Rune::Ansuz, true},    {217, 202, Rune::Berkana, true},  {233, 211, Rune::Ehwaz, true},
    {267, 238, Rune::Algiz, true},    {226, 192, Rune::Fehu, true},     {233, 211, Rune::Ehwaz, true},
    {216, 203, Rune::Kenaz, true},    {215, 199, Rune::Laguz, true},    {215, 204, Rune::Mannaz, true},
    {215, 208, Rune::Nauthiz, true},  {223, 205, Rune::Othila, true},   {220, 210, Rune::Perthro, true},
    {214, 201, Rune::Wunjo, true},    {214, 203, Rune::Tiwaz, true},    {212, 205, Rune::Uruz, true},
    {218, 201, Rune::Thurisaz, true}, {231, 217, Rune::Ansuz, true},    {211, 207, Rune::Raidho, true},
}};

// Both slots of a repeated outcome share one picture.
int canonicalSlot(int slot)
{
    // Slot 29, the second inverted Ehwaz, shares slot 26's picture, and slot 40, the second
    // inverted Ansuz, shares slot 24's; runePhotograph caches by this slot.
    if (slot == 29) {
        return 26;
    }
    if (slot == 40) {
        return 24;
    }
    return slot;
}

// sin(i * frequency) for every pixel index, for regular weaves.
std::vector<double> weaveTable(int count, double frequency)
{
    // A negative count gives an empty table; the per-pixel weave then costs two lookups instead of
    // two sines.
    std::vector<double> table(static_cast<std::size_t>(std::max(0, count)));
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = std::sin(static_cast<double>(i) * frequency);
    }
    return table;
}

// A soft studio backdrop: warm linen, lighter where the lamp falls.
void paintBackdrop(QImage& image, std::uint32_t seed)
{
    // The seed is scrambled differently from the stone's, so the backdrop does not follow the same
    // sequence of draws.
    Random rnd(seed * 747796405U + 99U);
    const double warm = rnd.range(-0.02, 0.02);
    const Colour centre{0.94 + warm, 0.91, 0.86 - warm};
    const Colour edge{0.76 + warm, 0.71, 0.65 - warm};
    const int w = image.width();
    const int h = image.height();
    const double lampX = w * rnd.range(0.36, 0.46);
    const double lampY = h * rnd.range(0.30, 0.40);
    // The light fades from the lamp to 62% of the diagonal: a 226 × 192 photograph reaches about
    // 184 px.
    const double reach = std::hypot(w, h) * 0.62;
    const SmoothField light(w, h, 4, [&](double x, double y) {
        const double falloff = smoothStep(0.0, 1.0, std::hypot(x - lampX, y - lampY) / reach);
        const double cloth = fractalNoise(x / 38.0, y / 38.0, seed + 500U, 3);
        // Cloth noise adds or removes up to 0.125 of the fade, so the linen brightness is uneven.
        return falloff - 0.25 * (cloth - 0.5);
    });
    const std::vector<double> weaveX = weaveTable(w, 1.9);
    const std::vector<double> weaveY = weaveTable(h, 1.9);
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        for (int x = 0; x < w; ++x) {
            const Colour c = mix(centre, edge, light.at(x, y));
            const double weave =
                0.006 * weaveX[static_cast<std::size_t>(x)] * weaveY[static_cast<std::size_t>(y)];
            line[x] = opaque(scaled(c, 1.0 + weave));
        }
    });
}

QImage paintPhotograph(int slot)
{
    // slot must lie in 0..41; runePhotograph checks this before calling.
    const PhotoSlot& info = kPhotoSlotTable[static_cast<std::size_t>(slot)];
    // An inverted outcome is the upright stone of the same rune turned upside down,
    // photographed under the same lamp.
    const auto seed = static_cast<std::uint32_t>(info.rune) + 1U;
    // Not filled here: the backdrop writes every pixel opaque.
    QImage image(info.width, info.height, QImage::Format_ARGB32_Premultiplied);
    paintBackdrop(image, seed);
    Random rnd(seed * 40503U + 7U);
    const double w = info.width;
    const double h = info.height;
    const double stoneW = w * rnd.range(0.74, 0.80);
    const double stoneH = h * rnd.range(0.72, 0.78);
    // The stone covers 74–80% of the width and 72–78% of the height, centred a little left of and
    // above the middle, leaving room for its shadow at the lower right.
    const QRectF box(w * 0.46 - stoneW / 2.0, h * 0.45 - stoneH / 2.0, stoneW, stoneH);
    StoneLook look;
    look.seed = seed;
    look.rune = info.rune;
    look.inverted = info.inverted;
    paintStone(image, box, look);
    return image;
}

// ---------------------------------------------------------------------------
// The chart

constexpr int kChartWidth = 457;
constexpr int kChartHeight = 321;
// Each row of the chart: the band shared by the hot spots of that row.
constexpr std::array<int, 3> kChartRowTop = {64, 144, 232};

void paintParchment(QImage& image, std::uint32_t seed)
{
    const int w = image.width();
    const int h = image.height();
    const Colour paper{0.93, 0.87, 0.72};
    const Colour stain{0.80, 0.68, 0.47};
    const Colour burn{0.50, 0.34, 0.19};
    // Stains appear where the noise rises above 0.45 and reach 0.75 of the stain colour above
    // 0.85.
    const SmoothField stains(w, h, 3, [&](double x, double y) {
        return smoothStep(0.45, 0.85, fractalNoise(x / 70.0, y / 70.0, seed, 4)) * 0.75;
    });
    const SmoothField burnt(w, h, 3, [&](double x, double y) {
        // Distance to the nearest edge, ragged by ±3 px of noise; burn is 0.75 at the edge and
        // gone 24 px in.
        const double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
        const double ragged = edge + 6.0 * (fractalNoise(x / 18.0, y / 18.0, seed + 5U, 3) - 0.5);
        return (1.0 - smoothStep(0.0, 24.0, ragged)) * 0.75;
    });
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        for (int x = 0; x < w; ++x) {
            // Noise stretched nine times more along y than along x, for vertical fibres of about
            // ±1.75% brightness.
            const double fibres = valueNoise(x / 1.6, y / 9.0, seed + 31U);
            const double mote = latticeValue(x, y, seed + 77U);
            Colour c = mix(paper, stain, stains.at(x, y));
            // About 0.3% of pixels, those with a lattice value above 0.997, are darkened by a
            // quarter as specks.
            c = scaled(c, 1.0 + 0.035 * (fibres - 0.5) - (mote > 0.997 ? 0.25 : 0.0));
            line[x] = opaque(mix(c, burn, burnt.at(x, y)));
        }
    });
}

void drawDiamond(QPainter& painter, QPointF centre, double r)
{
    QPolygonF diamond;
    diamond << QPointF(centre.x(), centre.y() - r) << QPointF(centre.x() + r, centre.y())
            << QPointF(centre.x(), centre.y() + r) << QPointF(centre.x() - r, centre.y());
    // Uses the painter's current pen and brush.
    painter.drawPolygon(diamond);
}

// A rule that fades toward its ends, with a diamond in its middle.
void drawOrnamentRule(QPainter& painter, double x0, double x1, double y, const QColor& ink)
{
    // Transparent at both ends and full from 15% to 85% of the length.
    QLinearGradient fade(x0, y, x1, y);
    QColor clear = ink;
    clear.setAlphaF(0.0);
    fade.setColorAt(0.0, clear);
    fade.setColorAt(0.15, ink);
    fade.setColorAt(0.85, ink);
    fade.setColorAt(1.0, clear);
    painter.setPen(QPen(QBrush(fade), 0.9));
    painter.drawLine(QPointF(x0, y - 1.5), QPointF(x1, y - 1.5));
    painter.drawLine(QPointF(x0, y + 1.5), QPointF(x1, y + 1.5));
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(ink);
    const double mid = (x0 + x1) / 2.0;
    drawDiamond(painter, QPointF(mid, y), 3.5);
    // The brush is cleared so later outlines are not filled; the pen stays set to the ink.
    painter.setBrush(Qt::NoBrush);
}

QImage paintChart()
{
    QImage image(kChartWidth, kChartHeight, QImage::Format_ARGB32_Premultiplied);
    // Fixed parchment seed, so the chart is identical on every run.
    paintParchment(image, 2024U);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QColor frameInk(92, 56, 30, 210);
    painter.setPen(QPen(frameInk, 1.6));
    // A double frame: a heavier outer rounded rectangle and a thinner inner one.
    painter.drawRoundedRect(QRectF(4.5, 4.5, kChartWidth - 9.0, kChartHeight - 9.0), 6.0, 6.0);
    painter.setPen(QPen(frameInk, 0.8));
    painter.drawRoundedRect(QRectF(7.5, 7.5, kChartWidth - 15.0, kChartHeight - 15.0), 4.0, 4.0);

    // The heading spells the alphabet's own name, f-u-th-a-r-k, in its runes.
    const QColor red(122, 31, 18);
    const std::array<Rune, 6> heading = {Rune::Fehu,  Rune::Uruz,   Rune::Thurisaz,
                                         Rune::Ansuz, Rune::Raidho, Rune::Kenaz};
    const double headingStep = 19.0;
    // Six glyphs 19 px apart centred on the chart: headingLeft = 228.5 − 47.5 = 181, so the glyph
    // centres run from 181 to 276.
    const double headingLeft = kChartWidth / 2.0 - headingStep * 2.5;
    QPen headingPen(red, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const double x = headingLeft + headingStep * static_cast<double>(i);
        paintRuneGlyph(painter, heading[i], QRectF(x - 8.0, 17.0, 16.0, 26.0), headingPen);
    }
    // Ornament rules fill the space each side of the heading (22 to 161 and 296 to 435), with red
    // diamonds at 168 and 289 between them and the heading.
    drawOrnamentRule(painter, 22.0, headingLeft - 20.0, 30.0, frameInk);
    drawOrnamentRule(painter, kChartWidth - headingLeft + 20.0, kChartWidth - 22.0, 30.0, frameInk);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    drawDiamond(painter, QPointF(headingLeft - 13.0, 30.0), 2.2);
    drawDiamond(painter, QPointF(kChartWidth - headingLeft + 13.0, 30.0), 2.2);
    painter.setBrush(Qt::NoBrush);

    // The three rows are the three families (aettir) of eight.
    drawOrnamentRule(painter, 16.0, kChartWidth - 16.0, 51.0, frameInk);
    drawOrnamentRule(painter, 16.0, kChartWidth - 16.0, 140.5, frameInk);
    drawOrnamentRule(painter, 16.0, kChartWidth - 16.0, 228.5, frameInk);

    QFont nameFont = pictureFont(serifFamilies(), 10.0, false, true);
    const QPen glyphPen(QColor(128, 30, 16), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen glyphCore(QColor(165, 58, 34, 150), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // All glyphs go into one path per pen: one stroke is much cheaper than 48.
    QPainterPath glyphs;
    QPainterPath cores;
    for (int i = 0; i < kRuneCount; ++i) {
        const ChartCell& spot = kChartCells[static_cast<std::size_t>(i)];
        // Cells are in twips; dividing by 15 gives pixels, clamped to the chart. Tiwaz's cell,
        // −120 to 855 twips, becomes 0 to 57 px with its centre at 28.5.
        const double left = std::max(0.0, spot.left / 15.0);
        const double right = std::min<double>(kChartWidth, (spot.left + spot.width) / 15.0);
        const double centreX = (left + right) / 2.0;
        // Eight runes per row: Tiwaz, rune 16, falls in row 2, whose band starts at 232.
        const double rowTop = kChartRowTop[static_cast<std::size_t>(i / 8)];
        const auto rune = static_cast<Rune>(i);
        const QRectF glyphBox(centreX - 18.2, rowTop + 3.8, 36.4, 42.4);
        glyphs.addPath(runeGlyphPath(rune, glyphBox));
        // A second copy inset by 1.2 px is drawn later with a thinner, lighter pen, for an incised
        // look.
        cores.addPath(runeGlyphPath(rune, glyphBox.adjusted(1.2, 1.2, -1.2, -1.2)));

        const QString name = runeQName(rune);
        QFont font = nameFont;
        double size = 10.0;
        // The name shrinks by half a pixel from 10 down to 7 until it fits in 46 px; setPixelSize
        // takes whole pixels, so 9.5 is set as 9.
        while (size > 7.0 && QFontMetricsF(font).horizontalAdvance(name) > 46.0) {
            size -= 0.5;
            font.setPixelSize(static_cast<int>(size));
        }
        painter.setFont(font);
        painter.setPen(QColor(74, 46, 26));
        painter.drawText(QRectF(centreX - 30.0, rowTop + 53.0, 60.0, 16.0),
                         Qt::AlignHCenter | Qt::AlignVCenter, name);
    }
    // All glyphs are stroked after the loop, over the names, with one path per pen.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(glyphPen);
    painter.drawPath(glyphs);
    painter.setPen(glyphCore);
    painter.drawPath(cores);
    return image;
}

// ---------------------------------------------------------------------------
// The banner

void paintSlate(QImage& image, const QRect& area, std::uint32_t seed, const Colour& top, const Colour& bottom)
{
    // Cloud values are stored relative to the area but sampled at the area's position in the
    // image.
    const SmoothField cloud(area.width(), area.height(), 3, [&](double x, double y) {
        return 0.22 * fractalNoise((x + area.left()) / 45.0, (y + area.top()) / 30.0, seed, 4);
    });
    const PixelRows rows(image);
    parallelFor(area.top(), area.height(), 16, [&](int y) {
        QRgb* line = rows[y];
        // Fraction down the area, reaching exactly 1 on the last row; max(1, …) avoids dividing by
        // zero for a one-row area.
        const double t = static_cast<double>(y - area.top()) / std::max(1, area.height() - 1);
        const Colour base = mix(top, bottom, t);
        for (int x = area.left(); x <= area.right(); ++x) {
            const double grain = valueNoise(x / 1.5, y / 1.5, seed + 9U);
            // Noise stretched 40 times along x gives horizontal strata; the finer grain adds ±3%
            // and the strata ±4% brightness.
            const double strata = valueNoise(x / 160.0, y / 4.0, seed + 21U);
            const Colour c = scaled(base, 0.9 + cloud.at(x - area.left(), y - area.top()) +
                                              0.06 * (grain - 0.5) + 0.08 * (strata - 0.5));
            line[x] = opaque(c);
        }
    });
}

QImage paintBanner()
{
    constexpr int w = 521;
    constexpr int h = 113;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    paintSlate(image, image.rect(), 77U, Colour{0.22, 0.25, 0.32}, Colour{0.13, 0.15, 0.20});

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Bevel of the slab: light catches the upper and left edges.
    painter.setPen(QPen(QColor(255, 255, 255, 60), 2.0));
    painter.drawLine(QPointF(1, 1), QPointF(w - 1, 1));
    painter.drawLine(QPointF(1, 1), QPointF(1, h - 1));
    painter.setPen(QPen(QColor(0, 0, 0, 110), 2.0));
    painter.drawLine(QPointF(1, h - 1), QPointF(w - 1, h - 1));
    painter.drawLine(QPointF(w - 1, 1), QPointF(w - 1, h - 1));

    const QColor gold(214, 178, 96);
    const QColor goldDim(214, 178, 96, 120);
    painter.setPen(QPen(goldDim, 1.0));
    painter.drawRoundedRect(QRectF(6.5, 6.5, w - 13.0, h - 13.0), 8.0, 8.0);
    painter.setPen(QPen(gold, 1.4));
    painter.drawRoundedRect(QRectF(9.5, 9.5, w - 19.0, h - 19.0), 6.0, 6.0);

    // Medallions: a carved stone at each end, the self and the voice of the gods.
    const std::array<std::pair<double, Rune>, 2> medallions = {
        {{60.0, Rune::Mannaz}, {w - 60.0, Rune::Ansuz}}};
    for (const auto& [x, rune] : medallions) {
        // Each medallion is a dark radial hollow, a gold ring at 38 px and a dim ring at 34.5 px.
        QRadialGradient hollow(QPointF(x, h / 2.0), 40.0);
        hollow.setColorAt(0.0, QColor(0, 0, 0, 90));
        hollow.setColorAt(0.85, QColor(0, 0, 0, 40));
        hollow.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(hollow);
        painter.drawEllipse(QPointF(x, h / 2.0), 40.0, 40.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(gold, 1.6));
        painter.drawEllipse(QPointF(x, h / 2.0), 38.0, 38.0);
        painter.setPen(QPen(goldDim, 1.0));
        painter.drawEllipse(QPointF(x, h / 2.0), 34.5, 34.5);
        for (int k = 0; k < 8; ++k) {
            // Eight diamonds at 45° steps, offset by 22.5°, on the 36.3 px circle between the two
            // rings.
            const double a = k * kPi / 4.0 + kPi / 8.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            drawDiamond(painter, QPointF(x + 36.3 * std::cos(a), h / 2.0 + 36.3 * std::sin(a)), 1.6);
        }
        painter.setBrush(Qt::NoBrush);
    }
    // The painter is ended while paintStone writes the pixels directly, and begun again
    // afterwards; begin resets the render hints, so they are set again.
    painter.end();
    {
        StoneLook left;
        left.seed = 301U;
        left.material = 6;
        left.rune = Rune::Mannaz;
        left.shadow = 0.9;
        left.inkDepth = 0.6;
        left.ink = Colour{0.45, 0.14, 0.08};
        paintStone(image, QRectF(60.0 - 30.0, h / 2.0 - 28.0, 58.0, 53.0), left);
        // The right stone copies the left one's look and changes only the seed and the rune.
        StoneLook right = left;
        right.seed = 302U;
        right.rune = Rune::Ansuz;
        paintStone(image, QRectF(w - 60.0 - 30.0, h / 2.0 - 28.0, 58.0, 53.0), right);
    }
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // The title, cut into the slab and gilded.
    QFont titleFont = pictureFont(serifFamilies(), 60.0, true, false);
    // Bold 60 px letters spread to 106% spacing, outlined as a path so it can be scaled, shadowed
    // and gradient-filled.
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 106.0);
    QPainterPath title;
    title.addText(0.0, 0.0, titleFont, QStringLiteral("Varendil"));
    const QRectF bounds = title.boundingRect();
    // 112 px is kept clear at each end for the medallions, leaving 521 − 224 = 297 px; a wider
    // title is scaled down uniformly about the origin.
    const double maxWidth = w - 2.0 * 112.0;
    if (bounds.width() > maxWidth) {
        QTransform shrink;
        shrink.scale(maxWidth / bounds.width(), maxWidth / bounds.width());
        title = shrink.map(title);
    }
    const QRectF fitted = title.boundingRect();
    // Centres the title horizontally with its middle at y = 50.
    title.translate(w / 2.0 - fitted.center().x(), 50.0 - fitted.center().y());
    const QRectF placed = title.boundingRect();

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    // A dark copy offset down and right and a faint light copy offset up and left make the letters
    // look cut into the slab.
    painter.drawPath(title.translated(2.0, 2.5));
    painter.setBrush(QColor(255, 255, 255, 35));
    painter.drawPath(title.translated(-1.0, -1.0));
    QLinearGradient goldFill(0.0, placed.top(), 0.0, placed.bottom());
    goldFill.setColorAt(0.0, QColor(255, 240, 190));
    goldFill.setColorAt(0.45, QColor(226, 184, 92));
    goldFill.setColorAt(0.55, QColor(190, 142, 58));
    goldFill.setColorAt(1.0, QColor(240, 206, 128));
    painter.setBrush(goldFill);
    painter.setPen(QPen(QColor(70, 46, 14), 0.9));
    painter.drawPath(title);

    // The whole futhark runs beneath the title.
    const double runeStep = 12.0;
    // Twenty-four glyphs 12 px apart centred on the banner: runeLeft = 260.5 − 138 = 122.5, the
    // last at 398.5.
    const double runeLeft = w / 2.0 - runeStep * (kRuneCount - 1) / 2.0;
    const QPen runePen(QColor(224, 190, 112, 215), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int i = 0; i < kRuneCount; ++i) {
        const double x = runeLeft + runeStep * i;
        paintRuneGlyph(painter, static_cast<Rune>(i), QRectF(x - 5.0, 84.0, 10.0, 14.0), runePen);
        // A diamond after the 8th and 16th glyphs separates the three groups of eight; none
        // follows the last.
        if (i % 8 == 7 && i + 1 < kRuneCount) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(gold);
            drawDiamond(painter, QPointF(x + runeStep / 2.0, 91.0), 1.5);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.setPen(QPen(goldDim, 0.8));
    painter.drawLine(QPointF(runeLeft - 30.0, 91.0), QPointF(runeLeft - 10.0, 91.0));
    painter.drawLine(QPointF(w - runeLeft + 10.0, 91.0), QPointF(w - runeLeft + 30.0, 91.0));
    return image;
}

// ---------------------------------------------------------------------------
// The welcome painting

// A closed outline through the polygon's edges with each corner rounded off.
QPainterPath wornOutline(const QPolygonF& polygon, double wear = 0.3)
{
    QPainterPath path;
    const qsizetype n = polygon.size();
    // Fewer than three points gives an empty path.
    if (n < 3) {
        return path;
    }
    const auto along = [&](qsizetype i, double t) {
        const QPointF a = polygon[i % n];
        const QPointF b = polygon[(i + 1) % n];
        return a + (b - a) * t;
    };
    // Each corner is replaced by a quadratic curve from wear along one edge to wear along the
    // next, with the corner as control point; wear 0.3 trims 30% of each edge at both ends, and
    // 0.5 would leave no straight parts.
    path.moveTo(along(0, wear));
    for (qsizetype i = 0; i < n; ++i) {
        path.lineTo(along(i, 1.0 - wear));
        path.quadTo(polygon[(i + 1) % n], along(i + 1, wear));
    }
    path.closeSubpath();
    return path;
}

void paintSeerFigure(QPainter& painter, const QRectF& box, const QColor& cloak, const QColor& rim)
{
    // Unit coordinates: the figure stands with its feet on y = 1, faces left
    // toward the valley and holds a staff before it that rises above the hood.
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());

    QPainterPath body;
    body.moveTo(0.57, 0.02);                            // peak of the hood
    body.cubicTo(0.50, 0.04, 0.44, 0.08, 0.42, 0.12);   // brow
    body.cubicTo(0.39, 0.15, 0.39, 0.20, 0.42, 0.235);  // face opening
    body.cubicTo(0.43, 0.25, 0.42, 0.26, 0.40, 0.27);   // collar
    body.cubicTo(0.35, 0.30, 0.33, 0.36, 0.33, 0.44);   // chest
    body.cubicTo(0.32, 0.60, 0.28, 0.80, 0.20, 0.99);   // front of the cloak
    body.cubicTo(0.35, 1.01, 0.62, 1.01, 0.86, 0.99);   // hem
    body.cubicTo(0.80, 0.84, 0.76, 0.62, 0.74, 0.44);   // back of the cloak
    body.cubicTo(0.73, 0.34, 0.70, 0.27, 0.66, 0.23);   // shoulder
    body.cubicTo(0.67, 0.17, 0.66, 0.11, 0.62, 0.07);   // back of the hood
    body.cubicTo(0.60, 0.05, 0.59, 0.03, 0.57, 0.02);
    body.closeSubpath();

    QPainterPath sleeve;
    sleeve.moveTo(0.47, 0.29);
    sleeve.cubicTo(0.40, 0.31, 0.33, 0.36, 0.27, 0.40);  // upper edge to the wrist
    sleeve.cubicTo(0.27, 0.43, 0.28, 0.46, 0.30, 0.48);  // cuff
    sleeve.cubicTo(0.36, 0.49, 0.43, 0.50, 0.50, 0.47);  // hanging lower edge
    sleeve.cubicTo(0.53, 0.42, 0.52, 0.33, 0.47, 0.29);
    sleeve.closeSubpath();

    QPainterPath staff;
    staff.moveTo(0.21, 1.0);
    staff.lineTo(0.245, 0.02);
    staff.cubicTo(0.25, -0.04, 0.31, -0.06, 0.32, -0.02);  // the crook
    staff.cubicTo(0.325, 0.01, 0.30, 0.02, 0.29, 0.005);

    QPainterPath face;
    face.moveTo(0.425, 0.13);
    face.cubicTo(0.45, 0.11, 0.50, 0.12, 0.50, 0.17);
    face.cubicTo(0.50, 0.21, 0.46, 0.235, 0.43, 0.225);
    face.cubicTo(0.41, 0.20, 0.41, 0.15, 0.425, 0.13);
    face.closeSubpath();

    QPainterPath folds;
    folds.moveTo(0.50, 0.50);
    folds.cubicTo(0.49, 0.68, 0.44, 0.86, 0.40, 0.99);
    folds.moveTo(0.60, 0.45);
    folds.cubicTo(0.61, 0.66, 0.62, 0.84, 0.64, 0.99);
    folds.moveTo(0.69, 0.55);
    folds.cubicTo(0.71, 0.72, 0.74, 0.88, 0.77, 0.99);
    folds.moveTo(0.38, 0.62);
    folds.cubicTo(0.36, 0.76, 0.32, 0.90, 0.29, 0.99);

    // Stroke widths follow the narrower of width and half the height: a 58 × 94 box gives unit 47,
    // so the rim is max(0.8, 1.03) = 1.03 px.
    const double unit = std::min(box.width(), box.height() * 0.5);
    const QPainterPath bodyMapped = toBox.map(body);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Moonlight from behind draws a thin bright edge along the back only: the
    // outline is stroked in the rim colour and the body, shifted toward the
    // light's opposite side, covers all of it but the back edge.
    const double rimWidth = std::max(0.8, unit * 0.022);
    painter.setPen(QPen(rim, rimWidth));
    painter.setBrush(cloak);
    painter.drawPath(bodyMapped);
    painter.setPen(Qt::NoPen);
    // The second fill, shifted left and slightly down, covers the front and lower parts of the rim
    // stroke and leaves it bright along the back.
    painter.drawPath(bodyMapped.translated(-rimWidth * 0.8, rimWidth * 0.2));

    painter.setPen(QPen(cloak.lighter(135), std::max(0.6, unit * 0.012), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toBox.map(folds));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloak.darker(170));
    painter.drawPath(toBox.map(face));

    const double staffWidth = std::max(1.2, unit * 0.04);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(cloak.darker(120), staffWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The staff is dark with a thin rim line offset to the right, the side away from the figure's
    // face.
    painter.drawPath(toBox.map(staff));
    painter.setPen(QPen(rim, std::max(0.5, staffWidth * 0.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(toBox.map(staff).translated(staffWidth * 0.35, 0.0));

    painter.setPen(QPen(rim, std::max(0.5, rimWidth * 0.6)));
    painter.setBrush(cloak.lighter(112));
    // The sleeve is drawn after the staff so the arm lies over it; the light ellipse below is the
    // hand at the cuff, near the staff.
    painter.drawPath(toBox.map(sleeve));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloak.lighter(150));
    painter.drawEllipse(toBox.map(QPointF(0.255, 0.41)), unit * 0.045, unit * 0.05);
    // Restores the caller's painter state, including the antialiasing hint.
    painter.restore();
}

QImage paintWelcome()
{
    constexpr int w = 770;
    constexpr int h = 401;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);

    // Sky of the hour before dawn: pale and warm over the valley at the left,
    // where the title sits, deepening to night around the moon at the right.
    const Colour zenith{0.56, 0.60, 0.78};
    const Colour high{0.80, 0.80, 0.88};
    const Colour horizon{0.98, 0.93, 0.84};
    const Colour night{0.17, 0.21, 0.38};
    const SmoothField glow(w, h, 4, [](double x, double y) {
        const double dx = (x - 230.0) / 380.0;
        const double dy = (y - 250.0) / 230.0;
        // A Gaussian glow centred at (230, 250), wider than tall, at most 0.65 toward warm white.
        return 0.65 * std::exp(-(dx * dx + dy * dy));
    });
    const SmoothField nightShade(w, h, 4, [](double x, double y) {
        // Darkens toward night at the upper right: full strength from x = 770 and above y = 60,
        // gone by x = 380 or y = 300.
        return 0.62 * smoothStep(380.0, 770.0, x) * (1.0 - smoothStep(60.0, 300.0, y));
    });
    const SmoothField haze(w, h, 4, [](double x, double y) {
        return 0.035 * (fractalNoise(x / 120.0, y / 40.0, 404U, 4) - 0.5);
    });
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        // Rows past y = 300 give t above 1, which smoothStep clamps to the horizon colour.
        const double t = y / 300.0;
        const Colour base = t < 0.45 ? mix(zenith, high, smoothStep(0.0, 0.45, t))
                                     : mix(high, horizon, smoothStep(0.45, 0.95, t));
        for (int x = 0; x < w; ++x) {
            Colour c = mix(base, Colour{1.0, 0.97, 0.90}, glow.at(x, y));
            c = mix(c, night, nightShade.at(x, y));
            // A little dither keeps the wide gradients free of bands.
            c = scaled(c, 1.0 + haze.at(x, y) + (latticeValue(x, y, 405U) - 0.5) / 255.0);
            line[x] = opaque(c);
        }
    });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Stars only where the sky is dark enough to show them.
    Random stars(9001U);
    for (int i = 0; i < 140; ++i) {
        // All five values are drawn before the skip test, so each candidate uses the same draws
        // whether or not it is shown.
        const double x = stars.range(420.0, 770.0);
        const double y = stars.range(0.0, 190.0);
        const double dark = smoothStep(420.0, 770.0, x) * (1.0 - smoothStep(40.0, 210.0, y));
        const double size = stars.range(0.35, 1.1);
        const double bright = stars.uniform();
        // Skips stars where the sky is too light and within 60 px of the moon's centre, inside its
        // brightest halo.
        if (dark < 0.25 || std::hypot(x - 642.0, y - 92.0) < 60.0) {
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            QColor::fromRgbF(1.0f, 0.98f, 0.92f, static_cast<float>(dark * (0.4 + 0.6 * bright))));
        painter.drawEllipse(QPointF(x, y), size, size);
    }

    // The moon, with its halo.
    const QPointF moon(642.0, 92.0);
    QRadialGradient halo(moon, 150.0);
    halo.setColorAt(0.0, QColor(255, 250, 230, 140));
    halo.setColorAt(0.25, QColor(240, 236, 230, 70));
    halo.setColorAt(1.0, QColor(220, 220, 240, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(moon, 150.0, 150.0);
    QRadialGradient disc(moon + QPointF(-6.0, -6.0), 34.0);
    disc.setColorAt(0.0, QColor(255, 253, 243));
    disc.setColorAt(0.8, QColor(246, 240, 222));
    disc.setColorAt(1.0, QColor(228, 220, 200));
    painter.setBrush(disc);
    painter.drawEllipse(moon, 30.0, 30.0);
    painter.save();
    QPainterPath moonClip;
    moonClip.addEllipse(moon, 30.0, 30.0);
    // The seas are clipped to the moon's disc; save and restore remove the clip afterwards.
    painter.setClipPath(moonClip);
    // The dark seas, soft-edged as the eye sees them.
    const std::array<std::array<double, 4>, 6> seas = {{{-9.0, -8.0, 11.0, 60.0},
                                                        {5.0, 3.0, 12.0, 55.0},
                                                        {-3.0, 13.0, 7.0, 45.0},
                                                        {14.0, -11.0, 6.0, 40.0},
                                                        {-16.0, 6.0, 6.0, 35.0},
                                                        {9.0, 18.0, 5.0, 30.0}}};
    for (const auto& sea : seas) {
        const QPointF centre = moon + QPointF(sea[0], sea[1]);
        QRadialGradient shade(centre, sea[2]);
        shade.setColorAt(0.0, QColor(176, 172, 164, static_cast<int>(sea[3])));
        shade.setColorAt(1.0, QColor(176, 172, 164, 0));
        painter.setBrush(shade);
        painter.drawEllipse(centre, sea[2], sea[2]);
    }
    painter.restore();

    // Thin clouds drifting across the moon.
    Random clouds(77U);
    for (int i = 0; i < 9; ++i) {
        const double cx = clouds.range(470.0, 770.0);
        const double cy = clouds.range(100.0, 175.0);
        const double rx = clouds.range(60.0, 140.0);
        const double ry = clouds.range(3.0, 7.0);
        QRadialGradient streak(QPointF(cx, cy), rx);
        streak.setColorAt(0.0, QColor(226, 222, 236, 90));
        streak.setColorAt(1.0, QColor(226, 222, 236, 0));
        painter.setBrush(streak);
        painter.save();
        // Scales about the cloud's centre so the circle with its radial gradient becomes an
        // ellipse rx wide and ry tall.
        painter.translate(cx, cy);
        painter.scale(1.0, ry / rx);
        painter.translate(-cx, -cy);
        painter.drawEllipse(QPointF(cx, cy), rx, rx);
        painter.restore();
    }

    // Ranges of hills, paler with distance, with mist lying between them.
    auto ridge = [&](double baseY, double amplitude, double scale, std::uint32_t seed, auto&& rise) {
        QPainterPath path;
        path.moveTo(0.0, h);
        // Samples the skyline every 3 px; rise lifts it toward the right, and the path closes
        // along the bottom edge.
        for (int x = 0; x <= w; x += 3) {
            const double y =
                baseY - amplitude * ridgeNoise(x / scale, seed, 5) - rise(static_cast<double>(x));
            path.lineTo(x, y);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        return path;
    };
    // Mist is transparent at its top, strongest at 60% down and half as strong at its bottom.
    auto mist = [&](double top, double bottom, int alpha) {
        QLinearGradient fog(0.0, top, 0.0, bottom);
        fog.setColorAt(0.0, QColor(250, 244, 234, 0));
        fog.setColorAt(0.6, QColor(250, 244, 234, alpha));
        fog.setColorAt(1.0, QColor(250, 244, 234, alpha / 2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fog);
        painter.drawRect(QRectF(0.0, top, w, bottom - top));
    };

    // Layers go from far to near: the far range, mist, the nearer range, mist, then the hill, each
    // covering the last.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(176, 180, 204, 200));
    painter.drawPath(
        ridge(262.0, 60.0, 110.0, 11U, [](double x) { return 40.0 * smoothStep(380.0, 770.0, x); }));
    mist(215.0, 300.0, 170);
    painter.setBrush(QColor(140, 147, 178, 220));
    painter.drawPath(
        ridge(318.0, 30.0, 80.0, 12U, [](double x) { return 55.0 * smoothStep(300.0, 700.0, x); }));
    mist(280.0, 345.0, 160);

    // The near hill with the stone circle on its crown.
    QPainterPath hill;
    hill.moveTo(330.0, h);
    hill.cubicTo(420.0, 330.0, 470.0, 282.0, 560.0, 268.0);
    hill.cubicTo(640.0, 258.0, 700.0, 262.0, 770.0, 252.0);
    hill.lineTo(w, h);
    hill.closeSubpath();
    QLinearGradient hillFill(0.0, 250.0, 0.0, h);
    hillFill.setColorAt(0.0, QColor(72, 80, 110));
    hillFill.setColorAt(1.0, QColor(38, 42, 62));
    painter.setBrush(hillFill);
    painter.drawPath(hill);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 214, 200, 90), 1.2));
    // The crest highlight follows the hill's upper curve from x = 470, where the stones stand.
    QPainterPath crest;
    crest.moveTo(470.0, 285.0);
    crest.cubicTo(500.0, 276.0, 530.0, 271.0, 560.0, 268.0);
    crest.cubicTo(640.0, 258.0, 700.0, 262.0, 770.0, 252.0);
    painter.drawPath(crest);

    // Weathered monoliths: an irregular outline whose corners are worn round,
    // lit on the side that faces the moon.
    auto standingStone = [&](double x, double baseY, double width, double height, double lean,
                             std::uint32_t seed) {
        Random r(seed);
        const double top = baseY - height;
        QPolygonF outline;
        // Slanted, broken tops rather than the rounded ones of gravestones.
        const bool slantLeft = r.uniform() < 0.5;
        const double highSide = top + height * r.range(0.0, 0.06);
        const double lowSide = top + height * r.range(0.12, 0.28);
        outline << QPointF(x - width * 0.5, baseY + 3.0)
                << QPointF(x - width * r.range(0.50, 0.60) + lean * 0.4, baseY - height * r.range(0.4, 0.6))
                << QPointF(x - width * r.range(0.40, 0.50) + lean, slantLeft ? highSide : lowSide)
                << QPointF(x + width * r.range(-0.1, 0.15) + lean, top + height * r.range(0.04, 0.14))
                << QPointF(x + width * r.range(0.38, 0.48) + lean, slantLeft ? lowSide : highSide)
                << QPointF(x + width * r.range(0.50, 0.60) + lean * 0.4, baseY - height * r.range(0.35, 0.55))
                << QPointF(x + width * 0.5, baseY + 3.0);
        const QPainterPath stone = wornOutline(outline, 0.2);
        // Every stone here stands left of the moon, so its right side gets the lightest colour.
        const bool moonToRight = x < moon.x();
        QLinearGradient fill(x - width / 2.0, 0.0, x + width / 2.0, 0.0);
        fill.setColorAt(moonToRight ? 0.0 : 1.0, QColor(52, 56, 78));
        fill.setColorAt(0.6, QColor(70, 75, 100));
        fill.setColorAt(moonToRight ? 1.0 : 0.0, QColor(112, 114, 136));
        painter.setPen(QPen(QColor(206, 202, 196, 100), 0.9));
        painter.setBrush(fill);
        painter.drawPath(stone);
        // A weathering crack.
        painter.setPen(QPen(QColor(40, 42, 60, 110), 0.7));
        const double crackX = x + width * r.range(-0.2, 0.2);
        painter.drawLine(QPointF(crackX + lean * 0.6, top + height * r.range(0.2, 0.3)),
                         QPointF(crackX + r.range(-2.0, 2.0), top + height * r.range(0.45, 0.7)));
    };
    // Fixed seeds 1 to 8 give each monolith its own fixed shape.
    standingStone(486.0, 282.0, 15.0, 22.0, 1.0, 1U);
    standingStone(515.0, 276.0, 19.0, 34.0, -1.0, 2U);
    standingStone(549.0, 271.0, 21.0, 45.0, 1.5, 3U);
    standingStone(677.0, 262.0, 23.0, 50.0, -1.0, 4U);
    standingStone(710.0, 260.0, 19.0, 38.0, 1.0, 5U);
    standingStone(741.0, 257.0, 18.0, 28.0, 0.0, 6U);
    // A trilithon, the gate of the circle, framing the moonlit sky.
    standingStone(580.0, 268.0, 16.0, 62.0, 0.0, 7U);
    standingStone(640.0, 264.0, 16.0, 62.0, 0.0, 8U);
    {
        QPolygonF slab;
        slab << QPointF(569.0, 199.0) << QPointF(590.0, 196.5) << QPointF(622.0, 197.5)
             << QPointF(651.0, 196.0) << QPointF(652.0, 207.0) << QPointF(624.0, 209.5)
             << QPointF(596.0, 208.0) << QPointF(570.0, 209.0);
        const QPainterPath lintel = wornOutline(slab);
        QLinearGradient fill(0.0, 197.0, 0.0, 208.0);
        fill.setColorAt(0.0, QColor(120, 122, 142));
        fill.setColorAt(0.3, QColor(74, 79, 104));
        fill.setColorAt(1.0, QColor(54, 58, 80));
        painter.setPen(QPen(QColor(200, 198, 196, 110), 1.0));
        painter.setBrush(fill);
        painter.drawPath(lintel);
    }

    // The seer stands in the gate, facing the valley.
    paintSeerFigure(painter, QRectF(584.0, 176.0, 58.0, 94.0), QColor(36, 38, 56),
                    QColor(214, 208, 196, 170));

    // Birds crossing toward the dawn.
    painter.setPen(QPen(QColor(70, 74, 96, 170), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const std::array<QPointF, 4> birds = {QPointF(455.0, 118.0), QPointF(474.0, 128.0), QPointF(446.0, 136.0),
                                          QPointF(490.0, 110.0)};
    for (std::size_t i = 0; i < birds.size(); ++i) {
        // Birds alternate between 4 and 5 px half-spans.
        const double s = 4.0 + static_cast<double>(i % 2);
        QPainterPath bird;
        bird.moveTo(birds[i] + QPointF(-s, -s * 0.3));
        bird.quadTo(birds[i] + QPointF(-s * 0.4, -s * 0.6), birds[i]);
        bird.quadTo(birds[i] + QPointF(s * 0.4, -s * 0.6), birds[i] + QPointF(s, -s * 0.35));
        painter.drawPath(bird);
    }

    // A meadow in the valley, kept pale so the small captions stay legible.
    QPainterPath meadow;
    meadow.moveTo(0.0, 352.0);
    meadow.cubicTo(120.0, 342.0, 260.0, 350.0, 360.0, 372.0);
    meadow.cubicTo(380.0, 380.0, 400.0, 392.0, 410.0, h);
    meadow.lineTo(0.0, h);
    meadow.closeSubpath();
    QLinearGradient meadowFill(0.0, 345.0, 0.0, h);
    meadowFill.setColorAt(0.0, QColor(214, 214, 202));
    meadowFill.setColorAt(0.3, QColor(190, 196, 178));
    meadowFill.setColorAt(1.0, QColor(150, 162, 140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(meadowFill);
    painter.drawPath(meadow);
    Random grass(31U);
    // 260 thin strokes of varying opacity, from a fixed seed, for grass on the meadow.
    for (int i = 0; i < 260; ++i) {
        const double x = grass.range(0.0, 400.0);
        const double y = grass.range(362.0, 401.0);
        const double len = grass.range(3.0, 9.0);
        painter.setPen(QPen(QColor(110, 126, 100, static_cast<int>(grass.range(40.0, 110.0))), 0.8));
        painter.drawLine(QPointF(x, y), QPointF(x + grass.range(-2.0, 2.0), y - len));
    }

    // Dark grass on the slope in the foreground, at the right.
    Random blades(47U);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(26, 30, 44));
    QPainterPath foreground;
    foreground.moveTo(440.0, h);
    // 61 blades at 5.5 px steps from 440 to 770, each a triangle 4 px wide at its foot and 6 to 20
    // px tall, on a base that rises 22 px toward the right.
    for (int i = 0; i <= 60; ++i) {
        const double x = 440.0 + i * (330.0 / 60.0);
        const double base = 384.0 - 22.0 * smoothStep(440.0, 770.0, x);
        foreground.lineTo(x - 2.0, base);
        foreground.lineTo(x + blades.range(-3.0, 3.0), base - blades.range(6.0, 20.0));
        foreground.lineTo(x + 2.0, base);
    }
    foreground.lineTo(w, h);
    foreground.closeSubpath();
    painter.drawPath(foreground);
    return image;
}

// ---------------------------------------------------------------------------
// The cover and the back of a stone

void paintCloth(QImage& image, std::uint32_t seed)
{
    const int w = image.width();
    const int h = image.height();
    const Colour velvet{0.33, 0.09, 0.13};
    const Colour sheen{0.55, 0.20, 0.24};
    const SmoothField folds(w, h, 4, [&](double x, double y) {
        // The folds run on a slant because x and y both feed the first noise coordinate.
        return smoothStep(0.35, 0.8, fractalNoise(x / 140.0 + y / 420.0, y / 90.0, seed, 4)) * 0.8;
    });
    const SmoothField border(w, h, 4, [&](double x, double y) {
        const double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
        // The cloth darkens to 72% at the edges, reaching full brightness 40 px in.
        return 0.72 + 0.28 * smoothStep(0.0, 40.0, edge);
    });
    const std::vector<double> weaveX = weaveTable(w, 2.1);
    const std::vector<double> weaveY = weaveTable(h, 2.1);
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        for (int x = 0; x < w; ++x) {
            const double nap = latticeValue(x, y, seed + 3U);
            const double weave =
                0.5 + 0.5 * weaveX[static_cast<std::size_t>(x)] * weaveY[static_cast<std::size_t>(y)];
            const Colour c = mix(velvet, sheen, folds.at(x, y));
            // Nap varies each pixel by up to 10% and the weave by up to 4%.
            line[x] = opaque(scaled(c, (0.94 + 0.10 * nap + 0.04 * weave) * border.at(x, y)));
        }
    });
}

// The set is of quiet river stones; the bright ones are kept for the faces.
constexpr std::array<int, 6> kCoverMaterials = {0, 1, 3, 7, 6, 0};

QImage paintCover()
{
    constexpr int w = 438;
    constexpr int h = 508;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    paintCloth(image, 5150U);
    {
        // An embroidered gold border around the cloth.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QColor thread(206, 166, 86, 200);
        painter.setPen(QPen(thread, 1.4, Qt::DashLine));
        painter.drawRect(QRectF(6.5, 6.5, w - 13.0, h - 13.0));
        painter.setPen(QPen(thread, 0.9));
        painter.drawRect(QRectF(9.5, 9.5, w - 19.0, h - 19.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(thread);
        for (const QPointF corner :
             {QPointF(9.5, 9.5), QPointF(w - 9.5, 9.5), QPointF(9.5, h - 9.5), QPointF(w - 9.5, h - 9.5)}) {
            drawDiamond(painter, corner, 4.0);
        }
    }
    // 6 × 7 = 42 stones in cells of (438 − 24) / 6 = 69 by (508 − 24) / 7 ≈ 69.1 px.
    constexpr int columns = 6;
    constexpr int rows = 7;
    constexpr int count = columns * rows;
    const double cellW = (w - 24.0) / columns;
    const double cellH = (h - 24.0) / rows;
    // Each stone is painted on a layer of its own, all at once, and the layers
    // are then laid down in order, so shadows fall the same way every time.
    std::array<QImage, count> layers;
    std::array<QPoint, count> origins;
    // One stone per item, each on its own layer, so the threads never write the same pixels; each
    // stone also spreads its own rows over whatever threads are free.
    parallelFor(0, count, 1, [&](int n) {
        const int r = n / columns;
        const int c = n % columns;
        Random rnd(static_cast<std::uint32_t>(n) * 977U + 3U);
        const double sw = cellW * rnd.range(0.84, 0.92);
        const double sh = cellH * rnd.range(0.72, 0.82);
        // Centres jitter ±2.5 px and shift up and left, leaving room for the shadows at the lower
        // right.
        const double cx = 12.0 + cellW * (c + 0.5) + rnd.range(-2.5, 2.5) - 2.0;
        const double cy = 12.0 + cellH * (r + 0.5) + rnd.range(-2.5, 2.5) - 3.0;
        const QPoint origin(static_cast<int>(std::floor(cx - cellW * 0.6)),
                            static_cast<int>(std::floor(cy - cellH * 0.6)));
        // The layer is 1.3 cells square, with the stone's centre 0.6 cell from its top left, room
        // for the stone and its shadow.
        QImage layer = blankCanvas(static_cast<int>(cellW * 1.3), static_cast<int>(cellH * 1.3));
        StoneLook look;
        look.seed = static_cast<std::uint32_t>(n) + 500U;
        // Material from kCoverMaterials, where slate is listed twice and so comes up on 2 of 6
        // draws.
        look.material = kCoverMaterials[rnd.next() % kCoverMaterials.size()];
        look.turn = rnd.range(-0.6, 0.6);
        paintStone(layer, QRectF(cx - sw / 2.0 - origin.x(), cy - sh / 2.0 - origin.y(), sw, sh), look);
        layers[static_cast<std::size_t>(n)] = layer;
        origins[static_cast<std::size_t>(n)] = origin;
    });
    QPainter painter(&image);
    // Layers go down in index order, row by row, so later stones always cover the shadows of
    // earlier ones in the same way.
    for (std::size_t n = 0; n < layers.size(); ++n) {
        painter.drawImage(origins[n], layers[n]);
    }
    painter.end();
    return image;
}

QImage paintStoneBack()
{
    QImage image = blankCanvas(446, 435);
    StoneLook look;
    look.seed = 4242U;
    look.material = 0;
    look.shadow = 0.8;
    // One uncarved slate stone, offset 5% and 6% from the top left and 84% × 78% of the canvas,
    // leaving room for its shadow at the lower right.
    paintStone(image, QRectF(446 * 0.05, 435 * 0.06, 446 * 0.84, 435 * 0.78), look);
    return image;
}

// ---------------------------------------------------------------------------
// Icons

QImage paintIconStone(int size, Rune rune, int material, std::uint32_t seed, const Colour& ink)
{
    QImage image = blankCanvas(size, size);
    StoneLook look;
    look.seed = seed;
    look.material = material;
    look.ink = ink;
    // 16 and 24 px icons take this plain path: no shadow, no carving, the rune stroked on top with
    // a 1.5 px pen at 16 px and 2 px above.
    const bool tiny = size < 32;
    if (tiny) {
        // Relief does not survive a handful of pixels: a plain stone with the
        // rune painted on crisply reads better.
        look.shadow = 0.0;
        const QRectF box(0.5, size * 0.08, size - 1.0, size * 0.86);
        paintStone(image, box, look);
        QPainter painter(&image);
        const double pen = size <= 16 ? 1.5 : 2.0;
        paintRuneGlyph(painter, rune,
                       QRectF(box.center().x() - size * 0.3, size * 0.16, size * 0.6, size * 0.7),
                       QPen(toQColor(ink), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return image;
    }
    look.rune = rune;
    look.shadow = 0.7;
    // At icon sizes the relief alone is too faint to read, so the groove is painted.
    look.inkDepth = size >= 48 ? 0.6 : 0.9;
    // The groove is 9% of the icon, and the ink is 0.9 strong below 48 px and 0.6 from 48 up; at
    // 32 px the groove is 2.88 px wide.
    look.grooveWidth = size * 0.09;
    look.glyphScale = 1.12;
    const double margin = size * 0.04;
    // The box is trimmed on the right and bottom and moved down a little, leaving room for the
    // shadow; at 32 px it is 27.84 × 26.24 px from (1.28, 2.24).
    paintStone(image,
               QRectF(margin, margin + size * 0.03, size - 2.0 * margin - size * 0.05,
                      size - 2.0 * margin - size * 0.1),
               look);
    return image;
}

std::vector<QImage> paintIconSizes(Rune rune, int material, std::uint32_t seed, const Colour& ink)
{
    std::vector<QImage> sizes;
    // Sizes 16 and 24 fall below 32 and take the plain path.
    for (const int size : {16, 24, 32, 48, 64}) {
        sizes.push_back(paintIconStone(size, rune, material, seed, ink));
    }
    return sizes;
}

// Images may be painted on any thread; the icon's pixmaps only on the window thread.
QIcon toIcon(const std::vector<QImage>& sizes)
{
    QIcon icon;
    for (const QImage& image : sizes) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

const std::vector<QImage>& mainIconSizes()
{
    // Painted once and kept, so the icon and any later caller share these images.
    static const std::vector<QImage> sizes = paintIconSizes(Rune::Ansuz, 0, 11U, Colour{0.93, 0.84, 0.56});
    return sizes;
}

const std::vector<QImage>& welcomeIconSizes()
{
    static const std::vector<QImage> sizes = paintIconSizes(Rune::Wunjo, 2, 26U, Colour{0.45, 0.10, 0.05});
    return sizes;
}

}  // namespace

const QImage& boardPicture()
{
    // Painted on the first call only; the language guarantees a single initialisation even if two
    // threads call at once.
    static const QImage image = paintChart();
    return image;
}

const QImage& bannerPicture()
{
    static const QImage image = paintBanner();
    return image;
}

const QImage& welcomePicture()
{
    static const QImage image = paintWelcome();
    return image;
}

const QImage& runePhotograph(int slot)
{
    // One lazily filled entry per slot; slots 29 and 40 never get an entry of their own, as they
    // map to 26 and 24.
    static std::array<std::optional<QImage>, kPhotoSlots> photographs;
    static const QImage none;
    // An out-of-range slot returns a shared null image.
    if (slot < 0 || slot >= kPhotoSlots) {
        return none;
    }
    const int canonical = canonicalSlot(slot);
    auto& cached = photographs[static_cast<std::size_t>(canonical)];
    if (!cached) {
        cached = paintPhotograph(canonical);
    }
    // The reference stays valid for the program's life because the array is static.
    return *cached;
}

const QImage& coverPicture()
{
    static const QImage image = paintCover();
    return image;
}

const QImage& stoneBack()
{
    static const QImage image = paintStoneBack();
    return image;
}

QIcon mainIcon()
{
    // The QIcon is built on first call from the cached images, so it must first be asked for on
    // the window thread.
    static const QIcon icon = toIcon(mainIconSizes());
    return icon;
}

QIcon welcomeIcon()
{
    static const QIcon icon = toIcon(welcomeIconSizes());
    return icon;
}

void prepareWelcomePictures()
{
    // Paints the welcome painting and icon images ahead of time; it makes only images, so later
    // calls to welcomePicture and welcomeIcon find them ready.
    welcomePicture();
    welcomeIconSizes();
}

void paintWelcomeFigure(QPainter& painter, const QRectF& box, const QColor& cloak, const QColor& rim)
{
    // Lets callers draw the seer with their own painter, box and colours.
    paintSeerFigure(painter, box, cloak, rim);
}

}  // namespace varendil::content
