/*
 * Drives the main window with synthetic mouse moves, presses, releases and clicks. It checks the
 * colour and underline of its command labels, the panel layout after the more/less toggle and
 * after clearPanelsForChart, and where the hot spots sit. Every test starts from the fixture's
 * set-up followed by enterProgram, and reaches the window as the MainWindow singleton and its
 * controls through c(). The link cases are a table of pointers to members, so one test body serves
 * each command label. Points are given in twips or as a control's centre.
 */
#include "main_window/main_window.h"
#include "consultation/consultation_window.h"
#include "content/language.h"
#include "fixture.h"

namespace varendil::testing {
namespace {

using namespace platform;

class MainWindowTest : public ProgramTest {
protected:
    // Runs the base set-up before enterProgram, so each test begins once the program has been
    // entered.
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
    }
    MainWindow& main() { return MainWindow::instance(); }
    QWidget* window() { return main().window(); }
    // Shows the save, close, more and date labels so that all nine are visible for the reset test;
    // openCommand and lessCommand are left as they are.
    void showAllCommands()
    {
        for (Label* l :
             {main().c().saveCommand, main().c().closeCommand, main().c().moreCommand, main().c().dateLine}) {
            l->setVisible(true);
        }
    }
};

// One row of the link-label table. The name becomes the test's suffix, and label points to a
// member of MainWindowControls, so the body reaches any command label through main().c().*label.
struct LinkCase {
    const char* name;
    Label* MainWindowControls::*label;
    // Colour and underline after press and release, then after the click.
    OleColor down;
    bool downUnderline;
    OleColor clicked;
    bool clickedUnderline;
};

class LinkLabelTest : public MainWindowTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkLabelTest, HoverPressReleaseAndClickColours)
{
    const LinkCase& c = GetParam();
    Label* label = main().c().*(c.label);
    // Close and open stand on the same spot, as do more and less. Hiding the partner makes the
    // events at the centre reach the label under test.
    if (c.label == &MainWindowControls::closeCommand) {
        main().c().openCommand->setVisible(false);  // they share one place
    }
    if (c.label == &MainWindowControls::moreCommand) {
        main().c().lessCommand->setVisible(false);
    }
    label->setVisible(true);
    const QPoint at = centreOf(label);
    moveTo(window(), at);
    // Hovering alone gives every row the same look: red and underlined.
    EXPECT_EQ(label->foreColor(), kRed);
    EXPECT_TRUE(label->fontUnderline());
    // The press look depends on the row. Abrir and Salir stay red, Diario, Cerrar and Relatos turn
    // blue, and Guardar turns black; every row stays underlined.
    press(window(), at);
    EXPECT_EQ(label->foreColor(), c.down);
    EXPECT_EQ(label->fontUnderline(), c.downUnderline);
    // Released away from the label: MouseUp without a click.
    release(window(), twipsPoint(9500, 4000));
    // The stray release must leave exactly the look the press gave.
    EXPECT_EQ(label->foreColor(), c.down);
    EXPECT_EQ(label->fontUnderline(), c.downUnderline);
    if (c.label == &MainWindowControls::closeCommand || c.label == &MainWindowControls::exitCommand) {
        return;  // its click closes the window it stands on; the view's and the exit's tests click it
    }
    // For the four rows that reach this click (Abrir, Diario, Guardar, Relatos), the click ends
    // blue without underline.
    click(window(), at);
    EXPECT_EQ(label->foreColor(), c.clicked);
    EXPECT_EQ(label->fontUnderline(), c.clickedUnderline);
}

