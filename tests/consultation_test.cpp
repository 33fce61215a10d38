#include <QDir>

#include "app/app.h"
#include "consultation/consultation_window.h"
#include "consultation/reading_layout.h"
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
    Form5& consultation() { return Form5::DefaultInstance(); }
    Form1& main() { return Form1::DefaultInstance(); }
    void consult() { click(consultation().window(), centreOf(consultation().c().Label1)); }
    void shuffle() { click(consultation().window(), centreOf(consultation().c().Label2)); }
    int visibleStones()
    {
        int n = 0;
        for (Image* s : consultation().c().Image1) {
            n += s->Visible() && s->Enabled();
        }
        return n;
    }
};

TEST_F(ConsultationTest, TheWindowGoesFromOfferedToLaidOutToDrawnAndBack)
{
    Form5Controls& k = consultation().c();
    EXPECT_TRUE(k.Image2->Visible());
    EXPECT_EQ(visibleStones(), 0);
    EXPECT_TRUE(k.Label1->Visible());
    EXPECT_FALSE(k.Label2->Visible());
    EXPECT_FALSE(k.Label3->Visible());

    consult();
    EXPECT_FALSE(k.Image2->Visible());
    EXPECT_EQ(visibleStones(), 42);
    EXPECT_FALSE(k.Label1->Visible());
    EXPECT_TRUE(k.Label3->Visible());
    EXPECT_TRUE(main().c().Picture1->Visible());

    drawAlone(3);
    EXPECT_TRUE(k.Image2->Visible());
    EXPECT_EQ(visibleStones(), 0);
    EXPECT_TRUE(k.Label2->Visible());
    EXPECT_FALSE(k.Label3->Visible());
    EXPECT_FALSE(k.Label1->Visible());

    shuffle();
    EXPECT_EQ(visibleStones(), 42);
    EXPECT_FALSE(k.Label2->Visible());
    EXPECT_FALSE(k.Label1->Visible()) << "the consult link is offered once per run";
    EXPECT_TRUE(k.Label3->Visible());
    EXPECT_FALSE(main().c().Label29->Visible());
    EXPECT_TRUE(main().c().Label33->Visible());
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
        Image* stone = consultation().c().Image1[std::size_t(k)];
        EXPECT_EQ(stone->Left(), Int((2 * k) / 84.0 * 6325) + 1000);
        EXPECT_EQ(stone->Top(), Int((2 * k + 1) / 84.0 * 6280) + 300);
    }
    drawAlone(0);
    d.random->values.assign({0.5, 0.25});
    shuffle();
    EXPECT_EQ(consultation().c().Image1[0]->Left(), Int(0.5 * 5325) + 3010)
        << "shuffle uses the start-up area";
    EXPECT_EQ(consultation().c().Image1[0]->Top(), Int(0.25 * 6280) + 1385);
}

