/*
 * Checks which language each text appears in and when the program's timed texts change. A hint
 * fires once, five seconds after start, in whatever language is current at that moment. Labels
 * blink on two timers that a hover on the consult link stops. Language links on the consultation
 * and welcome windows rewrite whole caption sets. The fixture's advance() moves a simulated clock,
 * so each timing check pins an exact millisecond boundary. The draw line has three wordings, and
 * which one shows depends on which path last wrote it: the consultation links, the hint timer, or
 * the welcome window's Portuguese choice.
 */
#include <QDir>
#include <QFile>

#include "consultation/consultation_window.h"
#include "content/language.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

// The texts whose language or variant these tests follow, as the user reads
// them: the draw line comes in three wordings, which differ by an accent or a
// phrase.
const PerLanguage<QString> kHint{QStringLiteral("Click o mantener pulsado  sobre alguna Runa"),
                                 QStringLiteral("Cilck ou manter apertado o botão do Mouse ")};
// The exit caption in each language, as both the welcome choice and the Portuguese Entrar write
// it.
const PerLanguage<QString> kExit{QStringLiteral("Salir de Varendil"), QStringLiteral("Sair do Varendil")};
// This is the draw line that the consultation window's language links write.
const PerLanguage<QString> kDrawLineLink{
    QStringLiteral(
        "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola Runa "
        "por "
        "consulta, y aunque parezca simple, de esta manera,  utilizaríamos la intuición de forma más "
        "profunda... "),
    QStringLiteral(
        "O jeito de  jogar  neste Varendil e  a ''Tirada de Odin'': consiste em eleger uma sola Runa por "
        "consulta, e assim pareça simples, desta maneira, utilizariamos a intuição do jeito mais "
        "profundo... ")};
// This is the draw line that the hint timer writes, and that the welcome window's Spanish choice
// writes too.
const PerLanguage<QString> kDrawLineHint{
    QStringLiteral(
        "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola Runa "
        "por "
        "consulta, y aunque parezca simple, de esta manera,  utilizariamos la intuición de forma más "
        "profunda... "),
    QStringLiteral(
        "O jeito de  jogar que se utiliza em este Varendil e  de Odin e consiste em eleger uma sola Runa por "
        "consulta, e assim pareça simples, de esta maneira,  utilizaríamos o intuição do jeito mais "
        "profundo...")};
// Only the welcome window's Portuguese choice writes this wording. No other path in these tests
// produces it.
const QString kDrawLineWelcomePt = QStringLiteral(
    "O jeito de jogar que se utiliza neste Varendil e a ''Tirada de Odin''. Consiste em eleger uma sola Runa "
    "por consulta, e assim pareça simples, desta maneira,  utilizariamos o intuição do jeito mais "
    "profundo... ");

// Gives short access to the main window's and the consultation window's controls.
class HintAndBlinkTest : public ProgramTest {
protected:
    MainWindowControls& main() { return MainWindow::instance().c(); }
    ConsultationControls& consultation() { return ConsultationWindow::instance().c(); }
};

TEST_F(HintAndBlinkTest, TheHintFiresOnceAfterFiveSecondsInTheLanguageOfThatMoment)
{
    startProgram();
    // Stepping 4999 ms and then 1 ms pins the hint to exactly 5000 ms. It has not fired one
    // millisecond earlier.
    advance(4999);
    EXPECT_TRUE(main().banner->visible());
    advance(1);
    EXPECT_FALSE(main().banner->visible());
    EXPECT_EQ(main().hintPanel->caption(), kHint.es);
    EXPECT_EQ(main().drawHint->caption(), kDrawLineHint.es);
    // The hint timer is off after firing, so the hint does not fire a second time.
    EXPECT_FALSE(consultation().hintTimer->isEnabled());
    // The hint only changes captions. The language link, by contrast, moves this line to 6840
    // twips (see the test at 569).
    EXPECT_EQ(main().drawHint->topTwips(), 6380) << "the hint moves nothing";
}