// The press of a label without a MouseDown handler keeps the hover look; the
// click then turns it blue (the exit label excepted).
INSTANTIATE_TEST_SUITE_P(
    Commands, LinkLabelTest,
    ::testing::Values(LinkCase{"Abrir", &MainWindowControls::openCommand, kRed, true, kBlue, false},
                      LinkCase{"Diario", &MainWindowControls::diaryCommand, kBlue, true, kBlue, false},
                      LinkCase{"Guardar", &MainWindowControls::saveCommand, kBlack, true, kBlue, false},
                      LinkCase{"Cerrar", &MainWindowControls::closeCommand, kBlue, true, kBlue, false},
                      LinkCase{"Relatos", &MainWindowControls::storiesCommand, kBlue, true, kBlue, false},
                      LinkCase{"Salir", &MainWindowControls::exitCommand, kRed, true, kRed, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Before each move all nine labels are set red and underlined, so each move must do the whole
// reset by itself. The reading panel is set red too and is checked black after the last move.
TEST_F(MainWindowTest, MovingOntoTheBareWindowOrEitherPanelResetsAllNineLabels)
{
    showAllCommands();
    MainWindowControls& k = main().c();
    const std::vector<Label*> nine = {k.openCommand,  k.diaryCommand,   k.saveCommand,
                                      k.closeCommand, k.moreCommand,    k.lessCommand,
                                      k.dateLine,     k.storiesCommand, k.exitCommand};
    // The banner covers most of the main panel; its right end is free.
    for (const QPoint target : {twipsPoint(9500, 4000), twipsPoint(8600, 7000)}) {
        for (Label* l : nine) {
            l->setForeColor(kRed);
            l->setFontUnderline(true);
        }
        k.readingPanel->setForeColor(kRed);
        moveTo(window(), target);
        for (Label* l : nine) {
            EXPECT_EQ(l->foreColor(), kBlack);
            EXPECT_FALSE(l->fontUnderline());
        }
    }
    EXPECT_EQ(k.readingPanel->foreColor(), kBlack);
}

// A hot spot, the chart, the banner and the hint panel each leave the exit label's red untouched
// when the pointer moves over them.
TEST_F(MainWindowTest, MovingOverTheChartBannerOrHintResetsNothing)
{
    MainWindowControls& k = main().c();
    k.exitCommand->setForeColor(kRed);
    for (QWidget* over : std::vector<QWidget*>{k.hotSpot[3], k.chart, k.banner, k.hintPanel}) {
        moveTo(window(), centreOf(over));
        EXPECT_EQ(k.exitCommand->foreColor(), kRed);
    }
}

// After clearPanelsForChart the exit label stands in front of the opened panel, so moving onto it
// keeps its red. A point on the panel itself resets it.
TEST_F(MainWindowTest, CommandLabelsInFrontOfTheOpenPanelStayClickable)
{
    main().clearPanelsForChart();
    MainWindowControls& k = main().c();
    k.exitCommand->setForeColor(kRed);
    moveTo(window(), centreOf(k.exitCommand));
    EXPECT_EQ(k.exitCommand->foreColor(), kRed);
    moveTo(window(), twipsPoint(4000, 8000));
    EXPECT_EQ(k.exitCommand->foreColor(), kBlack) << "the second panel lies beneath and resets the commands";
}

// More grows the reading panel from 1150 to 5815 twips, shows the advice panel and swaps more for
// less. It also sends the moved photographs home: index 5 back to left 2410, index 40 back to top
// 0. The Portuguese caption is expected only after a further more-then-less round once the
// language has been switched.
TEST_F(MainWindowTest, MoreAndLessToggleThePanelsAndMoveEveryPhotographHome)
{
    MainWindowControls& k = main().c();
    k.moreCommand->setVisible(true);
    k.photographs[5]->moveTwips(100, 100);
    k.photographs[40]->moveTwips(200, 300);
    click(window(), centreOf(k.moreCommand));
    EXPECT_EQ(k.readingPanel->heightTwips(), 5815);
    EXPECT_TRUE(k.advicePanel->visible());
    EXPECT_FALSE(k.moreCommand->visible());
    EXPECT_TRUE(k.lessCommand->visible());
    EXPECT_EQ(k.lessCommand->caption(), QStringLiteral("Menos..."));
    EXPECT_EQ(k.photographs[5]->leftTwips(), 2410);
    EXPECT_EQ(k.photographs[40]->topTwips(), 0);

    click(window(), centreOf(k.lessCommand));
    EXPECT_EQ(k.readingPanel->heightTwips(), 1150);
    EXPECT_FALSE(k.advicePanel->visible());
    EXPECT_EQ(k.moreCommand->caption(), QStringLiteral("Sepa mas...")) << "the welcome window chose Spanish";
    setLanguage(Language::Portuguese);
    click(window(), centreOf(k.moreCommand));
    click(window(), centreOf(k.lessCommand));
    EXPECT_EQ(k.moreCommand->caption(), QStringLiteral("Sepa mais..."));
}

// clearPanelsForChart disables the consultation window's hint timer and hides the reading panel,
// close command, hint, draw hint and banner. Only the advice panel stays, at top 5100, 5300 high
// and with an empty caption.
TEST_F(MainWindowTest, FalsearOpensTheEmptyChartPanelAndStopsTheHint)
{
    MainWindowControls& k = main().c();
    main().clearPanelsForChart();
    EXPECT_FALSE(ConsultationWindow::instance().c().hintTimer->isEnabled());
    EXPECT_FALSE(k.readingPanel->visible());
    EXPECT_FALSE(k.closeCommand->visible());
    EXPECT_FALSE(k.hintPanel->visible());
    EXPECT_FALSE(k.drawHint->visible());
    EXPECT_FALSE(k.banner->visible());
    EXPECT_TRUE(k.advicePanel->visible());
    EXPECT_EQ(k.advicePanel->topTwips(), 5100);
    EXPECT_EQ(k.advicePanel->heightTwips(), 5300);
    EXPECT_EQ(k.advicePanel->caption(), QString());
}

// Every hot spot is a child of the chart. Index 16 sits at left -120 twips, so its pixel geometry
// must also start left of the chart's origin.
TEST_F(MainWindowTest, HotSpotsLieOverTheChartAndTiwazsBeginsOutsideIt)
{
    MainWindowControls& k = main().c();
    for (Label* spot : k.hotSpot) {
        EXPECT_EQ(spot->parentWidget(), k.chart);
    }
    EXPECT_EQ(k.hotSpot[16]->leftTwips(), -120);
    EXPECT_LT(k.hotSpot[16]->geometry().left(), 0);
}

}  // namespace
}  // namespace varendil::testing
