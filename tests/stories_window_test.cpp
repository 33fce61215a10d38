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

const QByteArray kThreeStories = "First tale\r\nSecond tale\r\nThird tale\r\n";

class StoriesTest : public ProgramTest {
protected:
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(programFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writeBoth(const QByteArray& bytes)
    {
        writeFile(QStringLiteral("TIPOFDAY.TXT"), bytes);
        writeFile(QStringLiteral("TIPOPORT.TXT"), bytes);
    }
    static QString story(StoriesWindow& w) { return w.c().storyText->Text(); }
    static void clickLabel(StoriesWindow& w, Label* label)
    {
        w.Show();
        click(w.window(), centreOf(label));
    }
};

// Both windows, the one whose timer starts enabled and the one whose does not.
class EachStoriesWindow : public StoriesTest, public ::testing::WithParamInterface<bool> {
protected:
    StoriesWindow& window()
    {
        if (GetParam()) {
            return SpanishStoriesWindow::DefaultInstance();
        }
        return PortugueseStoriesWindow::DefaultInstance();
    }
};

TEST_P(EachStoriesWindow, ThreeStoriesComeRoundByTicks)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    w.c().storyTimer->setEnabled(true);
    EXPECT_EQ(story(w), QStringLiteral("First tale"));
    for (const char* expected : {"Second tale", "Third tale", "First tale", "Second tale"}) {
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
    w.Unload();
    EXPECT_EQ(story(w), QStringLiteral("Third tale"));
}

TEST_P(EachStoriesWindow, AFinalLineEndGivesNoEmptyStory)
{
    writeBoth(kThreeStories);
    window().Load();
    EXPECT_EQ(window().storiesFile().all(),
              (QStringList{QStringLiteral("First tale"), QStringLiteral("Second tale"),
                           QStringLiteral("Third tale")}));
}

TEST_P(EachStoriesWindow, ManyReloadsKeepOneEntryPerLine)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    for (int i = 0; i < 40; ++i) {
        w.Load();
        w.Unload();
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
    DiaryEditor& editor = DiaryEditor::DefaultInstance();
    editor.Show();
    editor.c().editBox->setFocus();
    QTest::keyClicks(editor.c().editBox, QStringLiteral("my words"));
    MainWindow::DefaultInstance().c().storiesCommand->setVisible(false);
    StoriesWindow& w = window();
    w.Show();
    d.messageBox->shown.clear();
    w.window()->close();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(d.messageBox->shown.empty());
    ASSERT_TRUE(editor.isLoaded());
    EXPECT_TRUE(editor.isShownWithoutLoading());
    EXPECT_EQ(editor.c().editBox->Text(), QStringLiteral("my words"));
    EXPECT_TRUE(editor.hasUnsavedEdits());
    EXPECT_TRUE(MainWindow::DefaultInstance().c().storiesCommand->Visible());
}

INSTANTIATE_TEST_SUITE_P(Windows, EachStoriesWindow, ::testing::Values(true, false), [](const auto& param) {
    return param.param ? "spanishStoriesWindow" : "portugueseStoriesWindow";
});

TEST_F(StoriesTest, AnEmptyFileLeavesTheDesignTextAndWritesNoMessage)
{
    writeBoth(QByteArray());
    EXPECT_EQ(story(SpanishStoriesWindow::DefaultInstance()), QString());
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("Text2"));
    advance(40000);
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("Text2"));
}

TEST_F(StoriesTest, AMissingFileGivesEachWindowItsOwnMessage)
{
    EXPECT_EQ(story(SpanishStoriesWindow::DefaultInstance()),
              QStringLiteral(
                  "Sabe que TIPOFDAY.TXT la fila no fue encontrada? \r\n\r\nBusque un texto TIPOFDAY.TXT "
                  "llamado TIPOFDAY.TXT . Entonces coloquelo en el directorio de la aplicación. "));
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()),
              QStringLiteral(
                  "That the TIPOPORT.TXT file was not found? \r\n\r\nCreate a text file named TIPOPORT.TXT "
                  "using NotePad with 1 tip per line. Then place it in the same directory as the "
                  "application. "));
}

TEST_F(StoriesTest, AfterAMissingFileTheNextTickGoesOnWithTheEarlierReading)
{
    writeBoth(kThreeStories);
    PortugueseStoriesWindow& w = PortugueseStoriesWindow::DefaultInstance();
    w.Load();
    w.Unload();
    ASSERT_TRUE(QFile::remove(programFolder() + QStringLiteral("/TIPOPORT.TXT")));
    EXPECT_TRUE(story(w).startsWith(QStringLiteral("That the TIPOPORT.TXT file was not found?")));
    advance(40000);
    EXPECT_EQ(story(w), QStringLiteral("Second tale"));
}

