/*
 * Tests the consultation window together with the main window it drives. Consulting lays out 42
 * stones using numbers from the fake random source, drawing one stone shows its reading in the
 * main window, and the shuffle link lays the stones out again. Each test starts with the program
 * entered and acts only through clicks. It then checks visibility, twip positions, captions,
 * timers and the working folder. Two parameterised suites check the draw: one compares every slot
 * in both languages with the readings table, and the other pins a few rows as literals, so an
 * error in the table itself cannot pass.
 */
#include <QDir>

#include "consultation/consultation_window.h"
#include "consultation/reading_layout.h"
#include "content/language.h"
#include "content/outcomes.h"
#include "content/readings.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"

namespace varendil::testing {
namespace {

using namespace platform;

class ConsultationTest : public ProgramTest {
protected:
    // The base setup runs first, so the program is entered with the fixture's fakes already in
    // place. The first test expects the window in its offered state at this point: cover shown, no
    // stones, only the consult link.
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
    }
    ConsultationWindow& consultation() { return ConsultationWindow::instance(); }
    MainWindow& main() { return MainWindow::instance(); }
    // Both helpers click the link's centre in the consultation window rather than calling the
    // window directly, so they go through the same hit testing a user's click would.
    void consult() { click(consultation().window(), centreOf(consultation().c().consultLink)); }
    void shuffle() { click(consultation().window(), centreOf(consultation().c().shuffleLink)); }
    // A stone counts only if it is both visible and enabled. Adding the bool adds 0 or 1, so 42
    // means every stone is laid out and can be clicked, and 0 means none is.
    int visibleStones()
    {
        int n = 0;
        for (Image* s : consultation().c().stones) {
            n += s->visible() && s->isEnabled();
        }
        return n;
    }
};

// Walks one full cycle. Offered shows the cover and the consult link. Laid out shows 42 stones
// with the instruction. Drawn shows the cover again with the shuffle link. A shuffle lays the
// stones out again, but the consult link never comes back.
TEST_F(ConsultationTest, TheWindowGoesFromOfferedToLaidOutToDrawnAndBack)
{
    ConsultationControls& k = consultation().c();
    EXPECT_TRUE(k.cover->visible());
    EXPECT_EQ(visibleStones(), 0);
    EXPECT_TRUE(k.consultLink->visible());
    EXPECT_FALSE(k.shuffleLink->visible());
    EXPECT_FALSE(k.instruction->visible());

    consult();
    EXPECT_FALSE(k.cover->visible());
    EXPECT_EQ(visibleStones(), 42);
    EXPECT_FALSE(k.consultLink->visible());
    EXPECT_TRUE(k.instruction->visible());
    EXPECT_TRUE(main().c().chart->visible());

    // Drawing any stone hides every stone, so the count drops from 42 to 0, not to 41.
    drawAlone(3);
    EXPECT_TRUE(k.cover->visible());
    EXPECT_EQ(visibleStones(), 0);
    EXPECT_TRUE(k.shuffleLink->visible());
    EXPECT_FALSE(k.instruction->visible());
    EXPECT_FALSE(k.consultLink->visible());

    shuffle();
    EXPECT_EQ(visibleStones(), 42);
    EXPECT_FALSE(k.shuffleLink->visible());
    EXPECT_FALSE(k.consultLink->visible()) << "the consult link is offered once per run";
    EXPECT_TRUE(k.instruction->visible());
    EXPECT_FALSE(main().c().saveCommand->visible());
    EXPECT_TRUE(main().c().drawHint->visible());
}

TEST_F(ConsultationTest, EachLayoutDrawsTwoNumbersPerStoneInStoneOrderLeftFirst)
{
    // Resets the call counter so only consult's calls are counted. The fake is primed with 84
    // distinct fractions i/84, which lets each stone's position be traced back to the call that
    // made it.
    d.random->rndCalls = 0;
    for (int i = 0; i < 84; ++i) {
        d.random->values.push_back(i / 84.0);
    }
    consult();
    EXPECT_EQ(d.random->rndCalls, 84);
    for (int k = 0; k < 42; ++k) {
        Image* stone = consultation().c().stones[std::size_t(k)];
        // Stone k takes its left from call 2k and its top from call 2k+1. For stone 1 the left is
        // floor(2/84*6325)+1000 = 150+1000 = 1150 and the top is floor(3/84*6280)+300 = 224+300 =
        // 524.
        EXPECT_EQ(stone->leftTwips(), floorToInt((2 * k) / 84.0 * 6325) + 1000);
        EXPECT_EQ(stone->topTwips(), floorToInt((2 * k + 1) / 84.0 * 6280) + 300);
    }
    drawAlone(0);
    // After the draw, only two values are queued for the shuffle, and stone 0 takes both. The left
    // is floor(0.5*5325)+3010 = 5672 and the top is floor(0.25*6280)+1385 = 2955, which is a
    // different area from consult's.
    d.random->values.assign({0.5, 0.25});
    shuffle();
    EXPECT_EQ(consultation().c().stones[0]->leftTwips(), floorToInt(0.5 * 5325) + 3010)
        << "shuffle uses the start-up area";
    EXPECT_EQ(consultation().c().stones[0]->topTwips(), floorToInt(0.25 * 6280) + 1385);
}

TEST_F(ConsultationTest, EveryLayoutStaysInsideTheWindowAndAboveTheLinks)
{
    // Every call returns the same extreme value: 0.0, or just under 1.0. This pushes all stones to
    // the low and high corners of the layout area. The first pass consults, and the second must
    // shuffle because the consult link is not offered again.
    for (double r : {0.0, 0.999999}) {
        d.random->values.assign(84, r);
        if (consultation().c().consultLink->visible()) {
            consult();
        } else {
            shuffle();
        }
        for (Image* stone : consultation().c().stones) {
            EXPECT_GE(stone->leftTwips(), 0);
            // 10995 by 9000 twips is the bound checked for every stone's far edge, so the layout
            // area plus a stone's size must fit inside it.
            EXPECT_LE(stone->leftTwips() + stone->widthTwips(), 10995);
            EXPECT_GE(stone->topTwips(), 0);
            EXPECT_LE(stone->topTwips() + stone->heightTwips(), 9000);
        }
        // A draw is needed before the next pass, since the shuffle link only appears after one.
        drawAlone(1);
    }
}

TEST_F(ConsultationTest, WhereStonesOverlapTheFrontmostTakesTheClick)
{
    consult();
    ConsultationControls& k = consultation().c();
    // Stone 0 lies in front of all, then 41, 40 ... down to 1.
    for (int stone : {1, 40, 41, 0}) {
        // Stones 1, 40, 41 and 0 are stacked on one spot, so only the front-to-back order decides
        // which one receives the click.
        k.stones[std::size_t(stone)]->moveTwips(5000, 4000);
    }
    click(consultation().window(), centreOf(k.stones[0]));
    EXPECT_TRUE(main().c().photographs[0]->visible());
    shuffle();
    for (int stone : {1, 40, 41}) {
        k.stones[std::size_t(stone)]->moveTwips(5000, 4000);
    }
    // Stone 0 is moved away, so among 1, 40 and 41 at the shared spot, 41 is in front. Clicking
    // there must show photograph 41.
    k.stones[0]->moveTwips(9000, 100);
    click(consultation().window(), centreOf(k.stones[41]));
    EXPECT_TRUE(main().c().photographs[41]->visible());
}

TEST_F(ConsultationTest, StonesThatShareAnOutcomeShowTheFirstSlotsPhotograph)
{
    // Slots 29 and 26 share an outcome, as do slots 40 and 24. Drawing slot 29 must show
    // photograph 26 and nothing else, and drawing slot 40 must show photograph 24.
    for (const auto& [stone, shown] : std::vector<std::pair<int, int>>{{29, 26}, {40, 24}}) {
        if (consultation().c().consultLink->visible()) {
            consult();
        } else {
            shuffle();
        }
        drawAlone(stone);
        for (int k = 0; k < 42; ++k) {
            EXPECT_EQ(main().c().photographs[std::size_t(k)]->visible(), k == shown)
                << "stone " << stone << " photo " << k;
        }
    }
}

// Slot 8 opens the Hagalaz window at the screen's top-left corner, and no photograph is shown. The
// shuffle unloads that window again before slot 15 opens the Sowelo window.
TEST_F(ConsultationTest, HagalazAndSoweloShowTheirPictureWindowsAtTheTopLeft)
{
    consult();
    drawAlone(8);
    EXPECT_TRUE(HagalazWindow::instance().isShownWithoutLoading());
    EXPECT_EQ(HagalazWindow::instance().leftTwips(), 0);
    EXPECT_EQ(HagalazWindow::instance().topTwips(), 0);
    for (Image* photo : main().c().photographs) {
        EXPECT_FALSE(photo->visible());
    }
    shuffle();
    EXPECT_FALSE(HagalazWindow::instance().isLoaded()) << "the shuffle link unloads the picture windows";
    drawAlone(15);
    EXPECT_TRUE(SoweloWindow::instance().isShownWithoutLoading());
}

TEST_F(ConsultationTest, AfterADrawTheMainWindowShowsTheReadingAndItsCommands)
{
    consult();
    // The main window is hidden before the draw, so the draw must show it again by itself.
    main().hide();
    drawAlone(0);
    MainWindowControls& k = main().c();
    EXPECT_TRUE(main().isShownWithoutLoading()) << "a draw shows a hidden main window";
    EXPECT_FALSE(k.chart->visible());
    EXPECT_FALSE(k.banner->visible());
    EXPECT_FALSE(k.hintPanel->visible());
    EXPECT_FALSE(k.drawHint->visible());
    EXPECT_FALSE(k.advicePanel->visible());
    for (Label* shown : {k.readingPanel, k.openCommand, k.diaryCommand, k.saveCommand, k.moreCommand,
                         k.storiesCommand, k.exitCommand}) {
        EXPECT_TRUE(shown->visible()) << shown->caption().toStdString();
    }
    // 3100 and 1200 are the reading panel's top and height for slot 0. The slot suite below also
    // uses them as the values where a row leaves the panel out.
    EXPECT_EQ(k.readingPanel->topTwips(), 3100);
    EXPECT_EQ(k.readingPanel->heightTwips(), 1200);
    EXPECT_TRUE(k.readingPanel->caption().startsWith(
        QStringLiteral("Fehu:  El ganado, la riqueza....\n Significa ")));
    EXPECT_FALSE(k.advicePanel->caption().isEmpty());
    EXPECT_FALSE(consultation().c().hintTimer->isEnabled());
    // Either blink timer is accepted, since the draw only needs the blinking to be running, in
    // whichever phase.
    EXPECT_TRUE(consultation().c().blinkBlueTimer->isEnabled() ||
                consultation().c().blinkBackTimer->isEnabled());
}

TEST_F(ConsultationTest, TheFirstDrawLoadsTheEditorHiddenWhichMovesToTheProgramFolder)
{
    // Sets the working folder to a temporary one, so the test can see whether loading the editor
    // moves it to the program folder.
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    consult();
    EXPECT_FALSE(DiaryEditor::instance().isLoaded());
    drawAlone(2);
    EXPECT_TRUE(DiaryEditor::instance().isLoaded());
    EXPECT_FALSE(DiaryEditor::instance().isShownWithoutLoading());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(programFolder()).canonicalPath());

