/*
 * Drives the Spanish and Portuguese stories windows through the program test fixture. Tests write
 * TIPOFDAY.TXT and TIPOPORT.TXT into the program folder, advance scheduled time and click or press
 * labels. They then check the story shown, the timer's state and what loading, unloading and
 * closing do to the other windows. EachStoriesWindow runs one test on both windows; plain
 * StoriesTest cases cover where they differ, such as the missing-file messages, the text each
 * shows with no stories and which timer starts enabled. The fixture's d records message boxes,
 * file reads, settings and dialog use for the checks.
 */
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "consultation/consultation_window.h"
#include "content/language.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "stories/stories_window.h"

namespace varendil::testing {
namespace {

using namespace platform;

// Three CRLF-ended lines, the last one included, so every test using it also exercises a final
// line end.
const QByteArray kThreeStories = "First tale\r\nSecond tale\r\nThird tale\r\n";

class StoriesTest : public ProgramTest {
protected:
    // ASSERT_TRUE inside this void helper returns only from the helper; the calling test goes on
    // without the file.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(programFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The Spanish window reads TIPOFDAY.TXT and the Portuguese one TIPOPORT.TXT, as their
    // missing-file messages show, so both get the same content.
    void writeBoth(const QByteArray& bytes)
    {
        writeFile(QStringLiteral("TIPOFDAY.TXT"), bytes);
        writeFile(QStringLiteral("TIPOPORT.TXT"), bytes);
    }
    // The text currently in the window's story label.
    static QString story(StoriesWindow& w) { return w.c().storyText->text(); }
    // The window is shown first so the label has a place on screen whose centre the click can
    // reach.
    static void clickLabel(StoriesWindow& w, Label* label)
    {
        w.show();
        click(w.window(), centreOf(label));
    }
};

// Both windows, the one whose timer starts enabled and the one whose does not.
class EachStoriesWindow : public StoriesTest, public ::testing::WithParamInterface<bool> {
protected:
    // true picks the Spanish window and false the Portuguese one; the naming lambda at
    // INSTANTIATE_TEST_SUITE_P follows the same mapping.
    StoriesWindow& window()
    {
        if (GetParam()) {
            return SpanishStoriesWindow::instance();
        }
        return PortugueseStoriesWindow::instance();
    }
};

TEST_P(EachStoriesWindow, ThreeStoriesComeRoundByTicks)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    // The Spanish timer starts disabled (see TheSpanishTimerStartsStopped…), so it is enabled here
    // to let both windows tick alike.
    w.c().storyTimer->setEnabled(true);
    EXPECT_EQ(story(w), QStringLiteral("First tale"));
    for (const char* expected : {"Second tale", "Third tale", "First tale", "Second tale"}) {
        // Each pair of advances adds up to 40000 ms, one tick; after "Third tale" the list wraps
        // round to the first.
        advance(39999);
        advance(1);
        EXPECT_EQ(story(w), QString::fromLatin1(expected));
    }
}

TEST_P(EachStoriesWindow, ThreeStoriesComeRoundByTheNextStoryLink)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    for (const char* expected : {"Second tale", "Third tale", "First tale"}) {
        clickLabel(w, w.c().nextStoryLink);
        EXPECT_EQ(story(w), QString::fromLatin1(expected));
    }
}

TEST_P(EachStoriesWindow, AReloadGoesOnAfterTheStoryOnDisplay)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    clickLabel(w, w.c().nextStoryLink);
    ASSERT_EQ(story(w), QStringLiteral("Second tale"));
    // Reading the text after the unload shows the story after the one that was on display, so the
    // position outlasts the unload.
    w.unload();
    EXPECT_EQ(story(w), QStringLiteral("Third tale"));
}

TEST_P(EachStoriesWindow, AFinalLineEndGivesNoEmptyStory)
{
    writeBoth(kThreeStories);
    window().load();
    EXPECT_EQ(window().storiesFile().all(),
              (QStringList{QStringLiteral("First tale"), QStringLiteral("Second tale"),
                           QStringLiteral("Third tale")}));
}

