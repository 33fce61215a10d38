#pragma once

#include <QImage>
#include <QRectF>
#include <array>
#include <cstdint>
#include <optional>

#include "content/pictures/canvas.h"
#include "content/runes.h"

// The pebble. Every stone of the program (photographs, cover, backs, icons,
// banner) comes from this one painter, so they all share a light and a look.
namespace varendil::content::painting {

struct StoneMaterial {
    Colour base;
    Colour fleck;
    double fleckAmount;
    double mottle;
    double gloss;
    double roughness;
    double veinChance;
};

const std::array<StoneMaterial, 8>& stoneMaterials();

struct StoneLook {
    std::uint32_t seed = 1;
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

// Paints one pebble whose nominal ellipse is box, lit from the upper left, with
// its shadow, onto image (source-over, so a transparent image keeps clear
// surroundings). With a rune, the rune is carved in the middle; with inverted,
// the whole stone, rune and grain alike, lies turned by 180 degrees under the
// same light.
void paintStone(QImage& image, const QRectF& box, const StoneLook& look);

}  // namespace varendil::content::painting
