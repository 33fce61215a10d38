#include "app/app.h"
#include "consultation/consultation_window.h"
#include "content/captions.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, MainLeavesBothWindowsLoadedHiddenAndPlacedWithThePortugueseHint)
{
    startProgram();
    Form1& main = Form1::DefaultInstance();
    Form5& consultation = Form5::DefaultInstance();
    ASSERT_TRUE(main.isLoaded());
    ASSERT_TRUE(consultation.isLoaded());
    EXPECT_FALSE(main.isShownWithoutLoading());
    EXPECT_FALSE(consultation.isShownWithoutLoading());
    EXPECT_EQ(main.Left(), 11000);
    EXPECT_EQ(main.Top(), 0);
    EXPECT_EQ(consultation.Left(), 0);
    EXPECT_EQ(main.c().Label34->Top(), 5700);
    EXPECT_TRUE(main.c().Label34->Visible());
    EXPECT_EQ(main.c().Label34->Caption(), QStringLiteral("Cilck ou manter apertado o botão do Mouse "));
    EXPECT_EQ(main.c().Label26->Left(), 0);
    EXPECT_TRUE(main.c().Picture2->Visible());
    // The main window loaded while the language was still Portuguese.
    EXPECT_EQ(main.c().Label31->Caption(), QStringLiteral("Sepa mais..."));
    EXPECT_TRUE(frmAbout::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(Module1::Espanol, -1);
}

TEST_F(StartupTest, WelcomeWindowIsCentredWithItsSpanishCaptions)
{
    startProgram();
    frmAbout& about = frmAbout::DefaultInstance();
    EXPECT_EQ(about.Left(), d.screen->width / 2 - 11385 / 2);
    EXPECT_EQ(about.Top(), d.screen->height / 2 - 5640 / 2);
    EXPECT_EQ(about.Caption(), QStringLiteral("          Gracias..."));
    EXPECT_EQ(about.c().Label1->Caption(), QStringLiteral("Entrar"));
    EXPECT_EQ(about.c().Label6->Caption(), QStringLiteral("Português"));
    EXPECT_TRUE(about.c().Label2->Caption().startsWith(
        QStringLiteral("Software: Varendil con Runas.exe, (32 bits)\n")));
}

enum class Entry { Entrar, FortyFiveSeconds, SystemClose };

class WelcomeEntryTest : public ProgramTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(WelcomeEntryTest, EveryEntryRunsTheUnloadStepsOnce)
{
    startProgram();
    frmAbout& about = frmAbout::DefaultInstance();
    switch (GetParam()) {
        case Entry::Entrar:
            click(about.window(), centreOf(about.c().Label1));
            break;
        case Entry::FortyFiveSeconds:
            advance(44999);
            ASSERT_TRUE(about.isLoaded());
            advance(1);
            break;
        case Entry::SystemClose:
            about.window()->close();
            break;
    }
    EXPECT_FALSE(about.isLoaded());
    Form1& main = Form1::DefaultInstance();
    EXPECT_TRUE(main.isShownWithoutLoading());
    EXPECT_TRUE(Form5::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(main.c().Label34->Caption(), QStringLiteral("Click o mantener pulsado  sobre alguna Runa"));
    EXPECT_TRUE(main.c().Picture2->Visible());
    EXPECT_TRUE(main.c().Picture1->Visible());
    EXPECT_FALSE(main.c().Label29->Visible());
    EXPECT_EQ(d.program->quitCalls, 0);
    // Showing the main window activated it, and its request to unload the
    // welcome window again found nothing to do.
    advance(60000);
    EXPECT_FALSE(about.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Entries, WelcomeEntryTest,
                         ::testing::Values(Entry::Entrar, Entry::FortyFiveSeconds, Entry::SystemClose),
                         [](const auto& param) {
                             switch (param.param) {
                                 case Entry::Entrar:
                                     return std::string("Entrar");
                                 case Entry::FortyFiveSeconds:
                                     return std::string("FortyFiveSeconds");
                                 default:
                                     return std::string("SystemClose");
                             }
                         });

TEST_F(StartupTest, EntrarBlinksBlueAndBlackEveryHalfSecond)
{
    startProgram();
    Label* entrar = frmAbout::DefaultInstance().c().Label1;
    EXPECT_EQ(entrar->ForeColor(), kSysWindowText);
    advance(500);
    EXPECT_EQ(entrar->ForeColor(), kBlue);
    advance(500);
    EXPECT_EQ(entrar->ForeColor(), kBlack);
    advance(500);
    EXPECT_EQ(entrar->ForeColor(), kBlue);
}

TEST_F(StartupTest, PointerColoursOnTheWelcomeWindow)
{
    startProgram();
    frmAbout& about = frmAbout::DefaultInstance();
    QWidget* w = about.window();
    moveTo(w, centreOf(about.c().Label1));
    EXPECT_EQ(about.c().Label1->ForeColor(), kRed);
    EXPECT_TRUE(about.c().Label1->FontUnderline());
    advance(500);
    EXPECT_TRUE(about.c().Label1->FontUnderline()) << "the blink changes only the colour";
    moveTo(w, centreOf(about.c().Label7));
    EXPECT_EQ(about.c().Label7->ForeColor(), kBlue);
    EXPECT_TRUE(about.c().Label7->FontUnderline());
    moveTo(w, twipsPoint(9000, 600));
    for (Label* l : {about.c().Label1, about.c().Label5, about.c().Label6}) {
        EXPECT_EQ(l->ForeColor(), kBlue);
        EXPECT_FALSE(l->FontUnderline());
    }
    EXPECT_TRUE(about.c().Label7->FontUnderline());
    moveTo(w, centreOf(about.c().Label3));
    EXPECT_EQ(about.c().Label1->ForeColor(), kBlue) << "the title has no pointer effect";
}

TEST_F(StartupTest, WebLinkOpensTheAddressThroughTheShell)
{
    startProgram();
    frmAbout& about = frmAbout::DefaultInstance();
    click(about.window(), centreOf(about.c().Label7));
    ASSERT_EQ(d.shell->opened.size(), 1u);
    EXPECT_EQ(d.shell->opened[0], captions::kWebAddress);
    EXPECT_TRUE(about.isLoaded());
}

TEST_F(StartupTest, ReturningToTheWelcomeWindowIsNoActivation)
{
    startProgram();
    Module1::Espanol = 0;
    frmAbout::DefaultInstance().Show();
    EXPECT_EQ(Module1::Espanol, 0);
}

}  // namespace
}  // namespace varendil::testing
