/*
 * Tests how the welcome and closing music are found, played and stopped, and what appears when a
 * piece is missing. The welcome piece starts with the program and comes from the installed folder,
 * unless a copy sits in the program folder. It stops when the welcome window unloads, whether
 * through a click on the enter link or on its own after time passes. Each activation of the
 * welcome window looks for the file again and plays it again. A missing piece shows a box with
 * three labelled buttons: the welcome text carries both languages, while the closing text carries
 * only the current one.
 */
#include <QDir>
#include <QFile>

#include "content/language.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "platform/services.h"
#include "welcome/music.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

// Both languages stand in this one text, Spanish first and Portuguese after a blank line; the
// closing message below is kept per language instead.
const QString kWelcomeMissing = QStringLiteral(
    "Coloque el archivo '' inmaternalgrace.mp3'' en la carpeta donde está instalado el programa... \n\n"
    "Coloque o arquivo '' inmaternalgrace.mp3'' na pasta onde fica instalado o programa... ");
const PerLanguage<QString> kClosingMissing{
    QStringLiteral("Coloque el archivo ''Cheerio.mp3''en la carpeta donde está instalado el programa... "),
    QStringLiteral("Coloque o arquivo ''Cheerio.mp3'' na pasta onde fica instalado o programa... ")};
// Labels for the CancelTryAgainContinue style in each language; the welcome case checks the
// Spanish ones.
const PerLanguage<QStringList> kButtons{
    {QStringLiteral("Cancelar"), QStringLiteral("Reintentar"), QStringLiteral("Continuar")},
    {QStringLiteral("Cancelar"), QStringLiteral("Tentar de novo"), QStringLiteral("Continuar")}};

// A window of no consequence, to take the activation away from the welcome window.
struct ElsewhereControls {};
class Elsewhere : public FormOf<ElsewhereControls> {
public:
    Elsewhere() : FormOf(QStringLiteral("Elsewhere")) {}

protected:
    Design design() const override
    {
        return Design{3000, 2000, QStringLiteral("Elsewhere"), kSysButtonHighlight, {}};
    }
    void buildControls(ElsewhereControls&, QWidget*) override {}
};

class WelcomeMusicTest : public ProgramTest {
protected:
    // Full path of a file in installedDir, the form the player is expected to receive.
    QString installed(const char* name) const
    {
        return QDir(installedDir.path()).filePath(QString::fromLatin1(name));
    }
    // An ASSERT here returns only from this helper, so the calling test goes on even after a
    // failed removal.
    void removeInstalledMusic()
    {
        ASSERT_TRUE(QFile::remove(installed("inmaternalgrace.mp3")));
        ASSERT_TRUE(QFile::remove(installed("Cheerio.mp3")));
    }
    // Another of the program's windows becomes active, then the welcome window again.
    void activateWelcomeAgain()
    {
        // Elsewhere must become active first, so that the next call counts as a fresh activation
        // of the welcome window.
        forms().activated(&forms().defaultInstance<Elsewhere>());
        forms().activated(&WelcomeWindow::instance());
    }
};

TEST_F(WelcomeMusicTest, WelcomeWindowPlaysItsPieceFromTheInstalledFolderAndStopsItAtUnload)
{
    startProgram();
    // Starting the program plays exactly one piece, closes nothing and shows no message.
    ASSERT_EQ(d.music->played.size(), 1u);
    EXPECT_EQ(d.music->played[0], installed("inmaternalgrace.mp3"));
    EXPECT_EQ(d.music->closeAllCalls, 0);
    EXPECT_TRUE(d.messageBox->shown.empty());

    WelcomeWindow& about = WelcomeWindow::instance();
    // The enter link unloads the window, and the music is closed once and left with no current
    // piece.
    click(about.window(), centreOf(about.c().enterLink));
    EXPECT_FALSE(about.isLoaded());
    EXPECT_EQ(d.music->closeAllCalls, 1);
    EXPECT_TRUE(d.music->current.isEmpty());
}

TEST_F(WelcomeMusicTest, MusicStopsAfterTheHintIsWritten)
{
    startProgram();
    MainWindow& main = MainWindow::instance();
    QString hintAtClose;
    bool mainShownAtClose = false;
    // This runs at the moment the music is closed, recording the hint caption and whether the main
    // window is shown, so the test proves both happen before the music stops.
    d.music->onCloseAll = [&] {
        hintAtClose = main.c().hintPanel->caption();
        mainShownAtClose = main.isShownWithoutLoading();
    };
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().enterLink));
    EXPECT_EQ(hintAtClose, QStringLiteral("Click o mantener pulsado  sobre alguna Runa"));
    EXPECT_TRUE(mainShownAtClose);
}

TEST_F(WelcomeMusicTest, AutomaticEntryAlsoStopsTheMusic)
{
    startProgram();
    // After 45000 passes without a click, the welcome window has unloaded itself and closed the
    // music once.
    advance(45000);
    EXPECT_FALSE(WelcomeWindow::instance().isLoaded());
    EXPECT_EQ(d.music->closeAllCalls, 1);
}