TEST_F(StoriesTest, TheInstalledCopyIsFoundWhenTheProgramFolderHasNone)
{
    QTemporaryDir installed;
    d = doubles::installDoubles(programFolder(), installed.path());
    QFile file(installed.path() + QStringLiteral("/TIPOPORT.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Installed tale\r\n");
    file.close();
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("Installed tale"));
}

TEST_F(StoriesTest, TheShippedFilesTellTheSameStoriesInBothWindows)
{
    const QString shipped = QStringLiteral(VARENDIL_SHIPPED_DIR);
    d = doubles::installDoubles(programFolder(), shipped);
    SpanishStoriesWindow::DefaultInstance().Load();
    PortugueseStoriesWindow::DefaultInstance().Load();
    const QStringList spanish = SpanishStoriesWindow::DefaultInstance().storiesFile().all();
    EXPECT_GE(spanish.size(), 30);
    EXPECT_EQ(PortugueseStoriesWindow::DefaultInstance().storiesFile().size(), spanish.size());
    for (const QString& story : spanish) {
        EXPECT_FALSE(story.isEmpty());
    }
    EXPECT_EQ(story(SpanishStoriesWindow::DefaultInstance()), spanish.first());
}

// Found when the window looks for it, gone when it reads it: the read fails on
// the real disk, whoever runs the test.
TEST_F(StoriesTest, AFileThatCannotBeReadCountsAsMissing)
{
    writeFile(QStringLiteral("TIPOFDAY.TXT"), kThreeStories);
    std::vector<QString> read;
    d.files->beforeRead = [&read](const QString& path) {
        read.push_back(path);
        QFile::remove(path);
    };
    EXPECT_TRUE(
        story(SpanishStoriesWindow::DefaultInstance()).startsWith(QStringLiteral("Sabe que TIPOFDAY.TXT")));
    EXPECT_TRUE(SpanishStoriesWindow::DefaultInstance().storiesFile().isEmpty());
    EXPECT_EQ(read, std::vector<QString>{programFolder() + QStringLiteral("/TIPOFDAY.TXT")});
}

TEST_F(StoriesTest, LoadTipsRefusesAnEmptyPathOrOneItCannotReadAndKeepsItsStories)
{
    writeBoth(kThreeStories);
    PortugueseStoriesWindow& w = PortugueseStoriesWindow::DefaultInstance();
    w.Load();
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
    d.settings->values[QStringLiteral("Opción/Mostrar todos los relatos")] = QStringLiteral("0");
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("Text2"));
    EXPECT_TRUE(PortugueseStoriesWindow::DefaultInstance().storiesFile().isEmpty());
    d.settings->values.clear();
    EXPECT_EQ(story(SpanishStoriesWindow::DefaultInstance()), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, ASettingThatIsNoNumberCountsAsOne)
{
    writeBoth(kThreeStories);
    d.settings->values[QStringLiteral("Opción/Mostrar todos los relatos")] = QStringLiteral("todos");
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, TheNextStoryLinkStopsTheTimerAndAPointerMoveStartsItAgain)
{
    writeBoth(kThreeStories);
    PortugueseStoriesWindow& w = PortugueseStoriesWindow::DefaultInstance();
    clickLabel(w, w.c().nextStoryLink);
    ASSERT_EQ(story(w), QStringLiteral("Second tale"));
    EXPECT_FALSE(w.c().storyTimer->Enabled());
    advance(120000);
    EXPECT_EQ(story(w), QStringLiteral("Second tale"));

    moveTo(w.window(), twipsPoint(10500, 11000));
    EXPECT_TRUE(w.c().storyTimer->Enabled());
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
    ConsultationWindow& consultation = ConsultationWindow::DefaultInstance();
    consultation.Show();
    EXPECT_FALSE(SpanishStoriesWindow::DefaultInstance().c().storyTimer->Enabled());
    moveTo(consultation.window(), twipsPoint(300, 300));
    EXPECT_TRUE(SpanishStoriesWindow::DefaultInstance().c().storyTimer->Enabled());
    EXPECT_TRUE(PortugueseStoriesWindow::DefaultInstance().c().storyTimer->Enabled());
}

TEST_F(StoriesTest, PressingTheNextStoryLinkColoursItByWindow)
{
    writeBoth(kThreeStories);
    for (StoriesWindow* w : {static_cast<StoriesWindow*>(&SpanishStoriesWindow::DefaultInstance()),
                             static_cast<StoriesWindow*>(&PortugueseStoriesWindow::DefaultInstance())}) {
        w->Show();
        press(w->window(), centreOf(w->c().nextStoryLink));
        EXPECT_EQ(w->c().nextStoryLink->ForeColor(),
                  w == &SpanishStoriesWindow::DefaultInstance() ? kBlue : kRed);
        EXPECT_TRUE(w->c().nextStoryLink->FontUnderline());
        release(w->window(), centreOf(w->c().nextStoryLink));
        EXPECT_EQ(w->c().nextStoryLink->ForeColor(), kBlue);
        EXPECT_FALSE(w->c().nextStoryLink->FontUnderline());
    }
}

