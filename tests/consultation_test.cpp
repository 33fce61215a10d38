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
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
    }
    ConsultationWindow& consultation() { return ConsultationWindow::DefaultInstance(); }
    MainWindow& main() { return MainWindow::DefaultInstance(); }
    void consult() { click(consultation().window(), centreOf(consultation().c().consultLink)); }
    void shuffle() { click(consultation().window(), centreOf(consultation().c().shuffleLink)); }
    int visibleStones()
    {
        int n = 0;
        for (Image* s : consultation().c().stones) {
            n += s->Visible() && s->Enabled();
        }
        return n;
    }
};

TEST_F(ConsultationTest, TheWindowGoesFromOfferedToLaidOutToDrawnAndBack)
{
    ConsultationControls& k = consultation().c();
    EXPECT_TRUE(k.cover->Visible());
    EXPECT_EQ(visibleStones(), 0);
    EXPECT_TRUE(k.consultLink->Visible());
    EXPECT_FALSE(k.shuffleLink->Visible());
    EXPECT_FALSE(k.instruction->Visible());

    consult();
    EXPECT_FALSE(k.cover->Visible());
    EXPECT_EQ(visibleStones(), 42);
    EXPECT_FALSE(k.consultLink->Visible());
    EXPECT_TRUE(k.instruction->Visible());
    EXPECT_TRUE(main().c().chart->Visible());

    drawAlone(3);
    EXPECT_TRUE(k.cover->Visible());
    EXPECT_EQ(visibleStones(), 0);
    EXPECT_TRUE(k.shuffleLink->Visible());
    EXPECT_FALSE(k.instruction->Visible());
    EXPECT_FALSE(k.consultLink->Visible());

    shuffle();
    EXPECT_EQ(visibleStones(), 42);
    EXPECT_FALSE(k.shuffleLink->Visible());
    EXPECT_FALSE(k.consultLink->Visible()) << "the consult link is offered once per run";
    EXPECT_TRUE(k.instruction->Visible());
    EXPECT_FALSE(main().c().saveCommand->Visible());
    EXPECT_TRUE(main().c().drawHint->Visible());
}

TEST_F(ConsultationTest, EachLayoutDrawsTwoNumbersPerStoneInStoneOrderLeftFirst)
{
    d.random->rndCalls = 0;
    for (int i = 0; i < 84; ++i) {
        d.random->values.push_back(i / 84.0);
    }
    consult();
    EXPECT_EQ(d.random->rndCalls, 84);
    for (int k = 0; k < 42; ++k) {
        Image* stone = consultation().c().stones[std::size_t(k)];
        EXPECT_EQ(stone->Left(), Int((2 * k) / 84.0 * 6325) + 1000);
        EXPECT_EQ(stone->Top(), Int((2 * k + 1) / 84.0 * 6280) + 300);
    }
    drawAlone(0);
    d.random->values.assign({0.5, 0.25});
    shuffle();
    EXPECT_EQ(consultation().c().stones[0]->Left(), Int(0.5 * 5325) + 3010)
        << "shuffle uses the start-up area";
    EXPECT_EQ(consultation().c().stones[0]->Top(), Int(0.25 * 6280) + 1385);
}

TEST_F(ConsultationTest, EveryLayoutStaysInsideTheWindowAndAboveTheLinks)
{
    for (double r : {0.0, 0.999999}) {
        d.random->values.assign(84, r);
        if (consultation().c().consultLink->Visible()) {
            consult();
        } else {
            shuffle();
        }
        for (Image* stone : consultation().c().stones) {
            EXPECT_GE(stone->Left(), 0);
            EXPECT_LE(stone->Left() + stone->Width(), 10995);
            EXPECT_GE(stone->Top(), 0);
            EXPECT_LE(stone->Top() + stone->Height(), 9000);
        }
        drawAlone(1);
    }
}

