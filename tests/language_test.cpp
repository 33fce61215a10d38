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
const PerLanguage<QString> kExit{QStringLiteral("Salir de Varendil"), QStringLiteral("Sair do Varendil")};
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
const QString kDrawLineWelcomePt = QStringLiteral(
    "O jeito de jogar que se utiliza neste Varendil e a ''Tirada de Odin''. Consiste em eleger uma sola Runa "
    "por consulta, e assim pareça simples, desta maneira,  utilizariamos o intuição do jeito mais "
    "profundo... ");

class HintAndBlinkTest : public ProgramTest {
protected:
    MainWindowControls& main() { return MainWindow::DefaultInstance().c(); }
    ConsultationControls& consultation() { return ConsultationWindow::DefaultInstance().c(); }
};

TEST_F(HintAndBlinkTest, TheHintFiresOnceAfterFiveSecondsInTheLanguageOfThatMoment)
{
    startProgram();
    advance(4999);
    EXPECT_TRUE(main().banner->Visible());
    advance(1);
    EXPECT_FALSE(main().banner->Visible());
    EXPECT_EQ(main().hintPanel->Caption(), kHint.es);
    EXPECT_EQ(main().drawHint->Caption(), kDrawLineHint.es);
    EXPECT_FALSE(consultation().hintTimer->Enabled());
    EXPECT_EQ(main().drawHint->Top(), 6380) << "the hint moves nothing";
}

TEST_F(HintAndBlinkTest, PortugueseChosenOnTheWelcomeWindowBeforeTheHintGivesPortugueseTexts)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    advance(2000);
    click(about.window(), centreOf(about.c().portugueseLink));
    advance(3000);
    EXPECT_EQ(main().hintPanel->Caption(), kHint.pt);
    EXPECT_EQ(main().drawHint->Caption(), kDrawLineHint.pt);
    click(about.window(), centreOf(about.c().enterLink));
    EXPECT_EQ(main().hintPanel->Caption(), kHint.pt);
    EXPECT_TRUE(main().banner->Visible()) << "entering shows the banner again over the line";
}

// Anything that shows a rune text before the five seconds are up keeps the hint from ever firing.
struct EarlyAction {
    const char* name;
    std::function<void(ProgramTest&)> run;
};

class HintPreventedTest : public HintAndBlinkTest, public ::testing::WithParamInterface<EarlyAction> {};