    // The working folder is reset to the temporary one. If it stays there after the second draw,
    // the already loaded editor was not loaded again.
    QDir::setCurrent(elsewhere.path());
    shuffle();
    drawAlone(3);
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(elsewhere.path()).canonicalPath())
        << "a later draw only hides the loaded editor";
}

// Layout rows only write the values they name. Uruz sets the advice height to 6300, and Fehu then
// sets only the top (7700), so the height stays 6300. After Isa the height stays at Isa's 5800.
TEST_F(ConsultationTest, AValueARowLeavesOutKeepsTheLastWritersValue)
{
    consult();
    drawAlone(1);  // Uruz: the advice panel 6300 high
    shuffle();
    drawAlone(0);  // Fehu writes no height
    EXPECT_EQ(main().c().advicePanel->heightTwips(), 6300);
    EXPECT_EQ(main().c().advicePanel->topTwips(), 7700);
    shuffle();
    drawAlone(10);  // Isa
    shuffle();
    drawAlone(0);
    EXPECT_EQ(main().c().advicePanel->heightTwips(), 5800);
}

// Slot 5 in Spanish has no advice text, so the panel's caption is empty both right after the draw
// and after the more command shows the panel.
TEST_F(ConsultationTest, AReadingWithoutSecondPanelTextLeavesItEmpty)
{
    consult();
    drawAlone(5);  // Kenaz upright, Spanish
    EXPECT_EQ(main().c().advicePanel->caption(), QString());
    click(main().window(), centreOf(main().c().moreCommand));
    EXPECT_TRUE(main().c().advicePanel->visible());
    EXPECT_EQ(main().c().advicePanel->caption(), QString());
}