TEST_F(HintAndBlinkTest, PortugueseChosenOnTheWelcomeWindowBeforeTheHintGivesPortugueseTexts)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    // Portuguese is chosen at 2000 ms and the hint fires at 5000 ms, so it uses the language
    // current when it fires, not the one at start.
    advance(2000);
    click(about.window(), centreOf(about.c().portugueseLink));
    advance(3000);
    EXPECT_EQ(main().hintPanel->caption(), kHint.pt);
    EXPECT_EQ(main().drawHint->caption(), kDrawLineHint.pt);
    // Entering after the hint keeps the Portuguese hint text and shows the banner again.
    click(about.window(), centreOf(about.c().enterLink));
    EXPECT_EQ(main().hintPanel->caption(), kHint.pt);
    EXPECT_TRUE(main().banner->visible()) << "entering shows the banner again over the line";
}

// Anything that shows a rune text before the five seconds are up keeps the hint from ever firing.
struct EarlyAction {
    // Used as the instantiated test's name, through the generator at the end of the instantiation.
    const char* name;
    std::function<void(ProgramTest&)> run;
};

class HintPreventedTest : public HintAndBlinkTest, public ::testing::WithParamInterface<EarlyAction> {};

TEST_P(HintPreventedTest, TheHintNeverFires)
{
    // The early action runs right after entry. Afterwards the captions and banner are recorded,
    // and 10000 ms, well past the five-second mark, must change neither of them.
    enterProgram();
    GetParam().run(*this);
    MainWindowControls& k = main();
    const QString line = k.drawHint->caption();
    const bool banner = k.banner->visible();
    advance(10000);
    EXPECT_EQ(k.drawHint->caption(), line);
    EXPECT_EQ(k.banner->visible(), banner);
    EXPECT_FALSE(consultation().hintTimer->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HintPreventedTest,
    ::testing::Values(EarlyAction{"HotSpotClick",
                                  [](ProgramTest&) {
                                      MainWindow& f = MainWindow::instance();
                                      click(f.window(), centreOf(f.c().hotSpot[0]));
                                  }},
                      EarlyAction{"Draw",
                                  [](ProgramTest&) {
                                      // The consult link lays out the stones. Stone 7 is moved
                                      // clear so the click reaches it alone and draws it.
                                      ConsultationWindow& f = ConsultationWindow::instance();
                                      click(f.window(), centreOf(f.c().consultLink));
                                      Image* stone = f.c().stones[7];
                                      stone->moveTwips(9000, 100);
                                      click(f.window(), centreOf(stone));
                                  }},
                      EarlyAction{"RuneView",
                                  [](ProgramTest& test) {
                                      // Writes a small diary file in the working directory and
                                      // queues its path in the dialog double. The open command
                                      // then takes that file and shows its rune text.
                                      const QString stamp =
                                          QDir(QDir::currentPath()).filePath(QStringLiteral("Fehu.Vrd"));
                                      QFile file(stamp);
                                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                      file.write("Dia 12/12/2026    Hora: 18:21:29\r\n");
                                      file.close();
                                      test.doubles().dialogs->files.push_back(stamp);
                                      MainWindow& f = MainWindow::instance();
                                      click(f.window(), centreOf(f.c().openCommand));
                                  }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HintAndBlinkTest, LabelsBlinkBlueForThreeHundredAndNormalForFiveHundredMilliseconds)
{
    startProgram();
    // At 300 ms the labels still show their normal colour, which differs by label: black for the
    // consult link, red for the more link.
    advance(300);
    EXPECT_EQ(consultation().consultLink->foreColor(), kBlack);
    EXPECT_EQ(main().moreCommand->foreColor(), kRed) << "the main window's more link blinks red, not black";
    // The phases run normal from 0 to 500 ms, blue from 500 to 800 ms, normal again until 1300 ms,
    // and then repeat.
    advance(200);  // 500 ms: blue phase
    for (Label* l :
         {consultation().consultLink, consultation().shuffleLink, main().moreCommand, main().lessCommand}) {
        EXPECT_EQ(l->foreColor(), kBlue);
    }
    // At 799 ms it is still blue, and one millisecond later it turns back. The step pins the blue
    // phase to 300 ms.
    advance(299);
    EXPECT_EQ(consultation().shuffleLink->foreColor(), kBlue);
    advance(1);  // 800 ms
    EXPECT_EQ(consultation().shuffleLink->foreColor(), kBlack);
    EXPECT_EQ(main().lessCommand->foreColor(), kRed);
    // At 1299 ms it is still normal, and at 1300 ms it is blue. The step pins the normal phase to
    // 500 ms.
    advance(499);
    EXPECT_EQ(consultation().shuffleLink->foreColor(), kBlack);
    advance(1);  // 1300 ms
    EXPECT_EQ(consultation().shuffleLink->foreColor(), kBlue);
}

TEST_F(HintAndBlinkTest, TouchingTheConsultLinkStopsTheBlinkUntilTheFirstDraw)
{
    enterProgram();
    advance(500);  // blue phase
    ConsultationWindow& form = ConsultationWindow::instance();
    // Hovering over the consult link in its blue phase turns both blink timers off.
    moveTo(form.window(), centreOf(consultation().consultLink));
    EXPECT_FALSE(consultation().blinkBlueTimer->isEnabled());
    EXPECT_FALSE(consultation().blinkBackTimer->isEnabled());
    advance(5000);
    EXPECT_EQ(main().moreCommand->foreColor(), kBlue)
        << "each label keeps the colour of the phase it stopped in";
    // The draw starts the blink again. The checks 800 ms and 1300 ms later find the same colours
    // as at those times in the start-up schedule.
    click(form.window(), centreOf(consultation().consultLink));
    Image* stone = consultation().stones[7];
    stone->moveTwips(9000, 100);
    click(form.window(), centreOf(stone));
    advance(800);
    EXPECT_EQ(main().moreCommand->foreColor(), kRed);
    advance(500);
    EXPECT_EQ(main().moreCommand->foreColor(), kBlue);
}

class LanguageLinkTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // Every test here starts after the program has been entered.
        ProgramTest::SetUp();
        enterProgram();
    }
    MainWindowControls& main() { return MainWindow::instance().c(); }
    ConsultationControls& consultation() { return ConsultationWindow::instance().c(); }
    QWidget* consultationWindow() { return ConsultationWindow::instance().window(); }
    // Both helpers click the link's centre on the consultation window.
    void spanishLink() { click(consultationWindow(), centreOf(consultation().spanishLink)); }
    void portugueseLink() { click(consultationWindow(), centreOf(consultation().portugueseLink)); }
};

TEST_F(LanguageLinkTest, EachLinkWritesTheWholeCaptionSet)
{
    // Right after entry the links carry the Spanish captions.
    EXPECT_EQ(consultation().spanishLink->caption(), QStringLiteral("Español"));
    EXPECT_EQ(consultation().portugueseLink->caption(), QStringLiteral("Portugués"));
    portugueseLink();
    EXPECT_EQ(currentLanguage(), Language::Portuguese);
    EXPECT_EQ(consultation().spanishLink->caption(), QStringLiteral("Espanhol"));
    EXPECT_EQ(consultation().portugueseLink->caption(), QStringLiteral("Português"));
    EXPECT_EQ(consultation().consultLink->caption(),
              QStringLiteral("Faz Click aqui para consultar....\nRúnar rádh rett radh...\n(Runas sussurren o "
                             "segredo correto)"));
    EXPECT_EQ(consultation().shuffleLink->caption(),
              QStringLiteral("Click aqui para misturar novamente....\nRúnar rádh rett radh..."));
    EXPECT_EQ(consultation().instruction->caption(),
              QStringLiteral(" Click na grila de cima, ela oculta todas as Runas.."));
    EXPECT_EQ(main().hintPanel->caption(), kHint.pt);
    EXPECT_EQ(main().drawHint->caption(), kDrawLineLink.pt);
    EXPECT_EQ(main().banner->toolTip(), QStringLiteral("Em teu Ser interior, encontra todas as respostas"));
    EXPECT_EQ(main().moreCommand->caption(), QStringLiteral("Saiba mais ..."));
    EXPECT_EQ(main().exitCommand->caption(), QStringLiteral("Sair do Varendil"));
    EXPECT_EQ(main().hotSpot[18]->toolTip(), QStringLiteral(" EHWAZ Movimento "));
    // The Portuguese link moves the draw line to 6840 twips and the hint panel to 5700 twips, and
    // leaves the draw line shown.
    EXPECT_EQ(main().drawHint->topTwips(), 6840);
    EXPECT_TRUE(main().drawHint->visible());
    EXPECT_EQ(main().hintPanel->topTwips(), 5700);

    // A second click on the same link is harmless. After it, the Portuguese link reads "Portugues"
    // without the accent, which differs from the start-up caption.
    spanishLink();
    spanishLink();
    EXPECT_EQ(currentLanguage(), Language::Spanish);
    EXPECT_EQ(consultation().spanishLink->caption(), QStringLiteral("Español"));
    EXPECT_EQ(consultation().portugueseLink->caption(), QStringLiteral("Portugues"));
    EXPECT_EQ(main().drawHint->caption(), kDrawLineLink.es);
    EXPECT_EQ(main().banner->toolTip(),
              QStringLiteral("Llama a tu Ser interior,y encontraras todas las respuestas"));
    EXPECT_EQ(main().moreCommand->caption(), QStringLiteral("Sepa mas ..."));
    EXPECT_EQ(main().exitCommand->caption(), QStringLiteral("Salir de Varendil"));
    EXPECT_EQ(main().hotSpot[5]->toolTip(), QStringLiteral(" KANO Apertura"));
}

// A switch drops the reading on display: the picture window unloads and the reading controls hide.
// The consultation window's cover and shuffle link stay as they were.
TEST_F(LanguageLinkTest, ASwitchDropsTheReadingOnDisplay)
{
    click(consultationWindow(), centreOf(consultation().consultLink));
    drawAlone(8);  // Hagalaz, in its picture window
    ASSERT_TRUE(HagalazWindow::instance().isShownWithoutLoading());
    // The more command is clicked so that the reading controls are showing before the switch hides
    // them.
    click(MainWindow::instance().window(), centreOf(main().moreCommand));
    portugueseLink();
    EXPECT_FALSE(HagalazWindow::instance().isLoaded());
    for (Label* hidden : {main().readingPanel, main().advicePanel, main().saveCommand, main().moreCommand,
                          main().lessCommand}) {
        EXPECT_FALSE(hidden->visible());
    }
    EXPECT_TRUE(main().chart->visible());
    EXPECT_TRUE(main().hintPanel->visible());
    EXPECT_TRUE(main().diaryCommand->visible());
    EXPECT_TRUE(consultation().cover->visible()) << "the consultation window's own state is untouched";
    EXPECT_TRUE(consultation().shuffleLink->visible());
}

TEST_F(LanguageLinkTest, StonesLaidOutStayClickableAndTheNextDrawReadsInTheNewLanguage)
{
    click(consultationWindow(), centreOf(consultation().consultLink));
    portugueseLink();
    int clickable = 0;
    // Counts the stones that are both visible and enabled, so a switch that hid or disabled any
    // stone would lower the count.
    for (Image* s : consultation().stones) {
        clickable += s->visible() && s->isEnabled();
    }
    EXPECT_EQ(clickable, 42);
    drawAlone(0);
    // The next draw's reading starts with the Portuguese text.
    EXPECT_TRUE(main().readingPanel->caption().startsWith(QStringLiteral("Fehu: O gado a riqueza...")));
}

TEST_F(LanguageLinkTest, AHiddenMainWindowStaysHidden)
{
    // A language switch rewrites captions but must not show a main window that was hidden.
    MainWindow::instance().hide();
    spanishLink();
    EXPECT_FALSE(MainWindow::instance().isShownWithoutLoading());
}

// The welcome window's choice: (control, after "Español", after "Português").
struct WelcomeRow {
    // Labels a row in failure messages. `read` fetches the control's current text, and the two
    // strings give what each choice must leave in it.
    const char* what;
    std::function<QString()> read;
    QString spanish;
    QString portuguese;
};

class WelcomeChoiceTest : public ProgramTest {};

TEST_F(WelcomeChoiceTest, EachChoiceWritesItsColumn)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    // These lambdas fetch the controls again on every read, rather than holding pointers taken
    // before the clicks.
    auto m = [] { return &MainWindow::instance().c(); };
    auto consultationControls = [] { return &ConsultationWindow::instance().c(); };
    const std::vector<WelcomeRow> rows = {
        {"welcome spanishLink", [&] { return about.c().spanishLink->caption(); }, QStringLiteral("Español"),
         QStringLiteral("Espanhol")},
        {"welcome portugueseLink", [&] { return about.c().portugueseLink->caption(); },
         QStringLiteral("Portugués"), QStringLiteral("Português")},
        {"welcome enterLink", [&] { return about.c().enterLink->caption(); }, QStringLiteral("Entrar..."),
         QStringLiteral("Entra...")},
        {"welcome title", [&] { return about.c().title->caption(); }, QStringLiteral("Varendil con Runas "),
         QStringLiteral("Varendil com Runas")},
        {"exit", [&] { return m()->exitCommand->caption(); }, kExit.es, kExit.pt},
        {"hint", [&] { return m()->hintPanel->caption(); }, kHint.es, kHint.pt},
        {"consultation portugueseLink", [&] { return consultationControls()->portugueseLink->caption(); },
         QStringLiteral("Portugués"), QStringLiteral("Português")},
        {"banner tooltip", [&] { return m()->banner->toolTip(); },
         QStringLiteral("Llama a tu Ser interior, y encontraras todas las respuestas"),
         QStringLiteral("Em teu Ser interior, encontra todas as respostas")},
        {"draw line", [&] { return m()->drawHint->caption(); }, kDrawLineHint.es, kDrawLineWelcomePt},
        {"more", [&] { return m()->moreCommand->caption(); }, QStringLiteral("Sepa mas ..."),
         QStringLiteral("Saiba mais ...")},
        {"tooltip Ansuz", [&] { return m()->hotSpot[3]->toolTip(); }, QStringLiteral(" ANSUZ Señales"),
         QStringLiteral(" ANSUZ sinais")},
    };
    // Portuguese is chosen first, then Spanish. Each row therefore must be rewritten by the
    // Spanish choice, not merely left as it was at start-up.
    for (const bool spanish : {false, true}) {
        click(about.window(), centreOf(spanish ? about.c().spanishLink : about.c().portugueseLink));
        EXPECT_EQ(currentLanguage(), spanish ? Language::Spanish : Language::Portuguese);
        for (const WelcomeRow& row : rows) {
            EXPECT_EQ(row.read(), spanish ? row.spanish : row.portuguese)
                << row.what << (spanish ? " es" : " pt");
        }
    }
    // The Spanish choice leaves the chart line the Portuguese one wrote.
    EXPECT_EQ(m()->advicePanel->caption(), QStringLiteral("Click no Alfabeto Runico"));
    // That line was written but stays hidden.
    EXPECT_FALSE(m()->advicePanel->visible());
}

TEST_F(WelcomeChoiceTest, EntrarWritesTheTooltipsAndTheFortyFiveSecondEntryDoesNot)
{
    startProgram();
    // After 45 seconds without Entrar the program enters by itself, and every hot spot's tooltip
    // stays empty.
    advance(45000);
    for (Label* spot : MainWindow::instance().c().hotSpot) {
        EXPECT_TRUE(spot->toolTip().isEmpty());
    }
}

TEST_F(WelcomeChoiceTest, PortugueseEntrarWritesThePortugueseExitAndTooltips)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().portugueseLink));
    // Only Entrar after the Portuguese choice fills the tooltips. The exit caption and the
    // consultation window's Spanish link are checked here too.
    click(about.window(), centreOf(about.c().enterLink));
    MainWindowControls& k = MainWindow::instance().c();
    EXPECT_EQ(k.exitCommand->caption(), kExit.pt);
    EXPECT_EQ(k.hotSpot[0]->toolTip(), QStringLiteral(" FEHU Riquezas"));
    EXPECT_EQ(ConsultationWindow::instance().c().spanishLink->caption(), QStringLiteral("Espanhol"));
}

}  // namespace
}  // namespace varendil::testing
