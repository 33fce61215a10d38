#include <QDir>
#include <QFile>

#include "app/app.h"
#include "consultation/consultation_window.h"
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
const QString kHintEs = QStringLiteral("Click o mantener pulsado  sobre alguna Runa");
const QString kHintPt = QStringLiteral("Cilck ou manter apertado o botão do Mouse ");
const QString kExitEs = QStringLiteral("Salir de Varendil");
const QString kExitPt = QStringLiteral("Sair do Varendil");
const QString kDrawLineLinkEs = QStringLiteral(
    "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola Runa por "
    "consulta, y aunque parezca simple, de esta manera,  utilizaríamos la intuición de forma más "
    "profunda... ");
const QString kDrawLineLinkPt = QStringLiteral(
    "O jeito de  jogar  neste Varendil e  a ''Tirada de Odin'': consiste em eleger uma sola Runa por "
    "consulta, e assim pareça simples, desta maneira, utilizariamos a intuição do jeito mais profundo... ");
const QString kDrawLineHintEs = QStringLiteral(
    "El tipo de tirada que se utiliza en este Varendil es la de Odin y consiste en sacar una sola Runa por "
    "consulta, y aunque parezca simple, de esta manera,  utilizariamos la intuición de forma más "
    "profunda... ");
const QString kDrawLineHintPt = QStringLiteral(
    "O jeito de  jogar que se utiliza em este Varendil e  de Odin e consiste em eleger uma sola Runa por "
    "consulta, e assim pareça simples, de esta maneira,  utilizaríamos o intuição do jeito mais profundo...");
const QString kDrawLineWelcomePt = QStringLiteral(
    "O jeito de jogar que se utiliza neste Varendil e a ''Tirada de Odin''. Consiste em eleger uma sola Runa "
    "por consulta, e assim pareça simples, desta maneira,  utilizariamos o intuição do jeito mais "
    "profundo... ");

class HintAndBlinkTest : public ProgramTest {
protected:
    Form1Controls& main() { return Form1::DefaultInstance().c(); }
    Form5Controls& consultation() { return Form5::DefaultInstance().c(); }
};

TEST_F(HintAndBlinkTest, TheHintFiresOnceAfterFiveSecondsInTheLanguageOfThatMoment)
{
    startProgram();
    advance(4999);
    EXPECT_TRUE(main().Picture2->Visible());
    advance(1);
    EXPECT_FALSE(main().Picture2->Visible());
    EXPECT_EQ(main().Label34->Caption(), kHintEs);
    EXPECT_EQ(main().Label33->Caption(), kDrawLineHintEs);
    EXPECT_FALSE(consultation().Timer1->Enabled());
    EXPECT_EQ(main().Label33->Top(), 6380) << "the hint moves nothing";
}

