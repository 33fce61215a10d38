/*
 * Implements the shared painting helpers. An integer hash becomes lattice values, value noise
 * interpolates those with a smoothed step, and fractal noise sums octaves of it. The rest is
 * colour arithmetic on straight 0..1 colours, byte conversion, a blend onto premultiplied pixels,
 * a two-pass box blur, and font and diamond helpers. Every noise value depends only on its
 * coordinates and seed, with no shared state, so any thread on any run gets the same pixels.
 */
#include "content/pictures/canvas.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace varendil::content::painting {

// Coordinates are converted to unsigned so that negatives and overflow wrap in a defined way;
// mixBits then spreads the weighted sum.
std::uint32_t hashPoint(int x, int y, std::uint32_t seed)
{
    return mixBits(static_cast<std::uint32_t>(x) * 0x8da6b343U + static_cast<std::uint32_t>(y) * 0xd8163841U +
                   seed * 0xcb1ab31fU);
}

double latticeValue(int x, int y, std::uint32_t seed)
{
    // Keeps the top 24 bits and divides by 2^24, giving values in [0, 1) in steps of 1/16777216.
    return static_cast<double>(hashPoint(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

double smootherStep(double t)
{
    // 3t² − 2t³ runs from 0 to 1 with a flat slope at both ends; for example, t = 0.25 gives
    // 0.15625.
    return t * t * (3.0 - 2.0 * t);
}

double smoothStep(double edge0, double edge1, double x)
{
    // Clamping makes the result exactly 0 below edge0 and 1 above edge1.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return smootherStep(t);
}

double valueNoise(double x, double y, std::uint32_t seed)
{
    // floor, unlike truncation, sends negatives to the cell below: −0.3 lands in cell −1 with
    // fraction 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // Smoothing the fractions hides the grid lines that plain bilinear weights would show.
    const double tx = smootherStep(x - fx);
    const double ty = smootherStep(y - fy);
    const double v00 = latticeValue(ix, iy, seed);
    const double v10 = latticeValue(ix + 1, iy, seed);
    const double v01 = latticeValue(ix, iy + 1, seed);
    const double v11 = latticeValue(ix + 1, iy + 1, seed);
    const double top = v00 + (v10 - v00) * tx;
    const double bottom = v01 + (v11 - v01) * tx;
    // As a weighted average of four values in [0, 1), the result stays in [0, 1).
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Shifting the seed by 1013 per octave gives each octave its own lattice.
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013U);
        norm += amplitude;
        // Each octave roughly doubles the frequency, and the offsets keep octave lattices from
        // lining up at the origin.
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        amplitude *= 0.5;
    }
    // Dividing by the summed weights keeps the result in [0, 1); with 4 octaves that sum is
    // 0.9375.
    return sum / norm;
}

double ridgeNoise(double x, std::uint32_t seed, int octaves)
{
    return fractalNoise(x, 0.5, seed, octaves);
}

Colour mix(const Colour& a, const Colour& b, double t)
{
    // t is not clamped, so values outside 0..1 extrapolate beyond a or b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(const Colour& c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

QColor toQColor(const Colour& c)
{
    // Each channel is clamped because scaled colours can leave 0..1.
    return QColor::fromRgbF(static_cast<float>(std::clamp(c.r, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(c.b, 0.0, 1.0)));
}

int toByte(double v)
{
    // Clamps, then rounds half up: 127.4 gives 127 and 254.6 gives 255.
    return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5);
}

void blendOver(QRgb& dst, const Colour& c, double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha <= 0.0) {
        return;
    }
    const double keep = 1.0 - alpha;
    const double a255 = alpha * 255.0;
    // Every channel, alpha included, becomes source times alpha plus destination times (1 −
    // alpha), which keeps the pixel premultiplied. White at 0.5 over a transparent pixel gives
    // (128, 128, 128, 128).
    dst = qRgba(toByte(std::clamp(c.r, 0.0, 1.0) * a255 + qRed(dst) * keep),
                toByte(std::clamp(c.g, 0.0, 1.0) * a255 + qGreen(dst) * keep),
                toByte(std::clamp(c.b, 0.0, 1.0) * a255 + qBlue(dst) * keep),
                toByte(a255 + qAlpha(dst) * keep));
}

QRgb opaque(const Colour& c)
{
    // toByte does the clamping; with alpha 255, straight and premultiplied values are the same.
    return qRgb(toByte(c.r * 255.0), toByte(c.g * 255.0), toByte(c.b * 255.0));
}

QImage blankCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The fill is needed because new QImage pixels are uninitialised; it leaves the area around a
    // painted shape clear.
    image.fill(Qt::transparent);
    return image;
}

// Two rounds, each a horizontal then a vertical box filter of width 2r+1. The running sum adds the
// entering sample and drops the leaving one, so the cost per pixel does not grow with the radius,
// and clamped indices repeat the border samples. Example: r = 1 on the row [0, 3, 6] gives [1, 3,
// 5].
void blurBuffer(std::vector<float>& data, int width, int height, int radius)
{
    if (radius < 1 || width <= 0 || height <= 0) {
        return;
    }
    // Results go to this scratch line and are copied back afterwards, so the sliding sum always
    // reads unblurred values. It is sized for the longer side and reused in both directions.
    std::vector<float> line(static_cast<std::size_t>(std::max(width, height)));
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y) {
            float* base = data.data() + static_cast<std::ptrdiff_t>(y) * width;
            float sum = 0.0f;
            for (int k = -radius; k <= radius; ++k) {
                sum += base[std::clamp(k, 0, width - 1)];
            }
            for (int x = 0; x < width; ++x) {
                line[static_cast<std::size_t>(x)] = sum * norm;
                sum += base[std::min(x + radius + 1, width - 1)] - base[std::max(x - radius, 0)];
            }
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
    // The size is rounded to whole pixels, with a minimum of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

const QStringList& serifFamilies()
{
    // The families are tried in order, with the generic serif as the last resort.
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

std::vector<double> weaveTable(int count, double frequency)
{
    // A negative count yields an empty table.
    std::vector<double> table(static_cast<std::size_t>(std::max(0, count)));
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = std::sin(static_cast<double>(i) * frequency);
    }
    return table;
}

void drawDiamond(QPainter& painter, QPointF centre, double r)
{
    // The four corners lie r from the centre on the axes; the shape uses whatever pen and brush
    // the caller has set.
    QPolygonF diamond;
    diamond << QPointF(centre.x(), centre.y() - r) << QPointF(centre.x() + r, centre.y())
            << QPointF(centre.x(), centre.y() + r) << QPointF(centre.x() - r, centre.y());
    painter.drawPolygon(diamond);
}

}  // namespace varendil::content::painting