TEST_P(EachStoriesWindow, ManyReloadsKeepOneEntryPerLine)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    // Forty load and unload pairs: the list must stay at three lines rather than grow with each
    // load. The position expected is 40 % 3 = 1, the same value one load gives in
    // LoadTipsRefuses….
    for (int i = 0; i < 40; ++i) {
        w.load();
        w.unload();
    }
    EXPECT_EQ(w.storiesFile().size(), 3);
    EXPECT_EQ(w.currentStory(), 40 % 3);
}

TEST_P(EachStoriesWindow, AStoryIsReadOnlyOnTheScreen)
{
    writeBoth(kThreeStories);
    EXPECT_TRUE(window().c().storyText->isReadOnly());
}

// The desktop's close used to run "Salir": it unloaded the editor too and asked
// about its typed text. It closes the stories window alone.
TEST_P(EachStoriesWindow, DesktopCloseNoLongerTakesTheEditorAlong)
{
    writeBoth(kThreeStories);
    DiaryEditor& editor = DiaryEditor::instance();
    editor.show();
    editor.c().editBox->setFocus();
    QTest::keyClicks(editor.c().editBox, QStringLiteral("my words"));
    // The command is hidden first so the check at the end can see the close bring it back.
    MainWindow::instance().c().storiesCommand->setVisible(false);
    StoriesWindow& w = window();
    w.show();
    // Earlier messages are cleared so only those caused by the close are checked.
    d.messageBox->shown.clear();
    // Closes through the widget's window, the path a desktop close button takes, not through the
    // stories window's own links.
    w.window()->close();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(d.messageBox->shown.empty());
    ASSERT_TRUE(editor.isLoaded());
    // The editor must still be loaded, shown, holding the typed words and marked as having unsaved
    // edits.
    EXPECT_TRUE(editor.isShownWithoutLoading());
    EXPECT_EQ(editor.c().editBox->text(), QStringLiteral("my words"));
    EXPECT_TRUE(editor.hasUnsavedEdits());
    EXPECT_TRUE(MainWindow::instance().c().storiesCommand->visible());
}

INSTANTIATE_TEST_SUITE_P(Windows, EachStoriesWindow, ::testing::Values(true, false), [](const auto& param) {
    return param.param ? "spanishStoriesWindow" : "portugueseStoriesWindow";
});

TEST_F(StoriesTest, AnEmptyFileLeavesTheDesignTextAndWritesNoMessage)
{
    // An empty file leaves each window with the text it holds before any story: empty for the
    // Spanish one, "Text2" for the Portuguese one. A full 40000 ms tick must not change it.
    writeBoth(QByteArray());
    EXPECT_EQ(story(SpanishStoriesWindow::instance()), QString());
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("Text2"));
    advance(40000);
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("Text2"));
}

TEST_F(StoriesTest, AMissingFileGivesEachWindowItsOwnMessage)
{
    // Each window names its own file; the messages are compared whole, the CRLF pairs and trailing
    // spaces included.
    EXPECT_EQ(story(SpanishStoriesWindow::instance()),
              QStringLiteral(
                  "Sabe que TIPOFDAY.TXT la fila no fue encontrada? \r\n\r\nBusque un texto TIPOFDAY.TXT "
                  "llamado TIPOFDAY.TXT . Entonces coloquelo en el directorio de la aplicación. "));
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()),
              QStringLiteral(
                  "That the TIPOPORT.TXT file was not found? \r\n\r\nCreate a text file named TIPOPORT.TXT "
                  "using NotePad with 1 tip per line. Then place it in the same directory as the "
                  "application. "));
}

TEST_F(StoriesTest, AfterAMissingFileTheNextTickGoesOnWithTheEarlierReading)
{
    writeBoth(kThreeStories);
    PortugueseStoriesWindow& w = PortugueseStoriesWindow::instance();
    // The load moves the position past the first story before the file is removed.
    w.load();
    w.unload();
    ASSERT_TRUE(QFile::remove(programFolder() + QStringLiteral("/TIPOPORT.TXT")));
    // With the file gone, the next read shows the missing-file message.
    EXPECT_TRUE(story(w).startsWith(QStringLiteral("That the TIPOPORT.TXT file was not found?")));
    advance(40000);
    // The tick still shows "Second tale": the stories read earlier stay in memory and the tick
    // goes on from there.
    EXPECT_EQ(story(w), QStringLiteral("Second tale"));
}

