#pragma once

#include <array>

#include "content/runes.h"

namespace varendil {

// Stone k, photograph k and stamp name k all speak of slot k.
struct OutcomeSlot {
    Rune rune;
    Orientation orientation;
};

inline constexpr int kOutcomeSlotCount = 42;

const OutcomeSlot& outcomeSlot(int slot);

}  // namespace varendil
