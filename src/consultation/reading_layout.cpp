#include "consultation/reading_layout.h"

#include <stdexcept>

#include "consultation/outcome_slots.h"

namespace varendil {

namespace {

constexpr PanelValue _ = std::nullopt;
using R = Rune;
constexpr Orientation U = Orientation::Upright;
constexpr Orientation I = Orientation::Inverted;
constexpr PictureWindow N = PictureWindow::None;

// Label26 Top, Label26 Height, Label25 Top, Label25 Height; Spanish then Portuguese.
constexpr std::array<ReadingLayoutRow, 40> kRows = {{
    {R::Fehu, U, "MostrarFehu", 0, N, {_, _, 7700, _}, {_, _, 7500, _}},
    {R::Uruz, U, "MostrarUruz", 1, N, {_, _, 5200, 6300}, {_, _, 5200, 6300}},
    {R::Thurisaz, U, "MostrarThurisaz", 2, N, {3000, _, 7800, _}, {3000, _, 7800, _}},
    {R::Ansuz, U, "MostrarAnsuz", 3, N, {_, 900, 7400, 2815}, {_, 1200, 7400, 2815}},
    {R::Raidho, U, "MostrarRaidho", 4, N, {_, _, 7600, 5700}, {_, _, 7100, 5700}},
    {R::Kenaz, U, "MostrarKenaz", 5, N, {3500, _, _, _}, {3500, _, 8000, _}},
    {R::Gebo, U, "MostrarGebo", 6, N, {2400, _, 6100, _}, {2400, _, 7000, _}},
    {R::Wunjo, U, "MostrarWunjo", 7, N, {3800, _, 8300, _}, {3800, _, 8300, _}},
    {R::Hagalaz,
     U,
     "MostrarHagalaz",
     8,
     PictureWindow::Form6,
     {400, 1500, 4000, 5700},
     {400, 1500, 5200, 5700}},
    {R::Nauthiz, U, "MostrarNauthiz", 9, N, {_, 1250, 5500, 5400}, {_, 1250, 5750, 5400}},
    {R::Isa, U, "MostrarIsa", 10, N, {2900, _, 6500, 5800}, {2900, _, 6500, 5800}},
    {R::Jera, U, "MostrarJera", 11, N, {4100, _, _, _}, {4100, _, 8400, _}},
    {R::Eiwaz, U, "MostrarEiwaz", 12, N, {_, _, 6700, 5700}, {_, _, 6700, 5700}},
    {R::Perthro, U, "MostrarPerthro", 13, N, {_, _, 6700, 3000}, {_, _, 6700, 3000}},
    {R::Algiz, U, "MostrarAlgiz", 14, N, {4100, _, 8700, _}, {4100, _, 7300, 4000}},
    {R::Sowelo, U, "MostrarSowelo", 15, PictureWindow::Form7, {800, _, 5000, 5800}, {800, _, 4500, 5800}},
    {R::Tiwaz, U, "MostrarTiwaz", 16, N, {_, _, 5800, 7000}, {_, _, 7000, _}},
    {R::Berkana, U, "MostrarBerkana", 17, N, {3500, _, 8000, _}, {3500, _, 6800, 5000}},
    {R::Ehwaz, U, "MostrarEhwaz", 18, N, {3300, _, 7800, _}, {_, _, 7800, _}},
    {R::Mannaz, U, "MostrarMannaz", 19, N, {3950, _, _, _}, {3950, _, _, _}},
    {R::Laguz, U, "MostrarLaguz", 20, N, {3600, _, 7000, _}, {3600, _, 7300, _}},
    {R::Inguz, U, "MostrarInguz", 21, N, {_, 1150, 7000, 6300}, {_, 1150, 7000, 6300}},
    {R::Dagaz, U, "MostrarDagaz", 22, N, {3600, _, 7800, _}, {3300, _, 7400, 5800}},
    {R::Othila, U, "MostrarOthila", 23, N, {_, _, 7000, _}, {_, _, 7000, _}},
    {R::Ansuz, I, "MostrarAnsuzInvertida", 24, N, {3600, 950, 7800, _}, {3600, 950, 8000, _}},
    {R::Berkana, I, "MostrarBerkanaInvertida", 25, N, {3200, _, 7400, _}, {3200, _, 7700, _}},
    {R::Ehwaz, I, "MostrarEhwazInvertida", 26, N, {3100, _, 6600, _}, {3100, _, 6600, _}},
    {R::Algiz, I, "MostrarAlgizInvertida", 27, N, {3600, _, 7400, _}, {3600, _, 7600, _}},
    {R::Fehu, I, "MostrarFehuInvertida", 28, N, {_, _, 7700, _}, {_, _, 7000, _}},
    {R::Kenaz, I, "MostrarKenazInvertida", 30, N, {3200, _, 7400, _}, {3200, _, 7700, _}},
    {R::Laguz, I, "MostrarLaguzInvertida", 31, N, {3500, _, 6800, _}, {3500, _, 6600, _}},
    {R::Mannaz, I, "MostrarMannazInvertida", 32, N, {3200, _, 6200, _}, {3200, _, 6200, _}},
    {R::Nauthiz, I, "MostrarNauthizInvertida", 33, N, {3000, _, 7800, _}, {3000, _, 5800, 5400}},
    {R::Othila, I, "MostrarOthilaInvertida", 34, N, {3200, 1150, 7400, _}, {3200, 1150, 7700, _}},
    {R::Perthro, I, "MostrarPerthroInvertida", 35, N, {_, _, 6000, 3000}, {_, _, 6000, 3000}},
    {R::Wunjo, I, "MostrarWunjoInvertida", 36, N, {3100, _, 7000, _}, {3100, _, 7300, _}},
    {R::Tiwaz, I, "MostrarTiwazInvertida", 37, N, {3000, _, 7500, _}, {3000, _, 7500, _}},
    {R::Uruz, I, "MostrarUruzInvertida", 38, N, {3200, _, 8000, _}, {3200, _, 8000, _}},
    {R::Thurisaz, I, "MostrarThurisazInvertida", 39, N, {3000, _, 6300, 5800}, {3000, _, 6000, 5800}},
    {R::Raidho, I, "MostrarRaidhoInvertida", 41, N, {3200, _, 7600, _}, {3200, _, 7800, _}},
}};

}  // namespace

const std::array<ReadingLayoutRow, 40>& readingLayoutTable()
{
    return kRows;
}

const ReadingLayoutRow& readingForSlot(int slot)
{
    const OutcomeSlot& outcome = outcomeSlot(slot);
    for (const ReadingLayoutRow& row : kRows) {
        if (row.rune == outcome.rune && row.orientation == outcome.orientation) {
            return row;
        }
    }
    throw std::out_of_range("no reading for slot");
}

}  // namespace varendil
