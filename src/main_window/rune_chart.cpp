#include "content/chart_texts.h"
#include "content/language.h"
#include "main_window/main_window.h"

namespace varendil {

namespace {

QString chartCaption(Rune rune, content::ChartEvent event)
{
    return content::chartText(rune, currentLanguage(), event).join(QLatin1Char('\n'));
}

}  // namespace

// Every hot-spot event empties the panel first, so a text is always written whole
// and in one go, the press text and the click text alike.
void MainWindow::showRuneMeaning(Rune rune)
{
    clearPanelsForChart();
    c().advicePanel->setCaption(chartCaption(rune, content::ChartEvent::Click));
}

void MainWindow::showRuneNames(Rune rune)
{
    clearPanelsForChart();
    c().advicePanel->setCaption(chartCaption(rune, content::ChartEvent::MouseDown));
}

void MainWindow::wireHotSpots(MainWindowControls& c)
{
    // Only Click and MouseDown: the hot spots still take moves and releases, so a
    // move over the chart resets no command label. The press ignores which button.
    for (int n = 0; n < kRuneCount; ++n) {
        Label* spot = c.hotSpot[std::size_t(n)];
        const Rune rune = Rune(n);
        spot->onClick = [this, rune] { showRuneMeaning(rune); };
        spot->onMouseDown = [this, rune](const MouseArgs&) { showRuneNames(rune); };
    }
}

void MainWindow::setRuneTooltips(Language language)
{
    const std::array<QString, kRuneCount>& column = content::runeTooltips(language);
    MainWindowControls& k = c();
    for (std::size_t n = 0; n < column.size(); ++n) {
        k.hotSpot[n]->setToolTip(column[n]);
    }
}

}  // namespace varendil