TEST_F(ConsultationTest, EveryLayoutStaysInsideTheWindowAndAboveTheLinks)
{
    for (double r : {0.0, 0.999999}) {
        d.random->values.assign(84, r);
        if (consultation().c().Label1->Visible()) {
            consult();
        } else {
            shuffle();
        }
        for (Image* stone : consultation().c().Image1) {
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
    Form5Controls& k = consultation().c();
    // Stone 0 lies in front of all, then 41, 40 ... down to 1.
    for (int stone : {1, 40, 41, 0}) {
        k.Image1[std::size_t(stone)]->Move(5000, 4000);
    }
    click(consultation().window(), centreOf(k.Image1[0]));
    EXPECT_TRUE(main().c().Image1[0]->Visible());
    shuffle();
    for (int stone : {1, 40, 41}) {
        k.Image1[std::size_t(stone)]->Move(5000, 4000);
    }
    k.Image1[0]->Move(9000, 100);
    click(consultation().window(), centreOf(k.Image1[41]));
    EXPECT_TRUE(main().c().Image1[41]->Visible());
}

TEST_F(ConsultationTest, StonesThatShareAnOutcomeShowTheFirstSlotsPhotograph)
{
    for (const auto& [stone, shown] : std::vector<std::pair<int, int>>{{29, 26}, {40, 24}}) {
        if (consultation().c().Label1->Visible()) {
            consult();
        } else {
            shuffle();
        }
        drawAlone(stone);
        for (int k = 0; k < 42; ++k) {
            EXPECT_EQ(main().c().Image1[std::size_t(k)]->Visible(), k == shown)
                << "stone " << stone << " photo " << k;
        }
    }
}

TEST_F(ConsultationTest, HagalazAndSoweloShowTheirPictureWindowsAtTheTopLeft)
{
    consult();
    drawAlone(8);
    EXPECT_TRUE(Form6::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(Form6::DefaultInstance().Left(), 0);
    EXPECT_EQ(Form6::DefaultInstance().Top(), 0);
    for (Image* photo : main().c().Image1) {
        EXPECT_FALSE(photo->Visible());
    }
    shuffle();
    EXPECT_FALSE(Form6::DefaultInstance().isLoaded()) << "the shuffle link unloads the picture windows";
    drawAlone(15);
    EXPECT_TRUE(Form7::DefaultInstance().isShownWithoutLoading());
}

TEST_F(ConsultationTest, AfterADrawTheMainWindowShowsTheReadingAndItsCommands)
{
    consult();
    main().Hide();
    drawAlone(0);
    Form1Controls& k = main().c();
    EXPECT_TRUE(main().isShownWithoutLoading()) << "a draw shows a hidden main window";
    EXPECT_FALSE(k.Picture1->Visible());
    EXPECT_FALSE(k.Picture2->Visible());
    EXPECT_FALSE(k.Label34->Visible());
    EXPECT_FALSE(k.Label33->Visible());
    EXPECT_FALSE(k.Label25->Visible());
    for (Label* shown : {k.Label26, k.Label27, k.Label28, k.Label29, k.Label31, k.Label36, k.Label37}) {
        EXPECT_TRUE(shown->Visible()) << shown->Caption().toStdString();
    }
    EXPECT_EQ(k.Label26->Top(), 3100);
    EXPECT_EQ(k.Label26->Height(), 1200);
    EXPECT_TRUE(
        k.Label26->Caption().startsWith(QStringLiteral("Fehu:  El ganado, la riqueza....\n Significa ")));
    EXPECT_FALSE(k.Label25->Caption().isEmpty());
    EXPECT_FALSE(consultation().c().Timer1->Enabled());
    EXPECT_TRUE(consultation().c().Timer2->Enabled() || consultation().c().Timer3->Enabled());
}

TEST_F(ConsultationTest, TheFirstDrawLoadsTheEditorHiddenWhichMovesToTheProgramFolder)
{
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    consult();
    EXPECT_FALSE(frmEdito1::DefaultInstance().isLoaded());
    drawAlone(2);
    EXPECT_TRUE(frmEdito1::DefaultInstance().isLoaded());
    EXPECT_FALSE(frmEdito1::DefaultInstance().isShownWithoutLoading());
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
    drawAlone(1);  // Uruz: Label25 6300 high
    shuffle();
    drawAlone(0);  // Fehu writes no height
    EXPECT_EQ(main().c().Label25->Height(), 6300);
    EXPECT_EQ(main().c().Label25->Top(), 7700);
    shuffle();
    drawAlone(10);  // Isa
    shuffle();
    drawAlone(0);
    EXPECT_EQ(main().c().Label25->Height(), 5800);
}

TEST_F(ConsultationTest, AReadingWithoutSecondPanelTextLeavesItEmpty)
{
    consult();
    drawAlone(5);  // Kenaz upright, Spanish
    EXPECT_EQ(main().c().Label25->Caption(), QString());
    click(main().window(), centreOf(main().c().Label31));
    EXPECT_TRUE(main().c().Label25->Visible());
    EXPECT_EQ(main().c().Label25->Caption(), QString());
}

// Every slot in both languages: the photograph, the panels' places and the parts.
class ReadingSlotTest : public ConsultationTest,
                        public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ReadingSlotTest, ADrawWritesItsRowAndItsTexts)
{
    const auto [slot, spanish] = GetParam();
    Module1::Espanol = spanish ? -1 : 0;
    consult();
    Form1Controls& k = main().c();
    k.Label25->Move(k.Label25->Left(), 1111, k.Label25->Width(), 2222);
    drawAlone(slot);
    const int outcomeIndex = outcomeOfSlot(slot);
    const Outcome& shown = outcome(outcomeIndex);
    const PanelValues& v =
        readingLayout(outcomeIndex).panels[spanish ? Language::Spanish : Language::Portuguese];
    EXPECT_EQ(k.Label26->Top(), v.label26Top.value_or(3100));
    EXPECT_EQ(k.Label26->Height(), v.label26Height.value_or(1200));
    EXPECT_EQ(k.Label25->Top(), v.label25Top.value_or(1111));
    EXPECT_EQ(k.Label25->Height(), v.label25Height.value_or(2222));
    const content::ReadingText& text = content::readingText(
        shown.rune, shown.orientation, spanish ? Language::Spanish : Language::Portuguese);
    EXPECT_EQ(k.Label26->Caption().count(QLatin1Char('\n')), text.label26.size() - 1);
    EXPECT_EQ(k.Label26->Caption(), text.label26.join(QLatin1Char('\n')));
    EXPECT_EQ(k.Label25->Caption(), text.label25.join(QLatin1Char('\n')));
    const bool pictureWindow = shown.window != PictureWindow::None;
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(k.Image1[std::size_t(i)]->Visible(), !pictureWindow && i == photographSlot(outcomeIndex));
    }
    EXPECT_EQ(Form6::DefaultInstance().isShownWithoutLoading(), shown.window == PictureWindow::Form6);
    EXPECT_EQ(Form7::DefaultInstance().isShownWithoutLoading(), shown.window == PictureWindow::Form7);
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
    int label26Top, label26Height, label25Top, label25Height;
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
    Form1Controls& k = main().c();
    k.Label25->Move(k.Label25->Left(), 1111, k.Label25->Width(), 2222);
    drawAlone(r.slot);
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(k.Image1[std::size_t(i)]->Visible(), i == r.photograph) << "photograph " << i;
    }
    EXPECT_EQ(Form6::DefaultInstance().isShownWithoutLoading(), r.window == PictureWindow::Form6);
    EXPECT_EQ(Form7::DefaultInstance().isShownWithoutLoading(), r.window == PictureWindow::Form7);
    EXPECT_EQ(k.Label26->Top(), r.label26Top);
    EXPECT_EQ(k.Label26->Height(), r.label26Height);
    EXPECT_EQ(k.Label25->Top(), r.label25Top);
    EXPECT_EQ(k.Label25->Height(), r.label25Height);
}