TEST_F(WelcomeMusicTest, TheUsersCopyInTheProgramFolderComesFirst)
{
    // Opening for writing creates an empty file here, and even an empty copy is taken ahead of the
    // installed one.
    const QString own = QDir(programFolder()).filePath(QStringLiteral("inmaternalgrace.mp3"));
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    startProgram();
    ASSERT_EQ(d.music->played.size(), 1u);
    EXPECT_EQ(d.music->played[0], own);
}

TEST_F(WelcomeMusicTest, SecondActivationStartsNoSecondPlayer)
{
    startProgram();
    activateWelcomeAgain();
    // The second activation hands the piece over again, giving two plays, but playersStarted stays
    // at 1.
    EXPECT_EQ(d.music->played.size(), 2u);
    EXPECT_EQ(d.music->playersStarted, 1);
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(WelcomeMusicTest, MissingPieceShowsTheTwoLanguageMessageOncePerActivationAndNeverReachesThePlayer)
{
    removeInstalledMusic();
    startProgram();
    ASSERT_EQ(d.messageBox->shown.size(), 1u);
    const auto& box = d.messageBox->shown[0];
    EXPECT_EQ(box.text, kWelcomeMissing);
    // Only the buttons field is set; the rest of the style must keep its defaults.
    EXPECT_EQ(box.style, MessageBoxStyle{.buttons = MessageBoxButtons::CancelTryAgainContinue});
    EXPECT_TRUE(box.title.isEmpty());
    EXPECT_EQ(box.buttons, kButtons.es);
    EXPECT_TRUE(d.music->played.empty());

    // The lookup is repeated on each activation, so the box appears a second time and still
    // nothing is played.
    activateWelcomeAgain();
    EXPECT_EQ(d.messageBox->shown.size(), 2u);
    EXPECT_TRUE(d.music->played.empty());

    // The window works on without music, and its unload still closes it all.
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().enterLink));
    EXPECT_FALSE(about.isLoaded());
    // The music is closed once at unload even though nothing was ever played.
    EXPECT_EQ(d.music->closeAllCalls, 1);
}

TEST_F(WelcomeMusicTest, PiecePutInPlaceWhileRunningIsFoundAtTheNextActivation)
{
    removeInstalledMusic();
    startProgram();
    ASSERT_EQ(d.messageBox->shown.size(), 1u);
    QFile file(QDir(programFolder()).filePath(QStringLiteral("inmaternalgrace.mp3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    activateWelcomeAgain();
    // A file created in the program folder while running is found at the next activation: no new
    // box, and one play.
    EXPECT_EQ(d.messageBox->shown.size(), 1u);
    EXPECT_EQ(d.music->played.size(), 1u);
}

struct ClosingCase {
    const char* name;
    Language language;
    QString message;
    QStringList buttons;
};

class ClosingMusicTest : public WelcomeMusicTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingMusicTest, MissingClosingPieceSpeaksOnlyTheCurrentLanguage)
{
    // The installed pieces are removed and the language is set before the closing piece is started
    // directly, without starting the program.
    removeInstalledMusic();
    setLanguage(GetParam().language);
    startMusic(MusicPiece::Closing);
    ASSERT_EQ(d.messageBox->shown.size(), 1u);
    EXPECT_EQ(d.messageBox->shown[0].text, GetParam().message);
    EXPECT_EQ(d.messageBox->shown[0].style,
              MessageBoxStyle{.buttons = MessageBoxButtons::CancelTryAgainContinue});
    EXPECT_TRUE(d.messageBox->shown[0].title.isEmpty());
    EXPECT_EQ(d.messageBox->shown[0].buttons, GetParam().buttons);
    EXPECT_TRUE(d.music->played.empty());
}

// Each case takes its name from ClosingCase::name, giving the test names Spanish and Portuguese.
INSTANTIATE_TEST_SUITE_P(
    Languages, ClosingMusicTest,
    ::testing::Values(ClosingCase{"Spanish", Language::Spanish, kClosingMissing.es, kButtons.es},
                      ClosingCase{"Portuguese", Language::Portuguese, kClosingMissing.pt, kButtons.pt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WelcomeMusicTest, ClosingPieceReplacesTheWelcomePieceInTheOnePlayer)
{
    // The second start hands the closing piece to the same player, so played holds both pieces and
    // current holds the last one.
    startMusic(MusicPiece::Welcome);
    startMusic(MusicPiece::Closing);
    ASSERT_EQ(d.music->played.size(), 2u);
    EXPECT_EQ(d.music->played[1], installed("Cheerio.mp3"));
    EXPECT_EQ(d.music->current, installed("Cheerio.mp3"));
    closeAllMusic();
    EXPECT_EQ(d.music->closeAllCalls, 1);
}

// Unlike CancelTryAgainContinue, which the tests above expect to carry labels, these stock styles
// carry an empty label list.
TEST(MessageBoxButtons, StockStylesHaveNoOwnLabels)
{
    for (MessageBoxButtons buttons : {MessageBoxButtons::Ok, MessageBoxButtons::OkCancel,
                                      MessageBoxButtons::YesNoCancel, MessageBoxButtons::YesNo}) {
        EXPECT_TRUE(messageBoxButtonLabels(buttons).isEmpty()) << int(buttons);
    }
}

}  // namespace
}  // namespace varendil::testing
