/*
 * Paints the photograph of each outcome slot: a linen backdrop lit by a soft lamp with a faint
 * weave, then the rune's stone placed a little left of and above centre. The rune alone sets the
 * image size and every seed, so an outcome's upright and inverted photographs differ only in the
 * stone's half-turn. Photographs are painted on first request and kept per canonical slot, so
 * slots sharing a canonical slot share one image.
 */
#include "content/pictures/painted.h"

#include <cmath>

#include "content/outcomes.h"
#include "content/pictures/stone.h"

// The photographs of the outcomes: each rune's stone on a studio backdrop.
namespace varendil::content::painting {

namespace {

// A photograph's size in pixels is the rune's; both sides of a rune share it.
constexpr std::array<std::array<int, 2>, kRuneCount> kPhotoSizes = {{
    {226, 192}, {212, 205}, {218, 201}, {231, 217}, {211, 207}, {216, 203}, {255, 230}, {214, 201},
    {253, 235}, {215, 208}, {215, 206}, {212, 203}, {247, 227}, {220, 210}, {267, 238}, {222, 207},
    {214, 203}, {217, 202}, {233, 211}, {215, 204}, {215, 199}, {257, 228}, {237, 205}, {223, 205},
}};

// A soft studio backdrop: warm linen, lighter where the lamp falls.
void paintBackdrop(QImage& image, std::uint32_t seed)
{
    // The backdrop gets its own mix of the seed, distinct from the one paintPhotograph uses to
    // size the stone.
    Random rnd(seed * 747796405U + 99U);
    // One value warms the cloth: it raises red and lowers blue by the same amount, up to 0.02.
    const double warm = rnd.range(-0.02, 0.02);
    const Colour centre{0.94 + warm, 0.91, 0.86 - warm};
    const Colour edge{0.76 + warm, 0.71, 0.65 - warm};
    const int w = image.width();
    const int h = image.height();
    const double lampX = w * rnd.range(0.36, 0.46);
    const double lampY = h * rnd.range(0.30, 0.40);
    // The lamp's reach is 0.62 of the diagonal; for 226 x 192 that is about 296.5 x 0.62, roughly
    // 184 px.
    const double reach = std::hypot(w, h) * 0.62;
    const SmoothField light(w, h, 4, [&](double x, double y) {
        const double falloff = smoothStep(0.0, 1.0, std::hypot(x - lampX, y - lampY) / reach);
        const double cloth = fractalNoise(x / 38.0, y / 38.0, seed + 500U, 3);
        // Distance from the lamp gives the falloff toward the edge colour, and cloth noise centred
        // on 0.5 breaks it up by a quarter of its swing.
        return falloff - 0.25 * (cloth - 0.5);
    });
    const std::vector<double> weaveX = weaveTable(w, 1.9);
    const std::vector<double> weaveY = weaveTable(h, 1.9);
    const PixelRows rows(image);
    parallelFor(0, h, 16, [&](int y) {
        QRgb* line = rows[y];
        for (int x = 0; x < w; ++x) {
            // Light near 0 gives the centre colour, near 1 the edge colour.
            const Colour c = mix(centre, edge, light.at(x, y));
            // The weave changes brightness by at most about 0.6 percent, enough for texture
            // without visible banding.
            const double weave =
                0.006 * weaveX[static_cast<std::size_t>(x)] * weaveY[static_cast<std::size_t>(y)];
            line[x] = opaque(scaled(c, 1.0 + weave));
        }
    });
}

QImage paintPhotograph(int slot)
{
    const Outcome& shown = outcome(outcomeOfSlot(slot));
    // The size comes from the rune, not the slot, so both orientations of a rune get the same
    // pixel size.
    const auto& size = kPhotoSizes[static_cast<std::size_t>(shown.rune)];
    // An inverted outcome is the upright stone of the same rune turned upside down,
    // photographed under the same lamp.
    const auto seed = static_cast<std::uint32_t>(shown.rune) + 1U;
    QImage image(size[0], size[1], QImage::Format_ARGB32_Premultiplied);
    paintBackdrop(image, seed);
    Random rnd(seed * 40503U + 7U);
    const double w = size[0];
    const double h = size[1];
    const double stoneW = w * rnd.range(0.74, 0.80);
    const double stoneH = h * rnd.range(0.72, 0.78);
    // The stone fills 74 to 80 percent of the width and 72 to 78 percent of the height, centred at
    // 46 percent across and 45 percent down.
    const QRectF box(w * 0.46 - stoneW / 2.0, h * 0.45 - stoneH / 2.0, stoneW, stoneH);
    StoneLook look;
    look.seed = seed;
    look.rune = shown.rune;
    // Only this flag separates the inverted photograph; paintStone adds a half-turn to the tilt
    // for it.
    look.inverted = shown.orientation == Orientation::Inverted;
    paintStone(image, box, look);
    return image;
}

}  // namespace

const QImage& runePhotograph(int slot)
{
    // One lazily filled entry per slot; only canonical entries are ever filled.
    static std::array<std::optional<QImage>, kOutcomeSlotCount> photographs;
    static const QImage none;
    if (slot < 0 || slot >= kOutcomeSlotCount) {
        // Out-of-range slots get an empty image rather than an error.
        return none;
    }
    // Mapping to the canonical slot lets equivalent slots reuse one painted image.
    const int canonical = canonicalSlot(slot);
    auto& cached = photographs[static_cast<std::size_t>(canonical)];
    if (!cached) {
        cached = paintPhotograph(canonical);
    }
    return *cached;
}

}  // namespace varendil::content::painting
