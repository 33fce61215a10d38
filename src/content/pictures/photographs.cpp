#include "content/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "content/pictures/stone.h"

namespace varendil::content {

using namespace painting;

namespace {

// Photographs

struct PhotoSlot {
    int width;
    int height;
    Rune rune;
    bool inverted;
};

constexpr int kPhotoSlots = 42;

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
    if (slot == 29) {
        return 26;
    }
    if (slot == 40) {
        return 24;
    }
    return slot;
}

// A soft studio backdrop: warm linen, lighter where the lamp falls.
void paintBackdrop(QImage& image, std::uint32_t seed)
{
    Random rnd(seed * 747796405U + 99U);
    const double warm = rnd.range(-0.02, 0.02);
    const Colour centre{0.94 + warm, 0.91, 0.86 - warm};
    const Colour edge{0.76 + warm, 0.71, 0.65 - warm};
    const int w = image.width();
    const int h = image.height();
    const double lampX = w * rnd.range(0.36, 0.46);
    const double lampY = h * rnd.range(0.30, 0.40);
    const double reach = std::hypot(w, h) * 0.62;
    const SmoothField light(w, h, 4, [&](double x, double y) {
        const double falloff = smoothStep(0.0, 1.0, std::hypot(x - lampX, y - lampY) / reach);
        const double cloth = fractalNoise(x / 38.0, y / 38.0, seed + 500U, 3);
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
    const PhotoSlot& info = kPhotoSlotTable[static_cast<std::size_t>(slot)];
    // An inverted outcome is the upright stone of the same rune turned upside down,
    // photographed under the same lamp.
    const auto seed = static_cast<std::uint32_t>(info.rune) + 1U;
    QImage image(info.width, info.height, QImage::Format_ARGB32_Premultiplied);
    paintBackdrop(image, seed);
    Random rnd(seed * 40503U + 7U);
    const double w = info.width;
    const double h = info.height;
    const double stoneW = w * rnd.range(0.74, 0.80);
    const double stoneH = h * rnd.range(0.72, 0.78);
    const QRectF box(w * 0.46 - stoneW / 2.0, h * 0.45 - stoneH / 2.0, stoneW, stoneH);
    StoneLook look;
    look.seed = seed;
    look.rune = info.rune;
    look.inverted = info.inverted;
    paintStone(image, box, look);
    return image;
}

}  // namespace

const QImage& runePhotograph(int slot)
{
    static std::array<std::optional<QImage>, kPhotoSlots> photographs;
    static const QImage none;
    if (slot < 0 || slot >= kPhotoSlots) {
        return none;
    }
    const int canonical = canonicalSlot(slot);
    auto& cached = photographs[static_cast<std::size_t>(canonical)];
    if (!cached) {
        cached = paintPhotograph(canonical);
    }
    return *cached;
}

}  // namespace varendil::content
