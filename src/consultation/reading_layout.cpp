#include "consultation/reading_layout.h"

namespace varendil {

namespace {

constexpr PanelValue _ = std::nullopt;

// The reading panel's top and height, the advice panel's top and height; Spanish then Portuguese.
// clang-format off
constexpr std::array<ReadingLayoutRow, kOutcomeCount> kRows = {{
    {{{_, _, 7700, _}, {_, _, 7500, _}}},  // Fehu
    {{{_, _, 5200, 6300}, {_, _, 5200, 6300}}},  // Uruz
    {{{3000, _, 7800, _}, {3000, _, 7800, _}}},  // Thurisaz
    {{{_, 900, 7400, 2815}, {_, 1200, 7400, 2815}}},  // Ansuz
    {{{_, _, 7600, 5700}, {_, _, 7100, 5700}}},  // Raidho
    {{{3500, _, _, _}, {3500, _, 8000, _}}},  // Kenaz
    {{{2400, _, 6100, _}, {2400, _, 7000, _}}},  // Gebo
    {{{3800, _, 8300, _}, {3800, _, 8300, _}}},  // Wunjo
    {{{400, 1500, 4000, 5700}, {400, 1500, 5200, 5700}}},  // Hagalaz
    {{{_, 1250, 5500, 5400}, {_, 1250, 5750, 5400}}},  // Nauthiz
    {{{2900, _, 6500, 5800}, {2900, _, 6500, 5800}}},  // Isa
    {{{4100, _, _, _}, {4100, _, 8400, _}}},  // Jera
    {{{_, _, 6700, 5700}, {_, _, 6700, 5700}}},  // Eiwaz
    {{{_, _, 6700, 3000}, {_, _, 6700, 3000}}},  // Perthro
    {{{4100, _, 8700, _}, {4100, _, 7300, 4000}}},  // Algiz
    {{{800, _, 5000, 5800}, {800, _, 4500, 5800}}},  // Sowelo
    {{{_, _, 5800, 7000}, {_, _, 7000, _}}},  // Tiwaz
    {{{3500, _, 8000, _}, {3500, _, 6800, 5000}}},  // Berkana
    {{{3300, _, 7800, _}, {_, _, 7800, _}}},  // Ehwaz
    {{{3950, _, _, _}, {3950, _, _, _}}},  // Mannaz
    {{{3600, _, 7000, _}, {3600, _, 7300, _}}},  // Laguz
    {{{_, 1150, 7000, 6300}, {_, 1150, 7000, 6300}}},  // Inguz
    {{{3600, _, 7800, _}, {3300, _, 7400, 5800}}},  // Dagaz
    {{{_, _, 7000, _}, {_, _, 7000, _}}},  // Othila
    {{{3600, 950, 7800, _}, {3600, 950, 8000, _}}},  // Ansuz inverted
    {{{3200, _, 7400, _}, {3200, _, 7700, _}}},  // Berkana inverted
    {{{3100, _, 6600, _}, {3100, _, 6600, _}}},  // Ehwaz inverted
    {{{3600, _, 7400, _}, {3600, _, 7600, _}}},  // Algiz inverted
    {{{_, _, 7700, _}, {_, _, 7000, _}}},  // Fehu inverted
    {{{3200, _, 7400, _}, {3200, _, 7700, _}}},  // Kenaz inverted
    {{{3500, _, 6800, _}, {3500, _, 6600, _}}},  // Laguz inverted
    {{{3200, _, 6200, _}, {3200, _, 6200, _}}},  // Mannaz inverted
    {{{3000, _, 7800, _}, {3000, _, 5800, 5400}}},  // Nauthiz inverted
    {{{3200, 1150, 7400, _}, {3200, 1150, 7700, _}}},  // Othila inverted
    {{{_, _, 6000, 3000}, {_, _, 6000, 3000}}},  // Perthro inverted
    {{{3100, _, 7000, _}, {3100, _, 7300, _}}},  // Wunjo inverted
    {{{3000, _, 7500, _}, {3000, _, 7500, _}}},  // Tiwaz inverted
    {{{3200, _, 8000, _}, {3200, _, 8000, _}}},  // Uruz inverted
    {{{3000, _, 6300, 5800}, {3000, _, 6000, 5800}}},  // Thurisaz inverted
    {{{3200, _, 7600, _}, {3200, _, 7800, _}}},  // Raidho inverted
}};
// clang-format on

}  // namespace

const std::array<ReadingLayoutRow, kOutcomeCount>& readingLayoutTable()
{
    return kRows;
}

const ReadingLayoutRow& readingLayout(int outcomeIndex)
{
    return kRows.at(std::size_t(outcomeIndex));
}

}  // namespace varendil