TEST_F(ConsultationTest, WhereStonesOverlapTheFrontmostTakesTheClick)
{
    consult();
    ConsultationControls& k = consultation().c();
    // Stone 0 lies in front of all, then 41, 40 ... down to 1.
    for (int stone : {1, 40, 41, 0}) {
        k.stones[std::size_t(stone)]->Move(5000, 4000);
    }
    click(consultation().window(), centreOf(k.stones[0]));
    EXPECT_TRUE(main().c().photographs[0]->Visible());
    shuffle();
    for (int stone : {1, 40, 41}) {
        k.stones[std::size_t(stone)]->Move(5000, 4000);
    }
    k.stones[0]->Move(9000, 100);
    click(consultation().window(), centreOf(k.stones[41]));
    EXPECT_TRUE(main().c().photographs[41]->Visible());
}

TEST_F(ConsultationTest, StonesThatShareAnOutcomeShowTheFirstSlotsPhotograph)
{
    for (const auto& [stone, shown] : std::vector<std::pair<int, int>>{{29, 26}, {40, 24}}) {
        if (consultation().c().consultLink->Visible()) {
            consult();
        } else {
            shuffle();
        }
        drawAlone(stone);
        for (int k = 0; k < 42; ++k) {
            EXPECT_EQ(main().c().photographs[std::size_t(k)]->Visible(), k == shown)
                << "stone " << stone << " photo " << k;
        }
    }
}

TEST_F(ConsultationTest, HagalazAndSoweloShowTheirPictureWindowsAtTheTopLeft)
{
    consult();
    drawAlone(8);
    EXPECT_TRUE(HagalazWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(HagalazWindow::DefaultInstance().Left(), 0);
    EXPECT_EQ(HagalazWindow::DefaultInstance().Top(), 0);
    for (Image* photo : main().c().photographs) {
        EXPECT_FALSE(photo->Visible());
    }
    shuffle();
    EXPECT_FALSE(HagalazWindow::DefaultInstance().isLoaded())
        << "the shuffle link unloads the picture windows";
    drawAlone(15);
    EXPECT_TRUE(SoweloWindow::DefaultInstance().isShownWithoutLoading());
}

TEST_F(ConsultationTest, AfterADrawTheMainWindowShowsTheReadingAndItsCommands)
{
    consult();
    main().Hide();
    drawAlone(0);
    MainWindowControls& k = main().c();
    EXPECT_TRUE(main().isShownWithoutLoading()) << "a draw shows a hidden main window";
    EXPECT_FALSE(k.chart->Visible());
    EXPECT_FALSE(k.banner->Visible());
    EXPECT_FALSE(k.hintPanel->Visible());
    EXPECT_FALSE(k.drawHint->Visible());
    EXPECT_FALSE(k.advicePanel->Visible());
    for (Label* shown : {k.readingPanel, k.openCommand, k.diaryCommand, k.saveCommand, k.moreCommand,
                         k.storiesCommand, k.exitCommand}) {
        EXPECT_TRUE(shown->Visible()) << shown->Caption().toStdString();
    }
    EXPECT_EQ(k.readingPanel->Top(), 3100);
    EXPECT_EQ(k.readingPanel->Height(), 1200);
    EXPECT_TRUE(k.readingPanel->Caption().startsWith(
        QStringLiteral("Fehu:  El ganado, la riqueza....\n Significa ")));
    EXPECT_FALSE(k.advicePanel->Caption().isEmpty());
    EXPECT_FALSE(consultation().c().hintTimer->Enabled());
    EXPECT_TRUE(consultation().c().blinkBlueTimer->Enabled() || consultation().c().blinkBackTimer->Enabled());
}

TEST_F(ConsultationTest, TheFirstDrawLoadsTheEditorHiddenWhichMovesToTheProgramFolder)
{
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    consult();
    EXPECT_FALSE(DiaryEditor::DefaultInstance().isLoaded());
    drawAlone(2);
    EXPECT_TRUE(DiaryEditor::DefaultInstance().isLoaded());
    EXPECT_FALSE(DiaryEditor::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(programFolder()).canonicalPath());

    QDir::setCurrent(elsewhere.path());
    shuffle();
    drawAlone(3);
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(elsewhere.path()).canonicalPath())
        << "a later draw only hides the loaded editor";
}

