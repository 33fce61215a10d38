#include "consultation/consultation_window.h"
#include "content/captions.h"
#include "content/language.h"
#include "content/pictures.h"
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
    MainWindow& main = MainWindow::DefaultInstance();
    ConsultationWindow& consultation = ConsultationWindow::DefaultInstance();
    ASSERT_TRUE(main.isLoaded());
    ASSERT_TRUE(consultation.isLoaded());
    EXPECT_FALSE(main.isShownWithoutLoading());
    EXPECT_FALSE(consultation.isShownWithoutLoading());
    EXPECT_EQ(main.Left(), 11000);
    EXPECT_EQ(main.Top(), 0);
    EXPECT_EQ(consultation.Left(), 0);
    EXPECT_EQ(main.c().hintPanel->Top(), 5700);
    EXPECT_TRUE(main.c().hintPanel->Visible());
    EXPECT_EQ(main.c().hintPanel->Caption(), QStringLiteral("Cilck ou manter apertado o botão do Mouse "));
    EXPECT_EQ(main.c().readingPanel->Left(), 0);
    EXPECT_TRUE(main.c().banner->Visible());
    // The main window loaded while the language was still Portuguese.
    EXPECT_EQ(main.c().moreCommand->Caption(), QStringLiteral("Sepa mais..."));
    EXPECT_TRUE(WelcomeWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(currentLanguage(), Language::Spanish);
}

TEST_F(StartupTest, WelcomeWindowIsCentredWithItsSpanishCaptions)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    EXPECT_EQ(about.Left(), d.screen->width / 2 - 11385 / 2);
    EXPECT_EQ(about.Top(), d.screen->height / 2 - 5640 / 2);
    EXPECT_EQ(about.Caption(), QStringLiteral("          Gracias..."));
    EXPECT_EQ(about.c().enterLink->Caption(), QStringLiteral("Entrar"));
    EXPECT_EQ(about.c().portugueseLink->Caption(), QStringLiteral("Português"));
    EXPECT_TRUE(about.c().authorLines->Caption().startsWith(
        QStringLiteral("Software: Varendil con Runas.exe, (32 bits)\n")));
    // The painting comes at the size its control stretches it to, so the
    // first frame draws it without scaling.
    EXPECT_EQ(about.c().picture->size(), content::kWelcomePictureShown);
}

enum class Entry { Entrar, FortyFiveSeconds, SystemClose };

class WelcomeEntryTest : public ProgramTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(WelcomeEntryTest, EveryEntryRunsTheUnloadStepsOnce)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    switch (GetParam()) {
        case Entry::Entrar:
            click(about.window(), centreOf(about.c().enterLink));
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
    MainWindow& main = MainWindow::DefaultInstance();
    EXPECT_TRUE(main.isShownWithoutLoading());
    EXPECT_TRUE(ConsultationWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(main.c().hintPanel->Caption(), QStringLiteral("Click o mantener pulsado  sobre alguna Runa"));
    EXPECT_TRUE(main.c().banner->Visible());
    EXPECT_TRUE(main.c().chart->Visible());
    EXPECT_FALSE(main.c().saveCommand->Visible());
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
    Label* entrar = WelcomeWindow::DefaultInstance().c().enterLink;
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
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    QWidget* w = about.window();
    moveTo(w, centreOf(about.c().enterLink));
    EXPECT_EQ(about.c().enterLink->ForeColor(), kRed);
    EXPECT_TRUE(about.c().enterLink->FontUnderline());
    advance(500);
    EXPECT_TRUE(about.c().enterLink->FontUnderline()) << "the blink changes only the colour";
    moveTo(w, centreOf(about.c().webAddress));
    EXPECT_EQ(about.c().webAddress->ForeColor(), kBlue);
    EXPECT_TRUE(about.c().webAddress->FontUnderline());
    moveTo(w, twipsPoint(9000, 600));
    for (Label* l : {about.c().enterLink, about.c().spanishLink, about.c().portugueseLink}) {
        EXPECT_EQ(l->ForeColor(), kBlue);
        EXPECT_FALSE(l->FontUnderline());
    }
    EXPECT_TRUE(about.c().webAddress->FontUnderline());
    moveTo(w, centreOf(about.c().title));
    EXPECT_EQ(about.c().enterLink->ForeColor(), kBlue) << "the title has no pointer effect";
}

TEST_F(StartupTest, WebLinkOpensTheAddressThroughTheShell)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    click(about.window(), centreOf(about.c().webAddress));
    ASSERT_EQ(d.shell->opened.size(), 1u);
    EXPECT_EQ(d.shell->opened[0], captions::kWebAddress);
    EXPECT_TRUE(about.isLoaded());
}

TEST_F(StartupTest, ReturningToTheWelcomeWindowIsNoActivation)
{
    startProgram();
    setLanguage(Language::Portuguese);
    WelcomeWindow::DefaultInstance().Show();
    EXPECT_EQ(currentLanguage(), Language::Portuguese);
}

}  // namespace
}  // namespace varendil::testing
