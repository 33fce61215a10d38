/*
 * Checks the outcome and slot tables at compile time, and maps outcomes to and from the names of
 * their stamp files.
 */
#include "content/outcomes.h"

#include "content/text_data.h"

namespace varendil {

namespace {

constexpr bool everyOutcomeHasAStone()
{
    for (int k = 0; k < kOutcomeCount; ++k) {
        if (photographSlot(k) < 0) {
            return false;
        }
    }
    return true;
}
static_assert(everyOutcomeHasAStone());
// Slots 29 and 40 are the second stones of inverted Ehwaz and inverted Ansuz, whose photographs
// are those of slots 26 and 24.
static_assert(canonicalSlot(29) == 26 && canonicalSlot(40) == 24);

}  // namespace

QString stampName(int outcomeIndex)
{
    const Outcome& o = outcome(outcomeIndex);
    return content::runeQName(o.rune) +
           (o.orientation == Orientation::Inverted ? QStringLiteral("I.Vrd") : QStringLiteral(".Vrd"));
}

std::optional<int> outcomeOfStampName(const QString& bareName)
{
    for (int k = 0; k < kOutcomeCount; ++k) {
        if (bareName == stampName(k)) {
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace varendil