TEST_F(HintAndBlinkTest, PortugueseChosenOnTheWelcomeWindowBeforeTheHintGivesPortugueseTexts)
{
    startProgram();
    frmAbout& about = frmAbout::DefaultInstance();
    advance(2000);
    click(about.window(), centreOf(about.c().Label6));
    advance(3000);
    EXPECT_EQ(main().Label34->Caption(), kHintPt);
    EXPECT_EQ(main().Label33->Caption(), kDrawLineHintPt);
    click(about.window(), centreOf(about.c().Label1));
    EXPECT_EQ(main().Label34->Caption(), kHintPt);
    EXPECT_TRUE(main().Picture2->Visible()) << "entering shows the banner again over the line";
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
    Form1Controls& k = main();
    const QString line = k.Label33->Caption();
    const bool banner = k.Picture2->Visible();
    advance(10000);
    EXPECT_EQ(k.Label33->Caption(), line);
    EXPECT_EQ(k.Picture2->Visible(), banner);
    EXPECT_FALSE(consultation().Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HintPreventedTest,
    ::testing::Values(EarlyAction{"HotSpotClick",
                                  [](ProgramTest&) {
                                      Form1& f = Form1::DefaultInstance();
                                      click(f.window(), centreOf(f.c().hotSpot[0]));
                                  }},
                      EarlyAction{"Draw",
                                  [](ProgramTest&) {
                                      Form5& f = Form5::DefaultInstance();
                                      click(f.window(), centreOf(f.c().Label1));
                                      Image* stone = f.c().Image1[7];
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
                                      Form1& f = Form1::DefaultInstance();
                                      click(f.window(), centreOf(f.c().Label27));
                                  }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HintAndBlinkTest, LabelsBlinkBlueForThreeHundredAndNormalForFiveHundredMilliseconds)
{
    startProgram();
    advance(300);
    EXPECT_EQ(consultation().Label1->ForeColor(), kBlack);
    EXPECT_EQ(main().Label31->ForeColor(), kRed) << "the main window's more link blinks red, not black";
    advance(200);  // 500 ms: blue phase
    for (Label* l : {consultation().Label1, consultation().Label2, main().Label31, main().Label32}) {
        EXPECT_EQ(l->ForeColor(), kBlue);
    }
    advance(299);
    EXPECT_EQ(consultation().Label2->ForeColor(), kBlue);
    advance(1);  // 800 ms
    EXPECT_EQ(consultation().Label2->ForeColor(), kBlack);
    EXPECT_EQ(main().Label32->ForeColor(), kRed);
    advance(499);
    EXPECT_EQ(consultation().Label2->ForeColor(), kBlack);
    advance(1);  // 1300 ms
    EXPECT_EQ(consultation().Label2->ForeColor(), kBlue);
}

TEST_F(HintAndBlinkTest, TouchingTheConsultLinkStopsTheBlinkUntilTheFirstDraw)
{
    enterProgram();
    advance(500);  // blue phase
    Form5& form = Form5::DefaultInstance();
    moveTo(form.window(), centreOf(consultation().Label1));
    EXPECT_FALSE(consultation().Timer2->Enabled());
    EXPECT_FALSE(consultation().Timer3->Enabled());
    advance(5000);
    EXPECT_EQ(main().Label31->ForeColor(), kBlue) << "each label keeps the colour of the phase it stopped in";
    click(form.window(), centreOf(consultation().Label1));
    Image* stone = consultation().Image1[7];
    stone->Move(9000, 100);
    click(form.window(), centreOf(stone));
    advance(800);
    EXPECT_EQ(main().Label31->ForeColor(), kRed);
    advance(500);
    EXPECT_EQ(main().Label31->ForeColor(), kBlue);
}

class LanguageLinkTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        enterProgram();
    }
    Form1Controls& main() { return Form1::DefaultInstance().c(); }
    Form5Controls& consultation() { return Form5::DefaultInstance().c(); }
    QWidget* consultationWindow() { return Form5::DefaultInstance().window(); }
    void spanishLink() { click(consultationWindow(), centreOf(consultation().Label4)); }
    void portugueseLink() { click(consultationWindow(), centreOf(consultation().Label5)); }
};

TEST_F(LanguageLinkTest, EachLinkWritesTheWholeCaptionSet)
{
    EXPECT_EQ(consultation().Label4->Caption(), QStringLiteral("Español"));
    EXPECT_EQ(consultation().Label5->Caption(), QStringLiteral("Portugués"));
    portugueseLink();
    EXPECT_EQ(Module1::Espanol, 0);
    EXPECT_EQ(consultation().Label4->Caption(), QStringLiteral("Espanhol"));
    EXPECT_EQ(consultation().Label5->Caption(), QStringLiteral("Português"));
    EXPECT_EQ(consultation().Label1->Caption(),
              QStringLiteral("Faz Click aqui para consultar....\nRúnar rádh rett radh...\n(Runas sussurren o "
                             "segredo correto)"));
    EXPECT_EQ(consultation().Label2->Caption(),
              QStringLiteral("Click aqui para misturar novamente....\nRúnar rádh rett radh..."));
    EXPECT_EQ(consultation().Label3->Caption(),
              QStringLiteral(" Click na grila de cima, ela oculta todas as Runas.."));
    EXPECT_EQ(main().Label34->Caption(), kHintPt);
    EXPECT_EQ(main().Label33->Caption(), kDrawLineLinkPt);
    EXPECT_EQ(main().Picture2->ToolTipText(),
              QStringLiteral("Em teu Ser interior, encontra todas as respostas"));
    EXPECT_EQ(main().Label31->Caption(), QStringLiteral("Saiba mais ..."));
    EXPECT_EQ(main().Label37->Caption(), QStringLiteral("Sair do Varendil"));
    EXPECT_EQ(main().hotSpot[18]->ToolTipText(), QStringLiteral(" EHWAZ Movimento "));
    EXPECT_EQ(main().Label33->Top(), 6840);
    EXPECT_TRUE(main().Label33->Visible());
    EXPECT_EQ(main().Label34->Top(), 5700);

    spanishLink();
    spanishLink();
    EXPECT_EQ(Module1::Espanol, -1);
    EXPECT_EQ(consultation().Label4->Caption(), QStringLiteral("Español"));
    EXPECT_EQ(consultation().Label5->Caption(), QStringLiteral("Portugues"));
    EXPECT_EQ(main().Label33->Caption(), kDrawLineLinkEs);
    EXPECT_EQ(main().Picture2->ToolTipText(),
              QStringLiteral("Llama a tu Ser interior,y encontraras todas las respuestas"));
    EXPECT_EQ(main().Label31->Caption(), QStringLiteral("Sepa mas ..."));
    EXPECT_EQ(main().Label37->Caption(), QStringLiteral("Salir de Varendil"));
    EXPECT_EQ(main().hotSpot[5]->ToolTipText(), QStringLiteral(" KANO Apertura"));
}

TEST_F(LanguageLinkTest, ASwitchDropsTheReadingOnDisplay)
{
    click(consultationWindow(), centreOf(consultation().Label1));
    drawAlone(8);  // Hagalaz, in its picture window
    ASSERT_TRUE(Form6::DefaultInstance().isShownWithoutLoading());
    click(Form1::DefaultInstance().window(), centreOf(main().Label31));
    portugueseLink();
    EXPECT_FALSE(Form6::DefaultInstance().isLoaded());
    for (Label* hidden : {main().Label26, main().Label25, main().Label29, main().Label31, main().Label32}) {
        EXPECT_FALSE(hidden->Visible());
    }
    EXPECT_TRUE(main().Picture1->Visible());
    EXPECT_TRUE(main().Label34->Visible());
    EXPECT_TRUE(main().Label28->Visible());
    EXPECT_TRUE(consultation().Image2->Visible()) << "the consultation window's own state is untouched";
    EXPECT_TRUE(consultation().Label2->Visible());
}

TEST_F(LanguageLinkTest, StonesLaidOutStayClickableAndTheNextDrawReadsInTheNewLanguage)
{
    click(consultationWindow(), centreOf(consultation().Label1));
    portugueseLink();
    int clickable = 0;
    for (Image* s : consultation().Image1) {
        clickable += s->Visible() && s->Enabled();
    }
    EXPECT_EQ(clickable, 42);
    drawAlone(0);
    EXPECT_TRUE(main().Label26->Caption().startsWith(QStringLiteral("Fehu: O gado a riqueza...")));
}

TEST_F(LanguageLinkTest, AHiddenMainWindowStaysHidden)
{
    Form1::DefaultInstance().Hide();
    spanishLink();
    EXPECT_FALSE(Form1::DefaultInstance().isShownWithoutLoading());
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
    frmAbout& about = frmAbout::DefaultInstance();
    auto m = [] { return &Form1::DefaultInstance().c(); };
    auto f5 = [] { return &Form5::DefaultInstance().c(); };
    const std::vector<WelcomeRow> rows = {
        {"welcome Label5", [&] { return about.c().Label5->Caption(); }, QStringLiteral("Español"),
         QStringLiteral("Espanhol")},
        {"welcome Label6", [&] { return about.c().Label6->Caption(); }, QStringLiteral("Portugués"),
         QStringLiteral("Português")},
        {"welcome Label1", [&] { return about.c().Label1->Caption(); }, QStringLiteral("Entrar..."),
         QStringLiteral("Entra...")},
        {"welcome Label3", [&] { return about.c().Label3->Caption(); }, QStringLiteral("Varendil con Runas "),
         QStringLiteral("Varendil com Runas")},
        {"exit", [&] { return m()->Label37->Caption(); }, kExitEs, kExitPt},
        {"hint", [&] { return m()->Label34->Caption(); }, kHintEs, kHintPt},
        {"Form5 Label5", [&] { return f5()->Label5->Caption(); }, QStringLiteral("Portugués"),
         QStringLiteral("Português")},
        {"banner tooltip", [&] { return m()->Picture2->ToolTipText(); },
         QStringLiteral("Llama a tu Ser interior, y encontraras todas las respuestas"),
         QStringLiteral("Em teu Ser interior, encontra todas as respostas")},
        {"draw line", [&] { return m()->Label33->Caption(); }, kDrawLineHintEs, kDrawLineWelcomePt},
        {"more", [&] { return m()->Label31->Caption(); }, QStringLiteral("Sepa mas ..."),
         QStringLiteral("Saiba mais ...")},
        {"tooltip Label4", [&] { return m()->hotSpot[3]->ToolTipText(); }, QStringLiteral(" ANSUZ Señales"),
         QStringLiteral(" ANSUZ sinais")},
    };
    for (const bool spanish : {false, true}) {
        click(about.window(), centreOf(spanish ? about.c().Label5 : about.c().Label6));
        EXPECT_EQ(Module1::Espanol, spanish ? -1 : 0);
        for (const WelcomeRow& row : rows) {
            EXPECT_EQ(row.read(), spanish ? row.spanish : row.portuguese)
                << row.what << (spanish ? " es" : " pt");
        }
    }
    // The Spanish choice leaves the chart line the Portuguese one wrote.
    EXPECT_EQ(m()->Label25->Caption(), QStringLiteral("Click no Alfabeto Runico"));
    EXPECT_FALSE(m()->Label25->Visible());
}

TEST_F(WelcomeChoiceTest, EntrarWritesTheTooltipsAndTheFortyFiveSecondEntryDoesNot)
{
    startProgram();
    advance(45000);
    for (Label* spot : Form1::DefaultInstance().c().hotSpot) {
        EXPECT_TRUE(spot->ToolTipText().isEmpty());
    }
}

TEST_F(WelcomeChoiceTest, PortugueseEntrarWritesThePortugueseExitAndTooltips)
{
    startProgram();
    frmAbout& about = frmAbout::DefaultInstance();
    click(about.window(), centreOf(about.c().Label6));
    click(about.window(), centreOf(about.c().Label1));
    Form1Controls& k = Form1::DefaultInstance().c();
    EXPECT_EQ(k.Label37->Caption(), kExitPt);
    EXPECT_EQ(k.hotSpot[0]->ToolTipText(), QStringLiteral(" FEHU Riquezas"));
    EXPECT_EQ(Form5::DefaultInstance().c().Label4->Caption(), QStringLiteral("Espanhol"));
}

}  // namespace
}  // namespace varendil::testing