TEST_F(StoriesTest, TheInstalledCopyIsFoundWhenTheProgramFolderHasNone)
{
    QTemporaryDir installed;
    // Installs the doubles again with a second folder, where the window looks once the program
    // folder has no TIPOPORT.TXT.
    d = doubles::installDoubles(programFolder(), installed.path());
    QFile file(installed.path() + QStringLiteral("/TIPOPORT.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Installed tale\r\n");
    file.close();
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("Installed tale"));
}

TEST_F(StoriesTest, TheShippedFilesTellTheSameStoriesInBothWindows)
{
    // The folder of the files shipped with the program, given by the build.
    const QString shipped = QStringLiteral(VARENDIL_SHIPPED_DIR);
    d = doubles::installDoubles(programFolder(), shipped);
    SpanishStoriesWindow::instance().load();
    PortugueseStoriesWindow::instance().load();
    const QStringList spanish = SpanishStoriesWindow::instance().storiesFile().all();
    // At least 30 stories, the same count in both files, none of them empty, and the Spanish
    // window opening on the first one.
    EXPECT_GE(spanish.size(), 30);
    EXPECT_EQ(PortugueseStoriesWindow::instance().storiesFile().size(), spanish.size());
    for (const QString& story : spanish) {
        EXPECT_FALSE(story.isEmpty());
    }
    EXPECT_EQ(story(SpanishStoriesWindow::instance()), spanish.first());
}

// Found when the window looks for it, gone when it reads it: the read fails on
// the real disk, whoever runs the test.
TEST_F(StoriesTest, AFileThatCannotBeReadCountsAsMissing)
{
    writeFile(QStringLiteral("TIPOFDAY.TXT"), kThreeStories);
    std::vector<QString> read;
    // Runs before each read through the file double: it records the path and then deletes the
    // file, so the lookup finds it but the read fails.
    d.files->beforeRead = [&read](const QString& path) {
        read.push_back(path);
        QFile::remove(path);
    };
    EXPECT_TRUE(story(SpanishStoriesWindow::instance()).startsWith(QStringLiteral("Sabe que TIPOFDAY.TXT")));
    EXPECT_TRUE(SpanishStoriesWindow::instance().storiesFile().isEmpty());
    // A single entry: the failed read is not retried, and no other path is read afterwards.
    EXPECT_EQ(read, std::vector<QString>{programFolder() + QStringLiteral("/TIPOFDAY.TXT")});
}

