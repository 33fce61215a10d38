/*
 * Sets the visibility, position and captions of the main window's controls for each stage of a
 * consultation, always reaching them through c(). The methods only write control state, so the
 * screen depends on the order the caller runs them in. showDrawnStone shows the stone either in a
 * separate picture window or in one of the in-window photographs, chosen by the outcome's window.
 * It then lays out both panels from the row for the current language, leaving any value the row
 * omits as the panel already had it.
 */
#include "consultation/reading_layout.h"
#include "content/captions.h"
#include "content/language.h"
#include "content/readings.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"

// The main window's side of a consultation: the chart before a draw, the
// reading area, the drawn stone, and the hint the consultation window's timer
// brings.

namespace varendil {

using namespace platform;

// Hides every in-window photograph so no stone from an earlier reading stays on the chart, and,
// unlike the later-draw variant, leaves the reading panel visible.
void MainWindow::showChartBeforeFirstDraw()
{
    MainWindowControls& k = c();
    k.hintPanel->setVisible(true);
    k.exitCommand->setVisible(true);
    k.chart->setVisible(true);
    k.banner->setVisible(true);
    for (Image* photograph : k.photographs) {
        photograph->setVisible(false);
    }
    k.advicePanel->setVisible(false);
    k.readingPanel->setVisible(true);
}

// Unlike the first-draw variant, this hides the reading panel and the save, more and less links,
// and brings back the draw hint and the open and diary commands.
void MainWindow::showChartBeforeNextDraw()
{
    // The banner and the exit command stay as they are.
    MainWindowControls& k = c();
    k.chart->setVisible(true);
    for (Image* photograph : k.photographs) {
        photograph->setVisible(false);
    }
    k.readingPanel->setVisible(false);
    k.drawHint->setVisible(true);
    k.advicePanel->setVisible(false);
    k.openCommand->setVisible(true);
    k.hintPanel->setVisible(true);
    k.diaryCommand->setVisible(true);
    k.saveCommand->setVisible(false);
    k.moreCommand->setVisible(false);
    k.lessCommand->setVisible(false);
}

// The window is shown first, then the reading panel gets a fixed top, left and height;
// showDrawnStone only overrides those values its layout row provides.
void MainWindow::showReadingArea()
{
    show();
    MainWindowControls& k = c();
    k.readingPanel->setTop(3100);
    k.readingPanel->setLeft(0);
    k.readingPanel->setHeight(1200);
    k.chart->setVisible(false);
    k.readingPanel->setVisible(true);
    k.saveCommand->setVisible(true);
}

void MainWindow::prepareForReading()
{
    MainWindowControls& k = c();
    k.advicePanel->setVisible(false);
    // showDrawnStone writes the advice caption only when the reading has advice parts, so emptying
    // it here keeps an earlier advice from showing under a reading that has none.
    k.advicePanel->setCaption(QString());
    k.hintPanel->setVisible(false);
    k.drawHint->setVisible(false);
    k.openCommand->setVisible(true);
    k.diaryCommand->setVisible(true);
    k.moreCommand->setVisible(true);
    k.banner->setVisible(false);
}

void MainWindow::showDrawnStone(int outcomeIndex, const ReadingLayoutRow& layout)
{
    const Outcome& shown = outcome(outcomeIndex);
    // pictureWindowFor yields nullptr for an outcome shown as an in-window photograph, which sends
    // control to the photograph branch.
    if (PictureWindowForm* window = pictureWindowFor(shown.window)) {
        window->moveTwips(0, 0);
        window->setZOrder(Stacking::Front);
        // Sowelo's window is also made visible before it is shown; the same either way.
        if (shown.window == PictureWindow::Sowelo) {
            window->setVisible(true);
        }
        window->show();
    } else {
        // photographSlot gives the index into photographs; it must fall within that array.
        c().photographs[std::size_t(photographSlot(outcomeIndex))]->setVisible(true);
    }
    const Language language = currentLanguage();
    const PanelValues& values = layout.panels[language];
    Label* upper = c().readingPanel;
    Label* lower = c().advicePanel;
    // Each layout value is optional: one left empty keeps the panel's current top or height, for
    // example what showReadingArea set.
    if (values.readingPanelTop) {
        upper->setTop(*values.readingPanelTop);
    }
    if (values.readingPanelHeight) {
        upper->setHeight(*values.readingPanelHeight);
    }
    if (values.advicePanelTop) {
        lower->setTop(*values.advicePanelTop);
    }
    if (values.advicePanelHeight) {
        lower->setHeight(*values.advicePanelHeight);
    }
    // Each text is stored as a list of parts that are joined with newlines, so each part starts
    // its own line in the label.
    const content::ReadingText& text = content::readingText(shown.rune, shown.orientation, language);
    upper->setCaption(text.readingPanel.join(QLatin1Char('\n')));
    if (!text.advicePanel.isEmpty()) {
        lower->setCaption(text.advicePanel.join(QLatin1Char('\n')));
    }
}

void MainWindow::clearReading()
{
    MainWindowControls& k = c();
    for (Image* photograph : k.photographs) {
        photograph->setVisible(false);
    }
    k.readingPanel->setVisible(false);
    k.advicePanel->setVisible(false);
    // The draw hint is moved back to a fixed top before it is shown again.
    k.drawHint->setTop(6840);
    k.moreCommand->setVisible(false);
    k.lessCommand->setVisible(false);
    k.drawHint->setVisible(true);
    k.hintPanel->setVisible(true);
    k.saveCommand->setVisible(false);
}

void MainWindow::showHint()
{
    MainWindowControls& k = c();
    k.banner->setVisible(false);
    k.hintPanel->setVisible(true);
    // Both captions are looked up by the current language on each call, so a language change shows
    // up at the next hint.
    k.hintPanel->setCaption(captions::kHint[currentLanguage()]);
    k.drawHint->setCaption(captions::kDrawLineHint[currentLanguage()]);
}

std::vector<std::function<void(bool bluePhase)>> MainWindow::blinkingLabels()
{
    // Each callback goes through instance(), so the blinking always acts on the main window
    // singleton, never on a stamp view.
    return {
        [](bool bluePhase) { instance().blinkLabel(&MainWindowControls::moreCommand, bluePhase); },
        [](bool bluePhase) { instance().blinkLabel(&MainWindowControls::lessCommand, bluePhase); },
    };
}

// The pointer to member picks which label of the controls is recoloured, e.g. passing moreCommand
// with bluePhase false turns the "more" link red.
void MainWindow::blinkLabel(Label* MainWindowControls::*label, bool bluePhase)
{
    // Red, not black, is the normal colour of the "more" and "less" links.
    (c().*label)->setForeColor(bluePhase ? kBlue : kRed);
}

}  // namespace varendil
