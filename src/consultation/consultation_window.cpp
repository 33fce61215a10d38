/*
 * Runs the window where the draw happens: the cover at first, then 42 face-down stones scattered
 * at random once the consult or shuffle link is clicked. A stone click turns its slot into a
 * reading in the main window and, through endDraw, gathers the stones and offers the shuffle link.
 * Two timers hand off to each other to blink this window's links and the rows other windows add,
 * and a third shows the hint once. The language links rewrite both windows' captions and drop the
 * reading shown.
 */
#include "consultation/consultation_window.h"

#include "consultation/end_of_draw.h"
#include "consultation/language_captions.h"
#include "consultation/reading_layout.h"
#include "content/captions.h"
#include "content/language.h"
#include "content/pictures.h"
#include "editor/diary_editor.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "platform/label_design.h"
#include "platform/services.h"
#include "stories/stories_window.h"
#include "welcome/welcome_window.h"

namespace varendil {

using namespace platform;

namespace {

const FontSpec kLanguageLinkFont{
    .name = QStringLiteral("MS Sans Serif"), .size = 9.75, .bold = true, .italic = true, .underline = true};
const FontSpec kLinkFont{.name = QStringLiteral("MS Sans Serif"), .size = 12, .bold = true};

// Spanish start-up texts; a language switch replaces all three through writeLanguageCaptions.
const QString kConsultCaption = QStringLiteral(
    "Click aqui para consultar....            Rúnar rádh rett radh..                           ( Runas "
    "susurren el "
    "secreto correcto)");
const QString kShuffleCaption =
    QStringLiteral("Click aqui para mezclar nuevamente....                           Rúnar rádh rett radh..");
const QString kInstructionCaption = QStringLiteral(" CliCK en la runa que ud. desee...");

}  // namespace

ConsultationWindow::ConsultationWindow() : FormOf(QStringLiteral("consultationWindow")) {}

ConsultationWindow& ConsultationWindow::instance()
{
    return forms().defaultInstance<ConsultationWindow>();
}

Form::Design ConsultationWindow::design() const
{
    return Design{10995, 11520, QStringLiteral("Form5"), kSysButtonHighlight, nullptr};
}

void ConsultationWindow::buildControls(ConsultationControls& c, QWidget* w)
{
    // Back to front: stone 1 at the very back, up to stone 41, then stone 0 in
    // front of every other stone.
    for (int k : [] {
             // The loop walks 1 to 41 and then 0, so creation order alone gives the stacking.
             std::array<int, 42> order{};
             for (int i = 0; i < 41; ++i) {
                 order[std::size_t(i)] = i + 1;
             }
             order[41] = 0;
             return order;
         }()) {
        auto* stone = new Image(w);
        // Every stone starts at the corner, 975 by 1020 twips; layOut later passes only a
        // position.
        stone->moveTwips(0, 0, 975, 1020);
        stone->setStretch(true);
        stone->setPicture(&content::stoneBack);
        // k is captured by value, so each stone reports its own slot: the last one created reports
        // 0.
        stone->onClick = [this, k] { onStoneClicked(k); };
        // Stored by slot, not by creation order, so stones[0] is the front stone.
        c.stones[std::size_t(k)] = stone;
    }
    c.consultLink = makeLabel(w, {.name = QStringLiteral("consultLink"),
                                  .place = {3240, 9000, 4575, 975},
                                  .font = kLinkFont,
                                  .caption = kConsultCaption});
    // Consult, shuffle and instruction share one spot near the bottom; the handlers keep exactly
    // one of them visible at a time.
    c.shuffleLink = makeLabel(w, {.name = QStringLiteral("shuffleLink"),
                                  .place = {3360, 9000, 4215, 855},
                                  .font = kLinkFont,
                                  .caption = kShuffleCaption,
                                  .visible = false});
    c.instruction = makeLabel(w, {.name = QStringLiteral("instruction"),
                                  .place = {3360, 9120, 4335, 615},
                                  .font = kLinkFont,
                                  .caption = kInstructionCaption,
                                  .visible = false});
    c.spanishLink = makeLabel(w, {.name = QStringLiteral("spanishLink"),
                                  .place = {4800, 10320, 1095, 255},
                                  .font = kLanguageLinkFont,
                                  .caption = captions::kLinkSpanish.es});
    c.portugueseLink = makeLabel(w, {.name = QStringLiteral("portugueseLink"),
                                     .place = {7320, 10320, 1095, 255},
                                     .font = kLanguageLinkFont,
                                     .caption = captions::kLinkPortugueseWelcome.es});
    c.cover = new Image(w);
    // Shown at start, while onLoad hides every stone; showStonesLaidOut hides it again.
    c.cover->moveTwips(2160, 960, 6570, 7620);
    c.cover->setPicture(&content::coverPicture);

    // The blue tick starts the back timer and the back tick starts the blue one, so labels stay
    // blue for the 300 interval and normal for the 500 one.
    c.hintTimer = std::make_unique<Timer>(*this, 5000, true);
    c.blinkBlueTimer = std::make_unique<Timer>(*this, 500, true);
    c.blinkBackTimer = std::make_unique<Timer>(*this, 300, true);
    c.hintTimer->onTimer = [this] { onHintTimer(); };
    c.blinkBlueTimer->onTimer = [this] { onBlinkBlueTimer(); };
    c.blinkBackTimer->onTimer = [this] { onBlinkBackTimer(); };

    c.consultLink->onClick = [this] { onConsultClicked(); };
    c.shuffleLink->onClick = [this] { onShuffleClicked(); };
    c.consultLink->onMouseMove = [this](const MouseArgs&) { onConsultLinkMouseMove(); };
    c.spanishLink->onClick = [this] { onSpanishClicked(); };
    c.portugueseLink->onClick = [this] { onPortugueseClicked(); };
    // Only the shuffle link turns blue on hover; the window's own mouse move puts every link back
    // to black.
    c.shuffleLink->onMouseMove = [l = c.shuffleLink](const MouseArgs&) { l->setForeColor(kBlue); };
    for (Label* l : {c.spanishLink, c.portugueseLink}) {
        l->onMouseMove = [l](const MouseArgs&) {
            l->setForeColor(kRed);
            l->setFontUnderline(true);
        };
    }
}

void ConsultationWindow::onLoad()
{
    WelcomeWindow::instance().unload();
    randomize();
    // Stones stay hidden and unclickable until the consult link shows them.
    for (Image* stone : c().stones) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    layOut(Area::StartUp);
}

void ConsultationWindow::onMouseMove(const MouseArgs&)
{
    // Moving over the window's background resumes both stories windows and undoes any hover
    // colouring on the four links.
    SpanishStoriesWindow::instance().resumeStories();
    PortugueseStoriesWindow::instance().resumeStories();
    ConsultationControls& k = c();
    for (Label* l : {k.consultLink, k.shuffleLink, k.spanishLink, k.portugueseLink}) {
        l->setForeColor(kBlack);
        l->setFontUnderline(false);
    }
}

void ConsultationWindow::layOut(Area area)
{
    const bool startUp = area == Area::StartUp;
    for (Image* stone : c().stones) {
        // Two draws per stone, left then top, so the stones use rnd in a fixed order.
        const double r1 = rnd();
        const double r2 = rnd();
        // For rnd values from 0 to below 1, start-up lefts fall in 3010 to 8334 and tops in 1385
        // to 7664; consult lefts in 1000 to 7324 and tops in 300 to 6579. For example, r1 = 0.5 at
        // start-up gives floor(2662.5) + 3010 = 5672.
        const int left = startUp ? floorToInt(r1 * 5325) + 3010 : floorToInt(r1 * 6325) + 1000;
        const int top = startUp ? floorToInt(r2 * 6280) + 1385 : floorToInt(r2 * 6280) + 300;
        stone->moveTwips(left, top);
    }
}

void ConsultationWindow::unloadPictureAndStoriesWindows()
{
    HagalazWindow::instance().unload();
    SoweloWindow::instance().unload();
    SpanishStoriesWindow::instance().unload();
    PortugueseStoriesWindow::instance().unload();
}

void ConsultationWindow::showStonesLaidOut()
{
    // The cover goes and every stone is shown and clickable; the positions are whatever the last
    // layOut gave.
    c().cover->setVisible(false);
    for (Image* stone : c().stones) {
        stone->setVisible(true);
        stone->setEnabled(true);
    }
}

void ConsultationWindow::onConsultClicked()
{
    unloadPictureAndStoriesWindows();
    MainWindow::instance().showChartBeforeFirstDraw();
    showStonesLaidOut();
    c().consultLink->setVisible(false);
    c().instruction->setVisible(true);
    // The first draw scatters over the wider consult area; a shuffle uses the start-up one.
    layOut(Area::Consult);
}

void ConsultationWindow::onShuffleClicked()
{
    unloadPictureAndStoriesWindows();
    showStonesLaidOut();
    MainWindow::instance().showChartBeforeNextDraw();
    c().shuffleLink->setVisible(false);
    c().instruction->setVisible(true);
    layOut(Area::StartUp);
}

void ConsultationWindow::onStoneClicked(int slot)
{
    MainWindow& main = MainWindow::instance();
    main.showReadingArea();
    // Between the main window's steps, as the draw always had it: at the first
    // draw this loads the editor, whose load restacks the windows and changes
    // the current directory.
    DiaryEditor::instance().setVisible(false);
    main.offerExit();
    // Gathering hides and disables every stone, so no second stone can be clicked before the next
    // shuffle.
    endDraw();
    // outcomeOfSlot turns the clicked slot into the outcome index used by the layout table and the
    // main window.
    showReading(outcomeOfSlot(slot));
}

void ConsultationWindow::gatherStones()
{
    for (Image* stone : c().stones) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    c().cover->setVisible(true);
}

void ConsultationWindow::offerNextDraw()
{
    ConsultationControls& k = c();
    k.instruction->setVisible(false);
    k.shuffleLink->setVisible(true);
    k.consultLink->setVisible(false);
    // Both blink timers start and the hint timer stops, so after the first draw the hint never
    // comes.
    k.blinkBlueTimer->setEnabled(true);
    k.blinkBackTimer->setEnabled(true);
    k.hintTimer->setEnabled(false);
}

void ConsultationWindow::showReading(int outcomeIndex)
{
    // readingLayout reads with at(), so an index outside the outcome table throws
    // std::out_of_range.
    MainWindow::instance().showDrawnStone(outcomeIndex, readingLayout(outcomeIndex));
}

void ConsultationWindow::onConsultLinkMouseMove()
{
    // Touching the consult link stops the blinking until the first draw.
    c().blinkBlueTimer->setEnabled(false);
    // Only the timers stop; the other blinking rows keep the colour of the last tick.
    c().blinkBackTimer->setEnabled(false);
    c().consultLink->setForeColor(kBlue);
}

void ConsultationWindow::onSpanishClicked()
{
    switchLanguage(Language::Spanish);
}

void ConsultationWindow::onPortugueseClicked()
{
    switchLanguage(Language::Portuguese);
}

void ConsultationWindow::switchLanguage(Language language)
{
    unloadPictureAndStoriesWindows();
    MainWindow& main = MainWindow::instance();
    main.offerDiary();
    // The flag changes before the captions are written, but the captions use the language passed
    // in, not the flag.
    setLanguage(language);
    writeLanguageCaptionSet(consultationCaptionSet(), language);
    // The reading on display is dropped, not translated.
    main.clearReading();
}

void ConsultationWindow::onHintTimer()
{
    MainWindow::instance().showHint();
    // The timer turns itself off after its first tick, so the hint shows once.
    c().hintTimer->setEnabled(false);
}

void ConsultationWindow::cancelHint()
{
    c().hintTimer->setEnabled(false);
}

void ConsultationWindow::setDrawLinksEnabled(bool enabled)
{
    ConsultationControls& k = c();
    // The language links are left out and keep taking clicks.
    k.consultLink->setEnabled(enabled);
    k.shuffleLink->setEnabled(enabled);
    k.instruction->setEnabled(enabled);
}

std::vector<ConsultationWindow::BlinkingLabel>& ConsultationWindow::blinkingLabels()
{
    // Built once, on the first call: this window's two rows, then every row the main window has by
    // then. Rows the main window adds afterwards never reach this list; rows pushed onto this one
    // do.
    static std::vector<BlinkingLabel> rows = [] {
        // Each row looks the window up on every tick instead of holding a pointer to it.
        std::vector<BlinkingLabel> own = {
            [](bool bluePhase) { instance().blinkLink(&ConsultationControls::consultLink, bluePhase); },
            [](bool bluePhase) { instance().blinkLink(&ConsultationControls::shuffleLink, bluePhase); },
        };
        for (BlinkingLabel& row : MainWindow::blinkingLabels()) {
            own.push_back(std::move(row));
        }
        return own;
    }();
    return rows;
}

// The member pointer lets one method blink either link; the label is looked up at each tick, not
// stored.
void ConsultationWindow::blinkLink(Label* ConsultationControls::*link, bool bluePhase)
{
    (c().*link)->setForeColor(bluePhase ? kBlue : kBlack);
}

void ConsultationWindow::blink(bool bluePhase)
{
    // Rows run in list order: consult, shuffle, then those taken from the main window.
    for (const BlinkingLabel& row : blinkingLabels()) {
        row(bluePhase);
    }
}

void ConsultationWindow::onBlinkBlueTimer()
{
    blink(true);
    // Each tick stops its own timer and starts the other, so once either has ticked only one of
    // them runs.
    c().blinkBlueTimer->setEnabled(false);
    c().blinkBackTimer->setEnabled(true);
}

void ConsultationWindow::onBlinkBackTimer()
{
    blink(false);
    c().blinkBackTimer->setEnabled(false);
    c().blinkBlueTimer->setEnabled(true);
}

void ConsultationWindow::closedByDesktop()
{
    // Closed from the desktop, the consultation window leaves the program as the
    // main window's exit label does: its blink would otherwise load the main
    // window again, hidden, with no window left to end the program from.
    MainWindow::instance().onExitClicked();
}

}  // namespace varendil