// Every slot in both languages: the photograph, the panels' places and the parts.
class ReadingSlotTest : public ConsultationTest,
                        public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// Runs once for each of the 42 slots in both languages. The slot is mapped to its outcome, and the
// panels, texts, photograph and picture windows are checked against that outcome's entries.
TEST_P(ReadingSlotTest, ADrawWritesItsRowAndItsTexts)
{
    const auto [slot, spanish] = GetParam();
    setLanguage(spanish ? Language::Spanish : Language::Portuguese);
    consult();
    MainWindowControls& k = main().c();
    // The advice panel is preset to top 1111 and height 2222, so a row that leaves out a value is
    // seen as the preset, not as some default.
    k.advicePanel->moveTwips(k.advicePanel->leftTwips(), 1111, k.advicePanel->widthTwips(), 2222);
    drawAlone(slot);
    const int outcomeIndex = outcomeOfSlot(slot);
    const Outcome& shown = outcome(outcomeIndex);
    const PanelValues& v =
        readingLayout(outcomeIndex).panels[spanish ? Language::Spanish : Language::Portuguese];
    EXPECT_EQ(k.readingPanel->topTwips(), v.readingPanelTop.value_or(3100));
    EXPECT_EQ(k.readingPanel->heightTwips(), v.readingPanelHeight.value_or(1200));
    EXPECT_EQ(k.advicePanel->topTwips(), v.advicePanelTop.value_or(1111));
    EXPECT_EQ(k.advicePanel->heightTwips(), v.advicePanelHeight.value_or(2222));
    const content::ReadingText& text = content::readingText(
        shown.rune, shown.orientation, spanish ? Language::Spanish : Language::Portuguese);
    // The line count is checked apart from the full caption so that a missing or extra line is
    // reported on its own.
    EXPECT_EQ(k.readingPanel->caption().count(QLatin1Char('\n')), text.readingPanel.size() - 1);
    EXPECT_EQ(k.readingPanel->caption(), text.readingPanel.join(QLatin1Char('\n')));
    EXPECT_EQ(k.advicePanel->caption(), text.advicePanel.join(QLatin1Char('\n')));
    // A photograph is shown only for outcomes without a picture window, and then only the
    // outcome's own photograph slot.
    const bool pictureWindow = shown.window != PictureWindow::None;
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(k.photographs[std::size_t(i)]->visible(),
                  !pictureWindow && i == photographSlot(outcomeIndex));
    }
    EXPECT_EQ(HagalazWindow::instance().isShownWithoutLoading(), shown.window == PictureWindow::Hagalaz);
    EXPECT_EQ(SoweloWindow::instance().isShownWithoutLoading(), shown.window == PictureWindow::Sowelo);
}

