/*
 * Maps each of the 42 stone slots to a rune and an orientation, building the table once on the
 * first call. Slots below kRuneCount hold the runes upright in Rune order; the slots from
 * kRuneCount on hold the inverted runes in the order listed.
 */
#include "consultation/outcome_slots.h"

namespace varendil {

const OutcomeSlot& outcomeSlot(int slot)
{
    static const std::array<OutcomeSlot, kOutcomeSlotCount> slots = [] {
        std::array<OutcomeSlot, kOutcomeSlotCount> table{};
        for (int k = 0; k < kRuneCount; ++k) {
            table[std::size_t(k)] = {Rune(k), Orientation::Upright};
        }
        // Ehwaz and Ansuz inverted each lie on two stones.
        constexpr std::array<Rune, 18> inverted = {
            Rune::Ansuz, Rune::Berkana, Rune::Ehwaz,  Rune::Algiz,    Rune::Fehu,   Rune::Ehwaz,
            Rune::Kenaz, Rune::Laguz,   Rune::Mannaz, Rune::Nauthiz,  Rune::Othila, Rune::Perthro,
            Rune::Wunjo, Rune::Tiwaz,   Rune::Uruz,   Rune::Thurisaz, Rune::Ansuz,  Rune::Raidho,
        };
        for (std::size_t i = 0; i < inverted.size(); ++i) {
            // Slot kRuneCount + i takes entry i, so slot kRuneCount is Ansuz inverted.
            table[kRuneCount + i] = {inverted[i], Orientation::Inverted};
        }
        return table;
    }();
    // at() throws std::out_of_range for a slot outside 0 to 41.
    return slots.at(std::size_t(slot));
}

}  // namespace varendil
