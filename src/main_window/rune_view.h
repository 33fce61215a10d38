#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>

#include "consultation/reading_layout.h"
#include "content/runes.h"

namespace varendil {

// Where a panel of the view takes its text from: the outcome's reading, the
// view's own wording, nothing, or the reading's first part only.
enum class ViewText { Reading, Own, None, ReadingFirstPart };

struct RuneViewLanguage {
    std::optional<int> photographHeight;  // nullopt: the photograph keeps its box
    int label26Top, label26Height, label25Top, label25Height;
    ViewText label26, label25;
};

struct RuneViewRow {
    std::string_view key;  // the stamp file's bare name
    Rune rune;
    Orientation orientation;
    int photograph;  // the view's Image1 index, when window is None
    PictureWindow window;
    RuneViewLanguage spanish;
    RuneViewLanguage portuguese;
};

// One row per outcome, keyed by the names the stamp file gets.
const std::array<RuneViewRow, 40>& runeViewTable();

// The row of a bare file name, letter case significant; none for any other name.
const RuneViewRow* findRuneView(const QString& bareName);

// The text parts of one panel (26 or 25) of a row in a language.
QStringList runeViewParts(const RuneViewRow& row, Language language, int panel);

}  // namespace varendil
