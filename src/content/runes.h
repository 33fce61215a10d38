#pragma once

#include <array>
#include <string_view>

namespace varendil {

// The elder futhark in its traditional order; the order is the index of a
// rune everywhere (hot spots, stamp names, photographs of upright outcomes).
enum class Rune : int {
    Fehu,
    Uruz,
    Thurisaz,
    Ansuz,
    Raidho,
    Kenaz,
    Gebo,
    Wunjo,
    Hagalaz,
    Nauthiz,
    Isa,
    Jera,
    Eiwaz,
    Perthro,
    Algiz,
    Sowelo,
    Tiwaz,
    Berkana,
    Ehwaz,
    Mannaz,
    Laguz,
    Inguz,
    Dagaz,
    Othila,
};

inline constexpr int kRuneCount = 24;

enum class Orientation : int { Upright, Inverted };

enum class Language : int { Spanish, Portuguese };

// A value that exists in both languages: one text, picture or table per language.
template <class T>
struct PerLanguage {
    T es;
    T pt;
    const T& operator[](Language language) const { return language == Language::Spanish ? es : pt; }
    T& operator[](Language language) { return language == Language::Spanish ? es : pt; }
};

inline constexpr std::array<std::string_view, kRuneCount> kRuneNames = {
    "Fehu",    "Uruz",    "Thurisaz", "Ansuz",  "Raidho", "Kenaz",   "Gebo",  "Wunjo",
    "Hagalaz", "Nauthiz", "Isa",      "Jera",   "Eiwaz",  "Perthro", "Algiz", "Sowelo",
    "Tiwaz",   "Berkana", "Ehwaz",    "Mannaz", "Laguz",  "Inguz",   "Dagaz", "Othila",
};

constexpr std::string_view runeName(Rune rune)
{
    return kRuneNames[static_cast<int>(rune)];
}

// Gebo, Hagalaz, Isa, Jera, Eiwaz, Sowelo, Inguz and Dagaz read the same either way up.
constexpr bool hasInvertedPosition(Rune rune)
{
    switch (rune) {
        case Rune::Gebo:
        case Rune::Hagalaz:
        case Rune::Isa:
        case Rune::Jera:
        case Rune::Eiwaz:
        case Rune::Sowelo:
        case Rune::Inguz:
        case Rune::Dagaz:
            return false;
        default:
            return true;
    }
}

}  // namespace varendil