// Range(0, 42) gives slots 0 to 41, and Combine with Bool gives 84 cases.
INSTANTIATE_TEST_SUITE_P(AllSlots, ReadingSlotTest,
                         ::testing::Combine(::testing::Range(0, 42), ::testing::Bool()));

// A few rows of the draw's table written out as they stand, so a wrong row in
// the table under test cannot pass: photograph -1 stands for a picture window,
// and 1111 / 2222 are the panel's values before the draw where a row leaves them.
struct LiteralRow {
    int slot;
    Language language;
    int photograph;
    PictureWindow window;
    int readingPanelTop, readingPanelHeight, advicePanelTop, advicePanelHeight;
};

// Lets the test framework print a row as, for example, "slot 8 pt" in failure messages.
std::ostream& operator<<(std::ostream& out, const LiteralRow& r)
{
    return out << "slot " << r.slot << (r.language == Language::Spanish ? " es" : " pt");
}

class ReadingSlotLiteral : public ConsultationTest, public ::testing::WithParamInterface<LiteralRow> {};

TEST_P(ReadingSlotLiteral, ADrawShowsThePictureAndPlacesThePanels)
{
    const LiteralRow& r = GetParam();
    setLanguage(r.language);
    consult();
    MainWindowControls& k = main().c();
    // Same preset as in the table-driven suite, so a row that leaves the advice panel alone shows
    // 1111 and 2222.
    k.advicePanel->moveTwips(k.advicePanel->leftTwips(), 1111, k.advicePanel->widthTwips(), 2222);
    drawAlone(r.slot);
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(k.photographs[std::size_t(i)]->visible(), i == r.photograph) << "photograph " << i;
    }
    EXPECT_EQ(HagalazWindow::instance().isShownWithoutLoading(), r.window == PictureWindow::Hagalaz);
    EXPECT_EQ(SoweloWindow::instance().isShownWithoutLoading(), r.window == PictureWindow::Sowelo);
    EXPECT_EQ(k.readingPanel->topTwips(), r.readingPanelTop);
    EXPECT_EQ(k.readingPanel->heightTwips(), r.readingPanelHeight);
    EXPECT_EQ(k.advicePanel->topTwips(), r.advicePanelTop);
    EXPECT_EQ(k.advicePanel->heightTwips(), r.advicePanelHeight);
}