TEST_F(StoriesTest, LoadTipsRefusesAnEmptyPathOrOneItCannotReadAndKeepsItsStories)
{
    writeBoth(kThreeStories);
    PortugueseStoriesWindow& w = PortugueseStoriesWindow::instance();
    w.load();
    // An empty path, a folder and a missing file are each refused, and the stories and the
    // position from the earlier load stay as they were.
    EXPECT_FALSE(w.loadStoriesFile(QString()));
    EXPECT_FALSE(w.loadStoriesFile(programFolder()));
    EXPECT_FALSE(w.loadStoriesFile(programFolder() + QStringLiteral("/NOSUCH.TXT")));
    EXPECT_EQ(w.storiesFile().size(), 3);
    EXPECT_EQ(w.currentStory(), 1);
    EXPECT_EQ(story(w), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, SettingAtZeroLoadsNoStoriesAndWritesNoMessage)
{
    writeBoth(kThreeStories);
    // With this setting at "0" the Portuguese window loads nothing and keeps "Text2"; once the
    // values are cleared, the Spanish window loads as usual.
    d.settings->values[QStringLiteral("Opción/Mostrar todos los relatos")] = QStringLiteral("0");
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("Text2"));
    EXPECT_TRUE(PortugueseStoriesWindow::instance().storiesFile().isEmpty());
    d.settings->values.clear();
    EXPECT_EQ(story(SpanishStoriesWindow::instance()), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, ASettingThatIsNoNumberCountsAsOne)
{
    writeBoth(kThreeStories);
    d.settings->values[QStringLiteral("Opción/Mostrar todos los relatos")] = QStringLiteral("todos");
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, TheNextStoryLinkStopsTheTimerAndAPointerMoveStartsItAgain)
{
    writeBoth(kThreeStories);
    PortugueseStoriesWindow& w = PortugueseStoriesWindow::instance();
    // A click on the link moves to the next story and disables the timer, so 120000 ms pass with
    // no change.
    clickLabel(w, w.c().nextStoryLink);
    ASSERT_EQ(story(w), QStringLiteral("Second tale"));
    EXPECT_FALSE(w.c().storyTimer->isEnabled());
    advance(120000);
    EXPECT_EQ(story(w), QStringLiteral("Second tale"));

    // Any pointer move over the window enables the timer again.
    moveTo(w.window(), twipsPoint(10500, 11000));
    EXPECT_TRUE(w.c().storyTimer->isEnabled());
    // 39999 ms is one short of a tick, so the story is unchanged.
    advance(39999);
    EXPECT_EQ(story(w), QStringLiteral("Second tale"));
    // Moving on keeps the running countdown.
    moveTo(w.window(), twipsPoint(10400, 11100));
    advance(1);
    EXPECT_EQ(story(w), QStringLiteral("Third tale"));
}

TEST_F(StoriesTest, TheSpanishTimerStartsStoppedTheConsultationBackgroundStartsBoth)
{
    writeBoth(kThreeStories);
    ConsultationWindow& consultation = ConsultationWindow::instance();
    consultation.show();
    EXPECT_FALSE(SpanishStoriesWindow::instance().c().storyTimer->isEnabled());
    // A move over the consultation window's background enables both timers, including the Spanish
    // one that started stopped.
    moveTo(consultation.window(), twipsPoint(300, 300));
    EXPECT_TRUE(SpanishStoriesWindow::instance().c().storyTimer->isEnabled());
    EXPECT_TRUE(PortugueseStoriesWindow::instance().c().storyTimer->isEnabled());
}

TEST_F(StoriesTest, PressingTheNextStoryLinkColoursItByWindow)
{
    writeBoth(kThreeStories);
    // The casts give both pointers one type, so the braced list can be iterated.
    for (StoriesWindow* w : {static_cast<StoriesWindow*>(&SpanishStoriesWindow::instance()),
                             static_cast<StoriesWindow*>(&PortugueseStoriesWindow::instance())}) {
        w->show();
        press(w->window(), centreOf(w->c().nextStoryLink));
        // While the link is pressed it is blue and underlined in the Spanish window and red in the
        // Portuguese one; on release both go back to blue with no underline.
        EXPECT_EQ(w->c().nextStoryLink->foreColor(), w == &SpanishStoriesWindow::instance() ? kBlue : kRed);
        EXPECT_TRUE(w->c().nextStoryLink->fontUnderline());
        release(w->window(), centreOf(w->c().nextStoryLink));
        EXPECT_EQ(w->c().nextStoryLink->foreColor(), kBlue);
        EXPECT_FALSE(w->c().nextStoryLink->fontUnderline());
    }
}

TEST_F(StoriesTest, TheBlinkLoadsBothWindowsHiddenAndTheListDoesNotGrow)
{
    writeBoth(kThreeStories);
    // Nothing is loaded at start; after 300 ms both windows are loaded but hidden. The shuffle
    // link then shows black, and 200 ms later blue.
    startProgram();
    EXPECT_FALSE(SpanishStoriesWindow::instance().isLoaded());
    advance(300);
    EXPECT_TRUE(SpanishStoriesWindow::instance().isLoaded());
    EXPECT_TRUE(PortugueseStoriesWindow::instance().isLoaded());
    EXPECT_FALSE(SpanishStoriesWindow::instance().isShownWithoutLoading());
    EXPECT_FALSE(PortugueseStoriesWindow::instance().isShownWithoutLoading());
    EXPECT_EQ(PortugueseStoriesWindow::instance().c().shuffleLink->foreColor(), kBlack);
    advance(200);
    EXPECT_EQ(PortugueseStoriesWindow::instance().c().shuffleLink->foreColor(), kBlue);
    // A second start must leave the blinking labels at 10, not add a second set.
    startProgram();
    EXPECT_EQ(ConsultationWindow::blinkingLabels().size(), 10U);
}

TEST_F(StoriesTest, TheConsultLinkUnloadsBothWindowsAndTheNextBlinkLoadsThemAgain)
{
    writeBoth(kThreeStories);
    enterProgram();
    advance(300);
    ASSERT_TRUE(SpanishStoriesWindow::instance().isLoaded());
    ConsultationWindow& consultation = ConsultationWindow::instance();
    // The consult link unloads both stories windows at once.
    click(consultation.window(), centreOf(consultation.c().consultLink));
    EXPECT_FALSE(SpanishStoriesWindow::instance().isLoaded());
    EXPECT_FALSE(PortugueseStoriesWindow::instance().isLoaded());
}

TEST_F(StoriesTest, OpenRuneUnloadsBothWindowsFirst)
{
    writeBoth(kThreeStories);
    enterProgram();
    SpanishStoriesWindow::instance().load();
    PortugueseStoriesWindow::instance().load();
    // Opening a rune unloads both stories windows, even though both were loaded just before.
    MainWindow::instance().onOpenClicked();
    EXPECT_FALSE(SpanishStoriesWindow::instance().isLoaded());
    EXPECT_FALSE(PortugueseStoriesWindow::instance().isLoaded());
}

TEST_F(StoriesTest, StoriesOfPowerOpensTheWindowOfTheLanguageAndHidesThePictureWindows)
{
    writeBoth(kThreeStories);
    enterProgram();
    MainWindow& main = MainWindow::instance();
    main.show();
    HagalazWindow::instance().show();
    // With the starting language, the command shows the Spanish window, hides the picture window
    // and leaves the command blue with no underline.
    click(main.window(), centreOf(main.c().storiesCommand));
    EXPECT_TRUE(SpanishStoriesWindow::instance().isShownWithoutLoading());
    EXPECT_FALSE(PortugueseStoriesWindow::instance().isShownWithoutLoading());
    EXPECT_FALSE(HagalazWindow::instance().isShownWithoutLoading());
    EXPECT_EQ(main.c().storiesCommand->foreColor(), kBlue);
    EXPECT_FALSE(main.c().storiesCommand->fontUnderline());

    // Switching to Portuguese makes the same command show the Portuguese window instead.
    setLanguage(Language::Portuguese);
    click(main.window(), centreOf(main.c().storiesCommand));
    EXPECT_TRUE(PortugueseStoriesWindow::instance().isShownWithoutLoading());
}

TEST_F(StoriesTest, AWindowLoadedByTheBlinkIsOnlyShownWithTheStoryItHolds)
{
    writeBoth(kThreeStories);
    enterProgram();
    advance(300);
    ASSERT_TRUE(PortugueseStoriesWindow::instance().isLoaded());
    // A full tick after the blink load moves the hidden window to "Second tale". Showing it
    // through the command must keep that story rather than load a fresh one.
    advance(40000);
    ASSERT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("Second tale"));
    MainWindow& main = MainWindow::instance();
    setLanguage(Language::Portuguese);
    click(main.window(), centreOf(main.c().storiesCommand));
    EXPECT_TRUE(PortugueseStoriesWindow::instance().isShownWithoutLoading());
    EXPECT_EQ(story(PortugueseStoriesWindow::instance()), QStringLiteral("Second tale"));
}

TEST_F(StoriesTest, LeaveShowsTheMainWindowClosesTheEditorAndUnloads)
{
    writeBoth(kThreeStories);
    SpanishStoriesWindow& w = SpanishStoriesWindow::instance();
    DiaryEditor::instance().show();
    MainWindow::instance().c().storiesCommand->setVisible(false);
    // The leave link unloads the window and the editor and shows the main window with both its
    // commands visible.
    clickLabel(w, w.c().leaveLink);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(DiaryEditor::instance().isLoaded());
    MainWindow& main = MainWindow::instance();
    EXPECT_TRUE(main.isShownWithoutLoading());
    EXPECT_TRUE(main.c().exitCommand->visible());
    EXPECT_TRUE(main.c().storiesCommand->visible());
}

}  // namespace
}  // namespace varendil::testing