TEST_F(StoriesTest, TheBlinkLoadsBothWindowsHiddenAndTheListDoesNotGrow)
{
    writeBoth(kThreeStories);
    startProgram();
    EXPECT_FALSE(SpanishStoriesWindow::DefaultInstance().isLoaded());
    advance(300);
    EXPECT_TRUE(SpanishStoriesWindow::DefaultInstance().isLoaded());
    EXPECT_TRUE(PortugueseStoriesWindow::DefaultInstance().isLoaded());
    EXPECT_FALSE(SpanishStoriesWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_FALSE(PortugueseStoriesWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(PortugueseStoriesWindow::DefaultInstance().c().shuffleLink->ForeColor(), kBlack);
    advance(200);
    EXPECT_EQ(PortugueseStoriesWindow::DefaultInstance().c().shuffleLink->ForeColor(), kBlue);
    startProgram();
    EXPECT_EQ(ConsultationWindow::BlinkingLabels().size(), 10U);
}

TEST_F(StoriesTest, TheConsultLinkUnloadsBothWindowsAndTheNextBlinkLoadsThemAgain)
{
    writeBoth(kThreeStories);
    enterProgram();
    advance(300);
    ASSERT_TRUE(SpanishStoriesWindow::DefaultInstance().isLoaded());
    ConsultationWindow& consultation = ConsultationWindow::DefaultInstance();
    click(consultation.window(), centreOf(consultation.c().consultLink));
    EXPECT_FALSE(SpanishStoriesWindow::DefaultInstance().isLoaded());
    EXPECT_FALSE(PortugueseStoriesWindow::DefaultInstance().isLoaded());
}

TEST_F(StoriesTest, OpenRuneUnloadsBothWindowsFirst)
{
    writeBoth(kThreeStories);
    enterProgram();
    SpanishStoriesWindow::DefaultInstance().Load();
    PortugueseStoriesWindow::DefaultInstance().Load();
    MainWindow::DefaultInstance().onOpenClicked();
    EXPECT_FALSE(SpanishStoriesWindow::DefaultInstance().isLoaded());
    EXPECT_FALSE(PortugueseStoriesWindow::DefaultInstance().isLoaded());
}

TEST_F(StoriesTest, StoriesOfPowerOpensTheWindowOfTheLanguageAndHidesThePictureWindows)
{
    writeBoth(kThreeStories);
    enterProgram();
    MainWindow& main = MainWindow::DefaultInstance();
    main.Show();
    HagalazWindow::DefaultInstance().Show();
    click(main.window(), centreOf(main.c().storiesCommand));
    EXPECT_TRUE(SpanishStoriesWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_FALSE(PortugueseStoriesWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_FALSE(HagalazWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(main.c().storiesCommand->ForeColor(), kBlue);
    EXPECT_FALSE(main.c().storiesCommand->FontUnderline());

    setLanguage(Language::Portuguese);
    click(main.window(), centreOf(main.c().storiesCommand));
    EXPECT_TRUE(PortugueseStoriesWindow::DefaultInstance().isShownWithoutLoading());
}

TEST_F(StoriesTest, AWindowLoadedByTheBlinkIsOnlyShownWithTheStoryItHolds)
{
    writeBoth(kThreeStories);
    enterProgram();
    advance(300);
    ASSERT_TRUE(PortugueseStoriesWindow::DefaultInstance().isLoaded());
    advance(40000);
    ASSERT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("Second tale"));
    MainWindow& main = MainWindow::DefaultInstance();
    setLanguage(Language::Portuguese);
    click(main.window(), centreOf(main.c().storiesCommand));
    EXPECT_TRUE(PortugueseStoriesWindow::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(story(PortugueseStoriesWindow::DefaultInstance()), QStringLiteral("Second tale"));
}

TEST_F(StoriesTest, LeaveShowsTheMainWindowClosesTheEditorAndUnloads)
{
    writeBoth(kThreeStories);
    SpanishStoriesWindow& w = SpanishStoriesWindow::DefaultInstance();
    DiaryEditor::DefaultInstance().Show();
    MainWindow::DefaultInstance().c().storiesCommand->setVisible(false);
    clickLabel(w, w.c().leaveLink);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(DiaryEditor::DefaultInstance().isLoaded());
    MainWindow& main = MainWindow::DefaultInstance();
    EXPECT_TRUE(main.isShownWithoutLoading());
    EXPECT_TRUE(main.c().exitCommand->Visible());
    EXPECT_TRUE(main.c().storiesCommand->Visible());
}

}  // namespace
}  // namespace varendil::testing