// Short aliases keep each literal row on one line.
constexpr auto Es = Language::Spanish;
constexpr auto Pt = Language::Portuguese;
constexpr auto None = PictureWindow::None;

// These rows agree with the tests above: slot 29 shows photograph 26, slot 40 shows 24, and slots
// 8 and 15 use picture windows. Slot 5 in Spanish leaves the advice panel at its preset.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadingSlotLiteral,
    ::testing::Values(LiteralRow{0, Es, 0, None, 3100, 1200, 7700, 2222},
                      LiteralRow{0, Pt, 0, None, 3100, 1200, 7500, 2222},
                      LiteralRow{5, Es, 5, None, 3500, 1200, 1111, 2222},
                      LiteralRow{8, Pt, -1, PictureWindow::Hagalaz, 400, 1500, 5200, 5700},
                      LiteralRow{15, Es, -1, PictureWindow::Sowelo, 800, 1200, 5000, 5800},
                      LiteralRow{16, Pt, 16, None, 3100, 1200, 7000, 2222},
                      LiteralRow{22, Pt, 22, None, 3300, 1200, 7400, 5800},
                      LiteralRow{29, Es, 26, None, 3100, 1200, 6600, 2222},
                      LiteralRow{40, Pt, 24, None, 3600, 950, 8000, 2222},
                      LiteralRow{41, Pt, 41, None, 3200, 1200, 7800, 2222}));

}  // namespace
}  // namespace varendil::testing