TEST_F(ConsultationTest, AValueARowLeavesOutKeepsTheLastWritersValue)
{
    consult();
    drawAlone(1);  // Uruz: the advice panel 6300 high
    shuffle();
    drawAlone(0);  // Fehu writes no height
    EXPECT_EQ(main().c().advicePanel->Height(), 6300);
    EXPECT_EQ(main().c().advicePanel->Top(), 7700);
    shuffle();
    drawAlone(10);  // Isa
    shuffle();
    drawAlone(0);
    EXPECT_EQ(main().c().advicePanel->Height(), 5800);
}

TEST_F(ConsultationTest, AReadingWithoutSecondPanelTextLeavesItEmpty)
{
    consult();
    drawAlone(5);  // Kenaz upright, Spanish
    EXPECT_EQ(main().c().advicePanel->Caption(), QString());
    click(main().window(), centreOf(main().c().moreCommand));
    EXPECT_TRUE(main().c().advicePanel->Visible());
    EXPECT_EQ(main().c().advicePanel->Caption(), QString());
}

// Every slot in both languages: the photograph, the panels' places and the parts.
class ReadingSlotTest : public ConsultationTest,
                        public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ReadingSlotTest, ADrawWritesItsRowAndItsTexts)
{
    const auto [slot, spanish] = GetParam();
    setLanguage(spanish ? Language::Spanish : Language::Portuguese);
    consult();
    MainWindowControls& k = main().c();
    k.advicePanel->Move(k.advicePanel->Left(), 1111, k.advicePanel->Width(), 2222);
    drawAlone(slot);
    const int outcomeIndex = outcomeOfSlot(slot);
    const Outcome& shown = outcome(outcomeIndex);
    const PanelValues& v =
        readingLayout(outcomeIndex).panels[spanish ? Language::Spanish : Language::Portuguese];
    EXPECT_EQ(k.readingPanel->Top(), v.readingPanelTop.value_or(3100));
    EXPECT_EQ(k.readingPanel->Height(), v.readingPanelHeight.value_or(1200));
    EXPECT_EQ(k.advicePanel->Top(), v.advicePanelTop.value_or(1111));
    EXPECT_EQ(k.advicePanel->Height(), v.advicePanelHeight.value_or(2222));
    const content::ReadingText& text = content::readingText(
        shown.rune, shown.orientation, spanish ? Language::Spanish : Language::Portuguese);
    EXPECT_EQ(k.readingPanel->Caption().count(QLatin1Char('\n')), text.readingPanel.size() - 1);
    EXPECT_EQ(k.readingPanel->Caption(), text.readingPanel.join(QLatin1Char('\n')));
    EXPECT_EQ(k.advicePanel->Caption(), text.advicePanel.join(QLatin1Char('\n')));
    const bool pictureWindow = shown.window != PictureWindow::None;
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(k.photographs[std::size_t(i)]->Visible(),
                  !pictureWindow && i == photographSlot(outcomeIndex));
    }
    EXPECT_EQ(HagalazWindow::DefaultInstance().isShownWithoutLoading(),
              shown.window == PictureWindow::Hagalaz);
    EXPECT_EQ(SoweloWindow::DefaultInstance().isShownWithoutLoading(), shown.window == PictureWindow::Sowelo);
}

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
    k.advicePanel->Move(k.advicePanel->Left(), 1111, k.advicePanel->Width(), 2222);
    drawAlone(r.slot);
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(k.photographs[std::size_t(i)]->Visible(), i == r.photograph) << "photograph " << i;
    }
    EXPECT_EQ(HagalazWindow::DefaultInstance().isShownWithoutLoading(), r.window == PictureWindow::Hagalaz);
    EXPECT_EQ(SoweloWindow::DefaultInstance().isShownWithoutLoading(), r.window == PictureWindow::Sowelo);
    EXPECT_EQ(k.readingPanel->Top(), r.readingPanelTop);
    EXPECT_EQ(k.readingPanel->Height(), r.readingPanelHeight);
    EXPECT_EQ(k.advicePanel->Top(), r.advicePanelTop);
    EXPECT_EQ(k.advicePanel->Height(), r.advicePanelHeight);
}

constexpr auto Es = Language::Spanish;
constexpr auto Pt = Language::Portuguese;
constexpr auto None = PictureWindow::None;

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