constexpr auto Es = Language::Spanish;
constexpr auto Pt = Language::Portuguese;
constexpr auto None = PictureWindow::None;

INSTANTIATE_TEST_SUITE_P(Rows, ReadingSlotLiteral,
                         ::testing::Values(LiteralRow{0, Es, 0, None, 3100, 1200, 7700, 2222},
                                           LiteralRow{0, Pt, 0, None, 3100, 1200, 7500, 2222},
                                           LiteralRow{5, Es, 5, None, 3500, 1200, 1111, 2222},
                                           LiteralRow{8, Pt, -1, PictureWindow::Form6, 400, 1500, 5200, 5700},
                                           LiteralRow{15, Es, -1, PictureWindow::Form7, 800, 1200, 5000,
                                                      5800},
                                           LiteralRow{16, Pt, 16, None, 3100, 1200, 7000, 2222},
                                           LiteralRow{22, Pt, 22, None, 3300, 1200, 7400, 5800},
                                           LiteralRow{29, Es, 26, None, 3100, 1200, 6600, 2222},
                                           LiteralRow{40, Pt, 24, None, 3600, 950, 8000, 2222},
                                           LiteralRow{41, Pt, 41, None, 3200, 1200, 7800, 2222}));

}  // namespace
}  // namespace varendil::testing
