#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "content/outcomes.h"
#include "content/runes.h"

namespace varendil {

// Where a panel of the view takes its text from: the outcome's reading, the
// view's own wording, nothing, or the reading's first part only.
enum class ViewText { Reading, Own, None, ReadingFirstPart };

// The two panels of a view.
enum class ViewPanel { Reading, Advice };

struct RuneViewLanguage {
    std::optional<int> photographHeight;  // nullopt: the photograph keeps its box
    int readingPanelTop, readingPanelHeight, advicePanelTop, advicePanelHeight;
    ViewText readingPanel, advicePanel;
};

// How a view shows one outcome, in each language.
struct RuneViewRow {
    PerLanguage<RuneViewLanguage> values;
};

// One row per outcome, in the outcomes' order.
const std::array<RuneViewRow, kOutcomeCount>& runeViewTable();

// The text parts of one panel (reading or advice) of an outcome's view in a language.
QStringList runeViewParts(int outcomeIndex, Language language, ViewPanel panel);

}  // namespace varendil