TEST_P(HintPreventedTest, TheHintNeverFires)
{
    enterProgram();
    GetParam().run(*this);
    MainWindowControls& k = main();
    const QString line = k.drawHint->Caption();
    const bool banner = k.banner->Visible();
    advance(10000);
    EXPECT_EQ(k.drawHint->Caption(), line);
    EXPECT_EQ(k.banner->Visible(), banner);
    EXPECT_FALSE(consultation().hintTimer->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HintPreventedTest,
    ::testing::Values(EarlyAction{"HotSpotClick",
                                  [](ProgramTest&) {
                                      MainWindow& f = MainWindow::DefaultInstance();
                                      click(f.window(), centreOf(f.c().hotSpot[0]));
                                  }},
                      EarlyAction{"Draw",
                                  [](ProgramTest&) {
                                      ConsultationWindow& f = ConsultationWindow::DefaultInstance();
                                      click(f.window(), centreOf(f.c().consultLink));
                                      Image* stone = f.c().stones[7];
                                      stone->Move(9000, 100);
                                      click(f.window(), centreOf(stone));
                                  }},
                      EarlyAction{"RuneView",
                                  [](ProgramTest& test) {
                                      const QString stamp =
                                          QDir(QDir::currentPath()).filePath(QStringLiteral("Fehu.Vrd"));
                                      QFile file(stamp);
                                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                      file.write("Dia 12/12/2026    Hora: 18:21:29\r\n");
                                      file.close();
                                      test.doubles().dialogs->files.push_back(stamp);
                                      MainWindow& f = MainWindow::DefaultInstance();
                                      click(f.window(), centreOf(f.c().openCommand));
                                  }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HintAndBlinkTest, LabelsBlinkBlueForThreeHundredAndNormalForFiveHundredMilliseconds)
{
    startProgram();
    advance(300);
    EXPECT_EQ(consultation().consultLink->ForeColor(), kBlack);
    EXPECT_EQ(main().moreCommand->ForeColor(), kRed) << "the main window's more link blinks red, not black";
    advance(200);  // 500 ms: blue phase
    for (Label* l :
         {consultation().consultLink, consultation().shuffleLink, main().moreCommand, main().lessCommand}) {
        EXPECT_EQ(l->ForeColor(), kBlue);
    }
    advance(299);
    EXPECT_EQ(consultation().shuffleLink->ForeColor(), kBlue);
    advance(1);  // 800 ms
    EXPECT_EQ(consultation().shuffleLink->ForeColor(), kBlack);
    EXPECT_EQ(main().lessCommand->ForeColor(), kRed);
    advance(499);
    EXPECT_EQ(consultation().shuffleLink->ForeColor(), kBlack);
    advance(1);  // 1300 ms
    EXPECT_EQ(consultation().shuffleLink->ForeColor(), kBlue);
}

TEST_F(HintAndBlinkTest, TouchingTheConsultLinkStopsTheBlinkUntilTheFirstDraw)
{
    enterProgram();
    advance(500);  // blue phase
    ConsultationWindow& form = ConsultationWindow::DefaultInstance();
    moveTo(form.window(), centreOf(consultation().consultLink));
    EXPECT_FALSE(consultation().blinkBlueTimer->Enabled());
    EXPECT_FALSE(consultation().blinkBackTimer->Enabled());
    advance(5000);
    EXPECT_EQ(main().moreCommand->ForeColor(), kBlue)
        << "each label keeps the colour of the phase it stopped in";
    click(form.window(), centreOf(consultation().consultLink));
    Image* stone = consultation().stones[7];
    stone->Move(9000, 100);
    click(form.window(), centreOf(stone));
    advance(800);
    EXPECT_EQ(main().moreCommand->ForeColor(), kRed);
    advance(500);
    EXPECT_EQ(main().moreCommand->ForeColor(), kBlue);
}

class LanguageLinkTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
    }
    MainWindowControls& main() { return MainWindow::DefaultInstance().c(); }
    ConsultationControls& consultation() { return ConsultationWindow::DefaultInstance().c(); }
    QWidget* consultationWindow() { return ConsultationWindow::DefaultInstance().window(); }
    void spanishLink() { click(consultationWindow(), centreOf(consultation().spanishLink)); }
    void portugueseLink() { click(consultationWindow(), centreOf(consultation().portugueseLink)); }
};

TEST_F(LanguageLinkTest, EachLinkWritesTheWholeCaptionSet)
{
    EXPECT_EQ(consultation().spanishLink->Caption(), QStringLiteral("Español"));
    EXPECT_EQ(consultation().portugueseLink->Caption(), QStringLiteral("Portugués"));
    portugueseLink();
    EXPECT_EQ(currentLanguage(), Language::Portuguese);
    EXPECT_EQ(consultation().spanishLink->Caption(), QStringLiteral("Espanhol"));
    EXPECT_EQ(consultation().portugueseLink->Caption(), QStringLiteral("Português"));
    EXPECT_EQ(consultation().consultLink->Caption(),
              QStringLiteral("Faz Click aqui para consultar....\nRúnar rádh rett radh...\n(Runas sussurren o "
                             "segredo correto)"));
    EXPECT_EQ(consultation().shuffleLink->Caption(),
              QStringLiteral("Click aqui para misturar novamente....\nRúnar rádh rett radh..."));
    EXPECT_EQ(consultation().instruction->Caption(),
              QStringLiteral(" Click na grila de cima, ela oculta todas as Runas.."));
    EXPECT_EQ(main().hintPanel->Caption(), kHint.pt);
    EXPECT_EQ(main().drawHint->Caption(), kDrawLineLink.pt);
    EXPECT_EQ(main().banner->ToolTipText(),
              QStringLiteral("Em teu Ser interior, encontra todas as respostas"));
    EXPECT_EQ(main().moreCommand->Caption(), QStringLiteral("Saiba mais ..."));
    EXPECT_EQ(main().exitCommand->Caption(), QStringLiteral("Sair do Varendil"));
    EXPECT_EQ(main().hotSpot[18]->ToolTipText(), QStringLiteral(" EHWAZ Movimento "));
    EXPECT_EQ(main().drawHint->Top(), 6840);
    EXPECT_TRUE(main().drawHint->Visible());
    EXPECT_EQ(main().hintPanel->Top(), 5700);

    spanishLink();
    spanishLink();
    EXPECT_EQ(currentLanguage(), Language::Spanish);
    EXPECT_EQ(consultation().spanishLink->Caption(), QStringLiteral("Español"));
    EXPECT_EQ(consultation().portugueseLink->Caption(), QStringLiteral("Portugues"));
    EXPECT_EQ(main().drawHint->Caption(), kDrawLineLink.es);
    EXPECT_EQ(main().banner->ToolTipText(),
              QStringLiteral("Llama a tu Ser interior,y encontraras todas las respuestas"));
    EXPECT_EQ(main().moreCommand->Caption(), QStringLiteral("Sepa mas ..."));
    EXPECT_EQ(main().exitCommand->Caption(), QStringLiteral("Salir de Varendil"));
    EXPECT_EQ(main().hotSpot[5]->ToolTipText(), QStringLiteral(" KANO Apertura"));
}

TEST_F(LanguageLinkTest, ASwitchDropsTheReadingOnDisplay)
{
    click(consultationWindow(), centreOf(consultation().consultLink));
    drawAlone(8);  // Hagalaz, in its picture window
    ASSERT_TRUE(HagalazWindow::DefaultInstance().isShownWithoutLoading());
    click(MainWindow::DefaultInstance().window(), centreOf(main().moreCommand));
    portugueseLink();
    EXPECT_FALSE(HagalazWindow::DefaultInstance().isLoaded());
    for (Label* hidden : {main().readingPanel, main().advicePanel, main().saveCommand, main().moreCommand,
                          main().lessCommand}) {
        EXPECT_FALSE(hidden->Visible());
    }
    EXPECT_TRUE(main().chart->Visible());
    EXPECT_TRUE(main().hintPanel->Visible());
    EXPECT_TRUE(main().diaryCommand->Visible());
    EXPECT_TRUE(consultation().cover->Visible()) << "the consultation window's own state is untouched";
    EXPECT_TRUE(consultation().shuffleLink->Visible());
}

TEST_F(LanguageLinkTest, StonesLaidOutStayClickableAndTheNextDrawReadsInTheNewLanguage)
{
    click(consultationWindow(), centreOf(consultation().consultLink));
    portugueseLink();
    int clickable = 0;
    for (Image* s : consultation().stones) {
        clickable += s->Visible() && s->Enabled();
    }
    EXPECT_EQ(clickable, 42);
    drawAlone(0);
    EXPECT_TRUE(main().readingPanel->Caption().startsWith(QStringLiteral("Fehu: O gado a riqueza...")));
}

TEST_F(LanguageLinkTest, AHiddenMainWindowStaysHidden)
{
    MainWindow::DefaultInstance().Hide();
    spanishLink();
    EXPECT_FALSE(MainWindow::DefaultInstance().isShownWithoutLoading());
}

// The welcome window's choice: (control, after "Español", after "Português").
struct WelcomeRow {
    const char* what;
    std::function<QString()> read;
    QString spanish;
    QString portuguese;
};

class WelcomeChoiceTest : public ProgramTest {};

TEST_F(WelcomeChoiceTest, EachChoiceWritesItsColumn)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    auto m = [] { return &MainWindow::DefaultInstance().c(); };
    auto consultationControls = [] { return &ConsultationWindow::DefaultInstance().c(); };
    const std::vector<WelcomeRow> rows = {
        {"welcome spanishLink", [&] { return about.c().spanishLink->Caption(); }, QStringLiteral("Español"),
         QStringLiteral("Espanhol")},
        {"welcome portugueseLink", [&] { return about.c().portugueseLink->Caption(); },
         QStringLiteral("Portugués"), QStringLiteral("Português")},
        {"welcome enterLink", [&] { return about.c().enterLink->Caption(); }, QStringLiteral("Entrar..."),
         QStringLiteral("Entra...")},
        {"welcome title", [&] { return about.c().title->Caption(); }, QStringLiteral("Varendil con Runas "),
         QStringLiteral("Varendil com Runas")},
        {"exit", [&] { return m()->exitCommand->Caption(); }, kExit.es, kExit.pt},
        {"hint", [&] { return m()->hintPanel->Caption(); }, kHint.es, kHint.pt},
        {"consultation portugueseLink", [&] { return consultationControls()->portugueseLink->Caption(); },
         QStringLiteral("Portugués"), QStringLiteral("Português")},
        {"banner tooltip", [&] { return m()->banner->ToolTipText(); },
         QStringLiteral("Llama a tu Ser interior, y encontraras todas las respuestas"),
         QStringLiteral("Em teu Ser interior, encontra todas as respostas")},
        {"draw line", [&] { return m()->drawHint->Caption(); }, kDrawLineHint.es, kDrawLineWelcomePt},
        {"more", [&] { return m()->moreCommand->Caption(); }, QStringLiteral("Sepa mas ..."),
         QStringLiteral("Saiba mais ...")},
        {"tooltip Ansuz", [&] { return m()->hotSpot[3]->ToolTipText(); }, QStringLiteral(" ANSUZ Señales"),
         QStringLiteral(" ANSUZ sinais")},
    };
    for (const bool spanish : {false, true}) {
        click(about.window(), centreOf(spanish ? about.c().spanishLink : about.c().portugueseLink));
        EXPECT_EQ(currentLanguage(), spanish ? Language::Spanish : Language::Portuguese);
        for (const WelcomeRow& row : rows) {
            EXPECT_EQ(row.read(), spanish ? row.spanish : row.portuguese)
                << row.what << (spanish ? " es" : " pt");
        }
    }
    // The Spanish choice leaves the chart line the Portuguese one wrote.
    EXPECT_EQ(m()->advicePanel->Caption(), QStringLiteral("Click no Alfabeto Runico"));
    EXPECT_FALSE(m()->advicePanel->Visible());
}

TEST_F(WelcomeChoiceTest, EntrarWritesTheTooltipsAndTheFortyFiveSecondEntryDoesNot)
{
    startProgram();
    advance(45000);
    for (Label* spot : MainWindow::DefaultInstance().c().hotSpot) {
        EXPECT_TRUE(spot->ToolTipText().isEmpty());
    }
}

TEST_F(WelcomeChoiceTest, PortugueseEntrarWritesThePortugueseExitAndTooltips)
{
    startProgram();
    WelcomeWindow& about = WelcomeWindow::DefaultInstance();
    click(about.window(), centreOf(about.c().portugueseLink));
    click(about.window(), centreOf(about.c().enterLink));
    MainWindowControls& k = MainWindow::DefaultInstance().c();
    EXPECT_EQ(k.exitCommand->Caption(), kExit.pt);
    EXPECT_EQ(k.hotSpot[0]->ToolTipText(), QStringLiteral(" FEHU Riquezas"));
    EXPECT_EQ(ConsultationWindow::DefaultInstance().c().spanishLink->Caption(), QStringLiteral("Espanhol"));
}

}  // namespace
}  // namespace varendil::testing
