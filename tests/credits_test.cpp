/*
 * Tests the credits window. It checks where each control stands in twips, the texts in each
 * language, the centring on show, and the closing music or the message shown when the file is
 * missing. It also checks the window's elliptical shape and the exit label's pointer colours.
 * Finally it covers how the window ends: through the exit link, the 50-second timer, or a close
 * from the desktop. The program quits each way, but the timer leaves it running while another
 * window is loaded. The fixture's fakes record played music, message boxes, shape regions, quit
 * calls and scheduled timers for the checks.
 */
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QWindow>

#include "content/language.h"
#include "fixture.h"
#include "welcome/credits_window.h"

namespace varendil::testing {
namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kRed;

class CreditsTest : public ProgramTest {
protected:
    CreditsWindow& credits() { return CreditsWindow::instance(); }
    CreditsControls& k() { return credits().c(); }
    // The language is set before showing, so the window's captions come out in that language.
    void showCredits(Language language)
    {
        setLanguage(language);
        credits().show();
    }
    // Deletes the closing music from the install folder, so showing the window finds no file to
    // play.
    void removeClosingMusic()
    {
        QFile::remove(QDir(installedDir.path()).filePath(QStringLiteral("Cheerio.mp3")));
    }
};

// One expected rectangle in twips, with a name for the trace of a failed comparison.
struct Placement {
    const char* name;
    int left, top, width, height;
};

TEST_F(CreditsTest, ControlsStandWhereTheWindowWasDrawn)
{
    showCredits(Language::Spanish);
    EXPECT_EQ(credits().widthTwips(), 11895);
    EXPECT_EQ(credits().heightTwips(), 6555);
    // The right picture is 5880+6135 = 12015 wide at its right edge and 6615 tall. Both reach past
    // the window's 11895 by 6555, and the test expects exactly that.
    const std::vector<std::pair<Placement, QWidget*>> cases = {
        {{"leftPicture", 0, 0, 5880, 6555}, k().leftPicture},
        {{"rightPicture", 5880, 0, 6135, 6615}, k().rightPicture},
        {{"frame", 0, 80, 11895, 6440}, k().frame},
        {{"heading", 1560, 1080, 4410, 1050}, k().heading},
        {{"bibliography", 600, 2160, 5175, 1815}, k().bibliography},
        {{"dedication", 600, 3480, 5130, 2055}, k().dedication},
        {{"exitLink", 3960, 5640, 855, 375}, k().exitLink},
        {{"poem", 6000, 690, 4455, 5895}, k().poem},
    };
    for (const auto& [p, widget] : cases) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(widget->geometry(), platform::twipsRect(p.left, p.top, p.width, p.height));
    }
    // The pictures lie beneath the outline, the line and every text.
    const QObjectList order = credits().window()->children();
    EXPECT_LT(order.indexOf(k().leftPicture), order.indexOf(k().frame));
    EXPECT_LT(order.indexOf(k().rightPicture), order.indexOf(k().divider));
    EXPECT_LT(order.indexOf(k().divider), order.indexOf(k().heading));
    // The close timer runs for 50000 ms from the moment the window is shown.
    EXPECT_EQ(k().closeTimer->interval(), 50000);
    EXPECT_TRUE(k().closeTimer->isEnabled());
}

TEST_F(CreditsTest, QuotedTextsInEachLanguage)
{
    showCredits(Language::Spanish);
    EXPECT_EQ(credits().caption(), QStringLiteral(" Gracias..."));
    EXPECT_EQ(k().heading->caption(), QStringLiteral("Conceptos extraidos de la siguiente bibliografia:"));
    EXPECT_EQ(k().exitLink->caption(), QStringLiteral("Salir"));
    // The window is unloaded, so the Portuguese show starts from an unloaded window and not the
    // Spanish one.
    credits().unload();

    showCredits(Language::Portuguese);
    EXPECT_EQ(credits().caption(), QStringLiteral(" Obrigado..."));
    EXPECT_EQ(k().heading->caption(), QStringLiteral("Conceitos extraídos  da seguinte bibliografia:"));
    EXPECT_EQ(k().exitLink->caption(), QStringLiteral("Sair"));
}

// The expected texts for one language: the anonymous author's name, the team's signature, and the
// number of poem lines before the signature.
struct LongTexts {
    Language language;
    const char* anonymous;
    const char* team;
    int poemLines;
};

class CreditsContentTest : public CreditsTest, public ::testing::WithParamInterface<LongTexts> {};

