#pragma once

#include <QString>
#include <array>
#include <optional>

#include "content/runes.h"

namespace varendil {

// Where an outcome's picture shows: a photograph of the main window, or one of
// the two picture windows (the Hagalaz and Sowelo pictures are larger than the
// reading area allows).
enum class PictureWindow { None, Hagalaz, Sowelo };

struct Outcome {
    Rune rune;
    Orientation orientation;
    PictureWindow window;
};

inline constexpr int kOutcomeCount = 40;
inline constexpr int kOutcomeSlotCount = 42;

// The forty outcomes of a draw, in the order of the draw's table: the 24 upright
// runes, then the 16 inverted ones that read differently from their upright side.
// Every table about outcomes is indexed in this order.
inline constexpr std::array<Outcome, kOutcomeCount> kOutcomes = [] {
    using enum Rune;
    constexpr auto U = Orientation::Upright;
    constexpr auto I = Orientation::Inverted;
    constexpr auto N = PictureWindow::None;
    return std::array<Outcome, kOutcomeCount>{{
        {Fehu, U, N},
        {Uruz, U, N},
        {Thurisaz, U, N},
        {Ansuz, U, N},
        {Raidho, U, N},
        {Kenaz, U, N},
        {Gebo, U, N},
        {Wunjo, U, N},
        {Hagalaz, U, PictureWindow::Hagalaz},
        {Nauthiz, U, N},
        {Isa, U, N},
        {Jera, U, N},
        {Eiwaz, U, N},
        {Perthro, U, N},
        {Algiz, U, N},
        {Sowelo, U, PictureWindow::Sowelo},
        {Tiwaz, U, N},
        {Berkana, U, N},
        {Ehwaz, U, N},
        {Mannaz, U, N},
        {Laguz, U, N},
        {Inguz, U, N},
        {Dagaz, U, N},
        {Othila, U, N},
        {Ansuz, I, N},
        {Berkana, I, N},
        {Ehwaz, I, N},
        {Algiz, I, N},
        {Fehu, I, N},
        {Kenaz, I, N},
        {Laguz, I, N},
        {Mannaz, I, N},
        {Nauthiz, I, N},
        {Othila, I, N},
        {Perthro, I, N},
        {Wunjo, I, N},
        {Tiwaz, I, N},
        {Uruz, I, N},
        {Thurisaz, I, N},
        {Raidho, I, N},
    }};
}();

// The outcome each of the 42 stones leads to. Stone k, the main window's
// photograph k and stamp name k all speak of slot k; inverted Ehwaz and inverted
// Ansuz each lie on two stones (slots 29 and 40).
inline constexpr std::array<int, kOutcomeSlotCount> kSlotOutcomes = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 26, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 24, 39,
};

constexpr int outcomeOfSlot(int slot)
{
    return kSlotOutcomes.at(std::size_t(slot));
}

constexpr const Outcome& outcome(int index)
{
    return kOutcomes.at(std::size_t(index));
}

// The first stone of an outcome. Its photograph is the one the outcome shows;
// the second stone of a repeated outcome shares it.
constexpr int photographSlot(int outcomeIndex)
{
    for (int slot = 0; slot < kOutcomeSlotCount; ++slot) {
        if (kSlotOutcomes[std::size_t(slot)] == outcomeIndex) {
            return slot;
        }
    }
    return -1;
}

constexpr int canonicalSlot(int slot)
{
    return photographSlot(outcomeOfSlot(slot));
}

// The stamp file an outcome is saved under: the rune's name, "I" when inverted, ".Vrd".
QString stampName(int outcomeIndex);

// The outcome a bare stamp file name stands for, letter case significant.
std::optional<int> outcomeOfStampName(const QString& bareName);

}  // namespace varendil
