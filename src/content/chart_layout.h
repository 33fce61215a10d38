#pragma once

#include <array>

#include "content/runes.h"

namespace varendil::content {

// Where each rune's cell lies on the chart, in twips inside it: the hot spot
// that covers it, and the cell the chart picture draws the rune in.
struct ChartCell {
    int left;
    int top;
    int width;
    int height;
};

// In rune order; Tiwaz's cell begins 120 twips left of the chart.
inline constexpr std::array<ChartCell, kRuneCount> kChartCells = {{
    {120, 960, 735, 1215},   {840, 840, 855, 1215},   {1680, 840, 735, 1215},  {2520, 840, 615, 1215},
    {3360, 960, 615, 1095},  {4200, 840, 615, 1215},  {5040, 840, 735, 1215},  {5880, 960, 735, 1095},
    {120, 2160, 615, 1095},  {960, 2160, 615, 1215},  {1800, 2160, 615, 1215}, {2520, 2160, 615, 1095},
    {3240, 2160, 735, 1215}, {4080, 2160, 735, 1095}, {5040, 2160, 615, 1215}, {5880, 2160, 735, 1215},
    {-120, 3480, 975, 1095}, {960, 3480, 615, 1215},  {1800, 3480, 615, 1215}, {2640, 3480, 495, 1095},
    {3360, 3480, 615, 1095}, {4200, 3480, 615, 1095}, {5040, 3480, 735, 1095}, {6000, 3480, 615, 1215},
}};

}  // namespace varendil::content