TEST_P(CreditsContentTest, BibliographyDedicationAndPoemHaveTheirForm)
{
    const LongTexts& c = GetParam();
    showCredits(c.language);
    const QString anonymous = QString::fromUtf8(c.anonymous);
    const QString team = QString::fromUtf8(c.team);

    const QStringList books = k().bibliography->caption().split(QLatin1Char('\n'));
    ASSERT_EQ(books.size(), 5);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // Author, a colon, blanks, then the title between apostrophes.
        EXPECT_TRUE(books[n].startsWith(anonymous + QStringLiteral(":  ")));
        // Skips the author's name and the colon, then trims the blanks. With the name "Anónimo" (7
        // characters) this is mid(8), and "Anónimo:  'X'" becomes "'X'". Decoding from UTF-8 keeps
        // the accented letter at one character.
        const QString title = books[n].mid(anonymous.size() + 1).trimmed();
        EXPECT_TRUE(title.startsWith(QLatin1Char('\'')) && title.endsWith(QLatin1Char('\'')) &&
                    title.size() > 2);
    }
    EXPECT_TRUE(books[3].contains(QStringLiteral("Cheerio")) &&
                books[3].contains(QStringLiteral("Maternal Grace")));
    EXPECT_TRUE(books[4].endsWith(team));

    const QString dedication = k().dedication->caption();
    EXPECT_GT(dedication.size(), 20);
    EXPECT_FALSE(dedication.contains(QLatin1Char('\n')));

    const QStringList poem = k().poem->caption().split(QLatin1Char('\n'));
    // The poem carries one extra line at the end: the signature with a leading blank.
    ASSERT_EQ(poem.size(), c.poemLines + 1);
    EXPECT_EQ(poem.back(), QLatin1Char(' ') + team);
    for (int n = 0; n < c.poemLines; ++n) {
        EXPECT_FALSE(poem[n].trimmed().isEmpty()) << n;
    }
    // No line of the poem repeats another.
    EXPECT_EQ(QStringList(poem).removeDuplicates(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, CreditsContentTest,
                         ::testing::Values(LongTexts{Language::Spanish, "Anónimo", "Equipo Varendil", 10},
                                           LongTexts{Language::Portuguese, "Anônimo", "Equipe Varendil", 8}));

TEST_F(CreditsTest, ActivationCentresTheWindowAndPlaysTheClosingMusic)
{
    showCredits(Language::Spanish);
    // 1920 x 1080 pixels of 15 twips: the window's top first, then its left.
    EXPECT_EQ(credits().topTwips(), 16200 / 2 - 6555 / 2);
    // The screen is 28800 by 16200 twips. That gives a top of 8100-3277 = 4823 and a left of
    // 14400-5947 = 8453, with integer halving.
    EXPECT_EQ(credits().leftTwips(), 28800 / 2 - 11895 / 2);
    ASSERT_EQ(d.music->played.size(), 1u);
    EXPECT_TRUE(d.music->played.back().endsWith(QStringLiteral("/Cheerio.mp3")));
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(CreditsTest, TheShapeIsTheEllipseFromOneFourToTheWindowsEdges)
{
    showCredits(Language::Spanish);
    ASSERT_FALSE(d.windowShape->regions.empty());
    EXPECT_EQ(d.windowShape->regions.back().first, credits().window());
    // 793 by 437 pixels is the window's 11895 by 6555 twips at 15 twips a pixel. The ellipse runs
    // from (1, 4) to those edges.
    EXPECT_EQ(d.windowShape->regions.back().second, QRect(1, 4, 793 - 1, 437 - 4));
}

struct MissingMusic {
    Language language;
    const char* message;
};

class CreditsMissingMusicTest : public CreditsTest, public ::testing::WithParamInterface<MissingMusic> {};

TEST_P(CreditsMissingMusicTest, AMissingFileIsToldOnceInTheWindowsLanguage)
{
    removeClosingMusic();
    showCredits(GetParam().language);
    ASSERT_EQ(d.messageBox->shown.size(), 1u);
    // The messages are compared exactly, with every character and blank as given in the rows
    // below.
    EXPECT_EQ(d.messageBox->shown[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(d.messageBox->shown[0].style,
              platform::MessageBoxStyle{.buttons = platform::MessageBoxButtons::CancelTryAgainContinue});
    EXPECT_TRUE(d.messageBox->shown[0].title.isEmpty());
    // No music plays and the window still shows, so a missing file does not stop the credits.
    EXPECT_TRUE(d.music->played.empty());
    EXPECT_TRUE(credits().isShownWithoutLoading());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CreditsMissingMusicTest,
    ::testing::Values(
        MissingMusic{Language::Spanish,
                     "Coloque el archivo ''Cheerio.mp3''en la carpeta donde está instalado el programa... "},
        MissingMusic{Language::Portuguese,
                     "Coloque o arquivo ''Cheerio.mp3'' na pasta onde fica instalado o programa... "}));

TEST_F(CreditsTest, SalirStopsTheMusicAndEndsTheProgramAtOnce)
{
    showCredits(Language::Spanish);
    CreditsControls& controls = k();
    platform::Timer* timer = controls.closeTimer.get();
    click(credits().window(), centreOf(controls.exitLink));
    EXPECT_FALSE(credits().isLoaded());
    EXPECT_EQ(d.music->closeAllCalls, 1);
    EXPECT_GE(d.program->quitCalls, 1);
    static_cast<void>(timer);
    // Nothing of the window ticks on after the end.
    EXPECT_EQ(d.scheduler->activeCount(), 0);
}

// Unlike the timed close, the exit link quits even while another window of the program is loaded.
TEST_F(CreditsTest, SalirEndsTheProgramEvenWithAnotherWindowLoaded)
{
    startProgram();
    showCredits(Language::Spanish);
    click(credits().window(), centreOf(k().exitLink));
    EXPECT_EQ(d.program->quitCalls, 1);
}

TEST_F(CreditsTest, AfterFiftySecondsTheWindowClosesAndTheProgramEnds)
{
    showCredits(Language::Portuguese);
    // 49999 ms is one short of the timer's interval, so the window is still open. The next
    // millisecond closes it and ends the program.
    advance(49999);
    EXPECT_TRUE(credits().isLoaded());
    EXPECT_EQ(d.program->quitCalls, 0);
    advance(1);
    EXPECT_FALSE(credits().isLoaded());
    EXPECT_EQ(d.music->closeAllCalls, 1);
    EXPECT_EQ(d.program->quitCalls, 1);
}

TEST_F(CreditsTest, TheTimedCloseLeavesTheProgramRunningWhileAnotherWindowIsLoaded)
{
    startProgram();
    showCredits(Language::Spanish);
    // The welcome window enters by itself at 45 s; the main windows stay loaded.
    advance(50000);
    EXPECT_FALSE(credits().isLoaded());
    EXPECT_EQ(d.program->quitCalls, 0);
}

TEST_F(CreditsTest, PointerColoursOfTheExitLabel)
{
    showCredits(Language::Spanish);
    QWidget* w = credits().window();
    platform::Label* exitLabel = k().exitLink;
    // From elsewhere first: a move to where the pointer already is moves nothing.
    moveTo(w, twipsPoint(11000, 3300));
    EXPECT_EQ(exitLabel->foreColor(), kBlack);
    moveTo(w, centreOf(exitLabel));
    EXPECT_EQ(exitLabel->foreColor(), kRed);
    EXPECT_TRUE(exitLabel->fontUnderline());
    // This point lies in the left picture, above the heading's top of 1080, so it hits no text.
    const QPoint leftPicture = twipsPoint(3000, 700);
    moveTo(w, leftPicture);
    EXPECT_EQ(exitLabel->foreColor(), kBlue);
    EXPECT_TRUE(exitLabel->fontUnderline());
    // Clicking the left picture sets the label back to black with no underline, while only moving
    // over it turns the label blue.
    click(w, leftPicture);
    EXPECT_EQ(exitLabel->foreColor(), kBlack);
    EXPECT_FALSE(exitLabel->fontUnderline());
    // The right picture, the poem and the heading leave it alone.
    moveTo(w, centreOf(exitLabel));
    // 11000 lies to the right of the poem's edge at 10455, so this point hits only the right
    // picture.
    for (const QPoint at : {twipsPoint(11000, 3300), centreOf(k().poem), centreOf(k().heading)}) {
        moveTo(w, at);
        click(w, at);
        EXPECT_EQ(exitLabel->foreColor(), kRed);
        EXPECT_TRUE(exitLabel->fontUnderline());
    }
    EXPECT_TRUE(credits().isLoaded());
}

TEST_F(CreditsTest, ClosedFromTheDesktopItEndsTheProgramAsSalirDoes)
{
    showCredits(Language::Spanish);
    // Closing through the platform window handle is handled the same way as the exit link: the
    // window unloads, the music stops and the program quits.
    credits().window()->windowHandle()->close();
    EXPECT_FALSE(credits().isLoaded());
    EXPECT_EQ(d.music->closeAllCalls, 1);
    EXPECT_GE(d.program->quitCalls, 1);
}

}  // namespace
}  // namespace varendil::testing
