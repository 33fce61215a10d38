#pragma once

#include <array>
#include <optional>

#include "content/outcomes.h"
#include "content/runes.h"

namespace varendil {

// A panel value for one language; nullopt leaves the property as it is.
using PanelValue = std::optional<int>;

struct PanelValues {
    PanelValue readingPanelTop, readingPanelHeight, advicePanelTop, advicePanelHeight;
};

// Where the draw puts the two reading panels for one outcome, in each language.
struct ReadingLayoutRow {
    PerLanguage<PanelValues> panels;
};

// One row per outcome, in the outcomes' order.
const std::array<ReadingLayoutRow, kOutcomeCount>& readingLayoutTable();
const ReadingLayoutRow& readingLayout(int outcomeIndex);

}  // namespace varendil
