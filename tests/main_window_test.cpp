#include "app/app.h"
#include "consultation/consultation_window.h"
#include "fixture.h"
#include "main_window/main_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

class MainWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
    }
    Form1& main() { return Form1::DefaultInstance(); }
    QWidget* window() { return main().window(); }
    void showAllCommands()
    {
        for (Label* l : {main().c().Label29, main().c().Label30, main().c().Label31, main().c().Label35}) {
            l->setVisible(true);
        }
    }
};

struct LinkCase {
    const char* name;
    Label* Form1Controls::*label;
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
    if (c.label == &Form1Controls::Label30) {
        main().c().Label27->setVisible(false);  // they share one place
    }
    if (c.label == &Form1Controls::Label31) {
        main().c().Label32->setVisible(false);
    }
    label->setVisible(true);
    const QPoint at = centreOf(label);
    moveTo(window(), at);
    EXPECT_EQ(label->ForeColor(), kRed);
    EXPECT_TRUE(label->FontUnderline());
    press(window(), at);
    EXPECT_EQ(label->ForeColor(), c.down);
    EXPECT_EQ(label->FontUnderline(), c.downUnderline);
    // Released away from the label: MouseUp without a click.
    release(window(), twipsPoint(9500, 4000));
    EXPECT_EQ(label->ForeColor(), c.down);
    EXPECT_EQ(label->FontUnderline(), c.downUnderline);
    if (c.label == &Form1Controls::Label30 || c.label == &Form1Controls::Label37) {
        return;  // its click closes the window it stands on; the view's and the exit's tests click it
    }
    click(window(), at);
    EXPECT_EQ(label->ForeColor(), c.clicked);
    EXPECT_EQ(label->FontUnderline(), c.clickedUnderline);
}

// The press of a label without a MouseDown handler keeps the hover look; the
// click then turns it blue (the exit label excepted).
INSTANTIATE_TEST_SUITE_P(
    Commands, LinkLabelTest,
    ::testing::Values(LinkCase{"Abrir", &Form1Controls::Label27, kRed, true, kBlue, false},
                      LinkCase{"Diario", &Form1Controls::Label28, kBlue, true, kBlue, false},
                      LinkCase{"Guardar", &Form1Controls::Label29, kBlack, true, kBlue, false},
                      LinkCase{"Cerrar", &Form1Controls::Label30, kBlue, true, kBlue, false},
                      LinkCase{"Relatos", &Form1Controls::Label36, kBlue, true, kBlue, false},
                      LinkCase{"Salir", &Form1Controls::Label37, kRed, true, kRed, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainWindowTest, MovingOntoTheBareWindowOrEitherPanelResetsAllNineLabels)
{
    showAllCommands();
    Form1Controls& k = main().c();
    const std::vector<Label*> nine = {k.Label27, k.Label28, k.Label29, k.Label30, k.Label31,
                                      k.Label32, k.Label35, k.Label36, k.Label37};
    // The banner covers most of the main panel; its right end is free.
    for (const QPoint target : {twipsPoint(9500, 4000), twipsPoint(8600, 7000)}) {
        for (Label* l : nine) {
            l->setForeColor(kRed);
            l->setFontUnderline(true);
        }
        k.Label26->setForeColor(kRed);
        moveTo(window(), target);
        for (Label* l : nine) {
            EXPECT_EQ(l->ForeColor(), kBlack);
            EXPECT_FALSE(l->FontUnderline());
        }
    }
    EXPECT_EQ(k.Label26->ForeColor(), kBlack);
}

TEST_F(MainWindowTest, MovingOverTheChartBannerOrHintResetsNothing)
{
    Form1Controls& k = main().c();
    k.Label37->setForeColor(kRed);
    for (QWidget* over : std::vector<QWidget*>{k.hotSpot[3], k.Picture1, k.Picture2, k.Label34}) {
        moveTo(window(), centreOf(over));
        EXPECT_EQ(k.Label37->ForeColor(), kRed);
    }
}

TEST_F(MainWindowTest, CommandLabelsInFrontOfTheOpenPanelStayClickable)
{
    main().falsear();
    Form1Controls& k = main().c();
    k.Label37->setForeColor(kRed);
    moveTo(window(), centreOf(k.Label37));
    EXPECT_EQ(k.Label37->ForeColor(), kRed);
    moveTo(window(), twipsPoint(4000, 8000));
    EXPECT_EQ(k.Label37->ForeColor(), kBlack) << "the second panel lies beneath and resets the commands";
}

TEST_F(MainWindowTest, MoreAndLessToggleThePanelsAndMoveEveryPhotographHome)
{
    Form1Controls& k = main().c();
    k.Label31->setVisible(true);
    k.Image1[5]->Move(100, 100);
    k.Image1[40]->Move(200, 300);
    click(window(), centreOf(k.Label31));
    EXPECT_EQ(k.Label26->Height(), 5815);
    EXPECT_TRUE(k.Label25->Visible());
    EXPECT_FALSE(k.Label31->Visible());
    EXPECT_TRUE(k.Label32->Visible());
    EXPECT_EQ(k.Label32->Caption(), QStringLiteral("Menos..."));
    EXPECT_EQ(k.Image1[5]->Left(), 2410);
    EXPECT_EQ(k.Image1[40]->Top(), 0);

    click(window(), centreOf(k.Label32));
    EXPECT_EQ(k.Label26->Height(), 1150);
    EXPECT_FALSE(k.Label25->Visible());
    EXPECT_EQ(k.Label31->Caption(), QStringLiteral("Sepa mas...")) << "the welcome window chose Spanish";
    Module1::Espanol = 0;
    click(window(), centreOf(k.Label31));
    click(window(), centreOf(k.Label32));
    EXPECT_EQ(k.Label31->Caption(), QStringLiteral("Sepa mais..."));
}

TEST_F(MainWindowTest, FalsearOpensTheEmptyChartPanelAndStopsTheHint)
{
    Form1Controls& k = main().c();
    main().falsear();
    EXPECT_FALSE(Form5::DefaultInstance().c().Timer1->Enabled());
    EXPECT_FALSE(k.Label26->Visible());
    EXPECT_FALSE(k.Label30->Visible());
    EXPECT_FALSE(k.Label34->Visible());
    EXPECT_FALSE(k.Label33->Visible());
    EXPECT_FALSE(k.Picture2->Visible());
    EXPECT_TRUE(k.Label25->Visible());
    EXPECT_EQ(k.Label25->Top(), 5100);
    EXPECT_EQ(k.Label25->Height(), 5300);
    EXPECT_EQ(k.Label25->Caption(), QString());
}

TEST_F(MainWindowTest, HotSpotsLieOverTheChartAndLabel17BeginsOutsideIt)
{
    Form1Controls& k = main().c();
    for (Label* spot : k.hotSpot) {
        EXPECT_EQ(spot->parentWidget(), k.Picture1);
    }
    EXPECT_EQ(k.hotSpot[16]->Left(), -120);
    EXPECT_LT(k.hotSpot[16]->geometry().left(), 0);
}

}  // namespace
}  // namespace varendil::testing
