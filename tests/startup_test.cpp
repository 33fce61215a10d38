/*
 * Tests the program's startup and how the user leaves the welcome window. startProgram loads the
 * main and consultation windows hidden and placed, and shows the welcome window centred with
 * Spanish captions. Leaving the welcome window by its link, by its 45-second timer or by a system
 * close must each unload it and show both working windows. Fake time is moved on with advance in
 * milliseconds, which drives the link's blinking and the timer. Pointer effects, the web link
 * through the shell stub, and the language kept when the welcome window is shown again are checked
 * too.
 */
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
    MainWindow& main = MainWindow::instance();
    ConsultationWindow& consultation = ConsultationWindow::instance();
    ASSERT_TRUE(main.isLoaded());
    ASSERT_TRUE(consultation.isLoaded());
    EXPECT_FALSE(main.isShownWithoutLoading());
    EXPECT_FALSE(consultation.isShownWithoutLoading());
    // Places are in twips: the main window starts 11000 from the left, the consultation window at
    // 0.
    EXPECT_EQ(main.leftTwips(), 11000);
    EXPECT_EQ(main.topTwips(), 0);
    EXPECT_EQ(consultation.leftTwips(), 0);
    EXPECT_EQ(main.c().hintPanel->topTwips(), 5700);
    EXPECT_TRUE(main.c().hintPanel->visible());
    // The hint is the Portuguese caption even though startup ends with the language set to
    // Spanish.
    EXPECT_EQ(main.c().hintPanel->caption(), QStringLiteral("Cilck ou manter apertado o botão do Mouse "));
    EXPECT_EQ(main.c().readingPanel->leftTwips(), 0);
    EXPECT_TRUE(main.c().banner->visible());
    // The main window loaded while the language was still Portuguese.
    EXPECT_EQ(main.c().moreCommand->caption(), QStringLiteral("Sepa mais..."));
    EXPECT_TRUE(WelcomeWindow::instance().isShownWithoutLoading());
    EXPECT_EQ(currentLanguage(), Language::Spanish);
}

TEST_F(StartupTest, WelcomeWindowIsCentredWithItsSpanishCaptions)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    // Integer division: 11385 / 2 is 5692, so on a screen 15360 wide the left is 7680 - 5692 =
    // 1988.
    EXPECT_EQ(about.leftTwips(), d.screen->width / 2 - 11385 / 2);
    EXPECT_EQ(about.topTwips(), d.screen->height / 2 - 5640 / 2);
    // The leading blanks are part of the caption.
    EXPECT_EQ(about.caption(), QStringLiteral("          Gracias..."));
    EXPECT_EQ(about.c().enterLink->caption(), QStringLiteral("Entrar"));
    EXPECT_EQ(about.c().portugueseLink->caption(), QStringLiteral("Português"));
    EXPECT_TRUE(about.c().authorLines->caption().startsWith(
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
    WelcomeWindow& about = WelcomeWindow::instance();
    switch (GetParam()) {
        case Entry::Entrar:
            click(about.window(), centreOf(about.c().enterLink));
            break;
        case Entry::FortyFiveSeconds:
            // At 44999 ms the window is still loaded; one more millisecond reaches 45000 and must
            // unload it, which pins the boundary exactly.
            advance(44999);
            ASSERT_TRUE(about.isLoaded());
            advance(1);
            break;
        case Entry::SystemClose:
            // close() sends the window the same close request a system close would.
            about.window()->close();
            break;
    }
    EXPECT_FALSE(about.isLoaded());
    MainWindow& main = MainWindow::instance();
    EXPECT_TRUE(main.isShownWithoutLoading());
    EXPECT_TRUE(ConsultationWindow::instance().isShownWithoutLoading());
    // After any entry the hint is the Spanish one.
    EXPECT_EQ(main.c().hintPanel->caption(), QStringLiteral("Click o mantener pulsado  sobre alguna Runa"));
    EXPECT_TRUE(main.c().banner->visible());
    EXPECT_TRUE(main.c().chart->visible());
    EXPECT_FALSE(main.c().saveCommand->visible());
    // Leaving the welcome window must not end the program.
    EXPECT_EQ(d.program->quitCalls, 0);
    // Showing the main window activated it, and its request to unload the
    // welcome window again found nothing to do.
    advance(60000);
    EXPECT_FALSE(about.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Entries, WelcomeEntryTest,
                         ::testing::Values(Entry::Entrar, Entry::FortyFiveSeconds, Entry::SystemClose),
                         [](const auto& param) {
                             // default covers SystemClose, the only value left.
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
    Label* entrar = WelcomeWindow::instance().c().enterLink;
    // Before the first tick the link has the system text colour; after that each 500 ms alternates
    // blue and black.
    EXPECT_EQ(entrar->foreColor(), kSysWindowText);
    advance(500);
    EXPECT_EQ(entrar->foreColor(), kBlue);
    advance(500);
    EXPECT_EQ(entrar->foreColor(), kBlack);
    advance(500);
    EXPECT_EQ(entrar->foreColor(), kBlue);
}

TEST_F(StartupTest, PointerColoursOnTheWelcomeWindow)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    QWidget* w = about.window();
    moveTo(w, centreOf(about.c().enterLink));
    // Hovering turns Entrar red and underlined.
    EXPECT_EQ(about.c().enterLink->foreColor(), kRed);
    EXPECT_TRUE(about.c().enterLink->fontUnderline());
    advance(500);
    // The blink tick changes the colour only, not the underline.
    EXPECT_TRUE(about.c().enterLink->fontUnderline()) << "the blink changes only the colour";
    moveTo(w, centreOf(about.c().webAddress));
    EXPECT_EQ(about.c().webAddress->foreColor(), kBlue);
    EXPECT_TRUE(about.c().webAddress->fontUnderline());
    // A point where the test expects no link: the three links go back to blue without underline,
    // while the web address keeps its underline.
    moveTo(w, twipsPoint(9000, 600));
    for (Label* l : {about.c().enterLink, about.c().spanishLink, about.c().portugueseLink}) {
        EXPECT_EQ(l->foreColor(), kBlue);
        EXPECT_FALSE(l->fontUnderline());
    }
    EXPECT_TRUE(about.c().webAddress->fontUnderline());
    moveTo(w, centreOf(about.c().title));
    // Hovering the title leaves Entrar's colour as it was.
    EXPECT_EQ(about.c().enterLink->foreColor(), kBlue) << "the title has no pointer effect";
}

TEST_F(StartupTest, WebLinkOpensTheAddressThroughTheShell)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().webAddress));
    ASSERT_EQ(d.shell->opened.size(), 1u);
    EXPECT_EQ(d.shell->opened[0], captions::kWebAddress);
    // Opening the address leaves the welcome window loaded.
    EXPECT_TRUE(about.isLoaded());
}

TEST_F(StartupTest, ReturningToTheWelcomeWindowIsNoActivation)
{
    startProgram();
    setLanguage(Language::Portuguese);
    // Showing the window again must not reset the language to Spanish as the first startup does.
    WelcomeWindow::instance().show();
    EXPECT_EQ(currentLanguage(), Language::Portuguese);
}

}  // namespace
}  // namespace varendil::testing
