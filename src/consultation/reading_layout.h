#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/runes.h"
#include "main_window/picture_windows.h"

namespace varendil {

// A panel value for one language; nullopt leaves the property as it is.
using PanelValue = std::optional<int>;

struct PanelValues {
    PanelValue label26Top, label26Height, label25Top, label25Height;
};

struct ReadingLayoutRow {
    Rune rune;
    Orientation orientation;
    std::string_view procedure;
    int photograph;  // Form1.Image1 index, when window is None
    PictureWindow window;
    PanelValues spanish;
    PanelValues portuguese;
};

// One row per outcome, in the order of the draw's table.
const std::array<ReadingLayoutRow, 40>& readingLayoutTable();

// The row an outcome slot (a stone) leads to: slots 29 and 40 share the rows of 26 and 24.
const ReadingLayoutRow& readingForSlot(int slot);

}  // namespace varendil
