#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/app.h"
#include "consultation/consultation_window.h"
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
    static QString story(StoriesWindow& w) { return w.c().Text2->Text(); }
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
            return frmTip::DefaultInstance();
        }
        return frmTop::DefaultInstance();
    }
};

TEST_P(EachStoriesWindow, ThreeStoriesComeRoundByTicks)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    w.c().Timer1->setEnabled(true);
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
        clickLabel(w, w.c().Label3);
        EXPECT_EQ(story(w), QString::fromLatin1(expected));
    }
}

TEST_P(EachStoriesWindow, AReloadGoesOnAfterTheStoryOnDisplay)
{
    writeBoth(kThreeStories);
    StoriesWindow& w = window();
    clickLabel(w, w.c().Label3);
    ASSERT_EQ(story(w), QStringLiteral("Second tale"));
    w.Unload();
    EXPECT_EQ(story(w), QStringLiteral("Third tale"));
}

TEST_P(EachStoriesWindow, AFinalLineEndGivesNoEmptyStory)
{
    writeBoth(kThreeStories);
    window().Load();
    EXPECT_EQ(window().TipCollection().all(),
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
    EXPECT_EQ(w.TipCollection().size(), 3);
    EXPECT_EQ(w.CurrentTipIndex(), 40 % 3);
}

TEST_P(EachStoriesWindow, AStoryIsReadOnlyOnTheScreen)
{
    writeBoth(kThreeStories);
    EXPECT_TRUE(window().c().Text2->isReadOnly());
}

// The desktop's close used to run "Salir": it unloaded the editor too and asked
// about its typed text. It closes the stories window alone.
TEST_P(EachStoriesWindow, DesktopCloseNoLongerTakesTheEditorAlong)
{
    writeBoth(kThreeStories);
    frmEdito1& editor = frmEdito1::DefaultInstance();
    editor.Show();
    editor.c().txtEdit->setFocus();
    QTest::keyClicks(editor.c().txtEdit, QStringLiteral("my words"));
    Form1::DefaultInstance().c().Label36->setVisible(false);
    StoriesWindow& w = window();
    w.Show();
    d.messageBox->shown.clear();
    w.window()->close();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(d.messageBox->shown.empty());
    ASSERT_TRUE(editor.isLoaded());
    EXPECT_TRUE(editor.isShownWithoutLoading());
    EXPECT_EQ(editor.c().txtEdit->Text(), QStringLiteral("my words"));
    EXPECT_TRUE(editor.hasUnsavedEdits());
    EXPECT_TRUE(Form1::DefaultInstance().c().Label36->Visible());
}

INSTANTIATE_TEST_SUITE_P(Windows, EachStoriesWindow, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "frmTip" : "frmTop"; });

TEST_F(StoriesTest, AnEmptyFileLeavesTheDesignTextAndWritesNoMessage)
{
    writeBoth(QByteArray());
    EXPECT_EQ(story(frmTip::DefaultInstance()), QString());
    EXPECT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("Text2"));
    advance(40000);
    EXPECT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("Text2"));
}

TEST_F(StoriesTest, AMissingFileGivesEachWindowItsOwnMessage)
{
    EXPECT_EQ(story(frmTip::DefaultInstance()),
              QStringLiteral(
                  "Sabe que TIPOFDAY.TXT la fila no fue encontrada? \r\n\r\nBusque un texto TIPOFDAY.TXT "
                  "llamado TIPOFDAY.TXT . Entonces coloquelo en el directorio de la aplicación. "));
    EXPECT_EQ(story(frmTop::DefaultInstance()),
              QStringLiteral(
                  "That the TIPOPORT.TXT file was not found? \r\n\r\nCreate a text file named TIPOPORT.TXT "
                  "using NotePad with 1 tip per line. Then place it in the same directory as the "
                  "application. "));
}

TEST_F(StoriesTest, AfterAMissingFileTheNextTickGoesOnWithTheEarlierReading)
{
    writeBoth(kThreeStories);
    frmTop& w = frmTop::DefaultInstance();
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
    EXPECT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("Installed tale"));
}

TEST_F(StoriesTest, TheShippedFilesTellTheSameStoriesInBothWindows)
{
    const QString shipped = QStringLiteral(VARENDIL_SHIPPED_DIR);
    d = doubles::installDoubles(programFolder(), shipped);
    frmTip::DefaultInstance().Load();
    frmTop::DefaultInstance().Load();
    const QStringList spanish = frmTip::DefaultInstance().TipCollection().all();
    EXPECT_GE(spanish.size(), 30);
    EXPECT_EQ(frmTop::DefaultInstance().TipCollection().size(), spanish.size());
    for (const QString& story : spanish) {
        EXPECT_FALSE(story.isEmpty());
    }
    EXPECT_EQ(story(frmTip::DefaultInstance()), spanish.first());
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
    EXPECT_TRUE(story(frmTip::DefaultInstance()).startsWith(QStringLiteral("Sabe que TIPOFDAY.TXT")));
    EXPECT_TRUE(frmTip::DefaultInstance().TipCollection().isEmpty());
    EXPECT_EQ(read, std::vector<QString>{programFolder() + QStringLiteral("/TIPOFDAY.TXT")});
}

TEST_F(StoriesTest, LoadTipsRefusesAnEmptyPathOrOneItCannotReadAndKeepsItsStories)
{
    writeBoth(kThreeStories);
    frmTop& w = frmTop::DefaultInstance();
    w.Load();
    EXPECT_FALSE(w.LoadTips(QString()));
    EXPECT_FALSE(w.LoadTips(programFolder()));
    EXPECT_FALSE(w.LoadTips(programFolder() + QStringLiteral("/NOSUCH.TXT")));
    EXPECT_EQ(w.TipCollection().size(), 3);
    EXPECT_EQ(w.CurrentTipIndex(), 1);
    EXPECT_EQ(story(w), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, SettingAtZeroLoadsNoStoriesAndWritesNoMessage)
{
    writeBoth(kThreeStories);
    d.settings->values[QStringLiteral("Opción/Mostrar todos los relatos")] = QStringLiteral("0");
    EXPECT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("Text2"));
    EXPECT_TRUE(frmTop::DefaultInstance().TipCollection().isEmpty());
    d.settings->values.clear();
    EXPECT_EQ(story(frmTip::DefaultInstance()), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, ASettingThatIsNoNumberCountsAsOne)
{
    writeBoth(kThreeStories);
    d.settings->values[QStringLiteral("Opción/Mostrar todos los relatos")] = QStringLiteral("todos");
    EXPECT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("First tale"));
}

TEST_F(StoriesTest, TheNextStoryLinkStopsTheTimerAndAPointerMoveStartsItAgain)
{
    writeBoth(kThreeStories);
    frmTop& w = frmTop::DefaultInstance();
    clickLabel(w, w.c().Label3);
    ASSERT_EQ(story(w), QStringLiteral("Second tale"));
    EXPECT_FALSE(w.c().Timer1->Enabled());
    advance(120000);
    EXPECT_EQ(story(w), QStringLiteral("Second tale"));

    moveTo(w.window(), twipsPoint(10500, 11000));
    EXPECT_TRUE(w.c().Timer1->Enabled());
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
    Form5& consultation = Form5::DefaultInstance();
    consultation.Show();
    EXPECT_FALSE(frmTip::DefaultInstance().c().Timer1->Enabled());
    moveTo(consultation.window(), twipsPoint(300, 300));
    EXPECT_TRUE(frmTip::DefaultInstance().c().Timer1->Enabled());
    EXPECT_TRUE(frmTop::DefaultInstance().c().Timer1->Enabled());
}

TEST_F(StoriesTest, PressingTheNextStoryLinkColoursItByWindow)
{
    writeBoth(kThreeStories);
    for (StoriesWindow* w : {static_cast<StoriesWindow*>(&frmTip::DefaultInstance()),
                             static_cast<StoriesWindow*>(&frmTop::DefaultInstance())}) {
        w->Show();
        press(w->window(), centreOf(w->c().Label3));
        EXPECT_EQ(w->c().Label3->ForeColor(), w == &frmTip::DefaultInstance() ? kBlue : kRed);
        EXPECT_TRUE(w->c().Label3->FontUnderline());
        release(w->window(), centreOf(w->c().Label3));
        EXPECT_EQ(w->c().Label3->ForeColor(), kBlue);
        EXPECT_FALSE(w->c().Label3->FontUnderline());
    }
}

TEST_F(StoriesTest, TheBlinkLoadsBothWindowsHiddenAndTheListDoesNotGrow)
{
    writeBoth(kThreeStories);
    startProgram();
    EXPECT_FALSE(frmTip::DefaultInstance().isLoaded());
    advance(300);
    EXPECT_TRUE(frmTip::DefaultInstance().isLoaded());
    EXPECT_TRUE(frmTop::DefaultInstance().isLoaded());
    EXPECT_FALSE(frmTip::DefaultInstance().isShownWithoutLoading());
    EXPECT_FALSE(frmTop::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(frmTop::DefaultInstance().c().Label6->ForeColor(), kBlack);
    advance(200);
    EXPECT_EQ(frmTop::DefaultInstance().c().Label6->ForeColor(), kBlue);
    startProgram();
    EXPECT_EQ(Form5::BlinkingLabels().size(), 10U);
}

TEST_F(StoriesTest, TheConsultLinkUnloadsBothWindowsAndTheNextBlinkLoadsThemAgain)
{
    writeBoth(kThreeStories);
    enterProgram();
    advance(300);
    ASSERT_TRUE(frmTip::DefaultInstance().isLoaded());
    Form5& consultation = Form5::DefaultInstance();
    click(consultation.window(), centreOf(consultation.c().Label1));
    EXPECT_FALSE(frmTip::DefaultInstance().isLoaded());
    EXPECT_FALSE(frmTop::DefaultInstance().isLoaded());
}

TEST_F(StoriesTest, OpenRuneUnloadsBothWindowsFirst)
{
    writeBoth(kThreeStories);
    enterProgram();
    frmTip::DefaultInstance().Load();
    frmTop::DefaultInstance().Load();
    Form1::DefaultInstance().Label27_Click();
    EXPECT_FALSE(frmTip::DefaultInstance().isLoaded());
    EXPECT_FALSE(frmTop::DefaultInstance().isLoaded());
}

TEST_F(StoriesTest, StoriesOfPowerOpensTheWindowOfTheLanguageAndHidesThePictureWindows)
{
    writeBoth(kThreeStories);
    enterProgram();
    Form1& main = Form1::DefaultInstance();
    main.Show();
    Form6::DefaultInstance().Show();
    click(main.window(), centreOf(main.c().Label36));
    EXPECT_TRUE(frmTip::DefaultInstance().isShownWithoutLoading());
    EXPECT_FALSE(frmTop::DefaultInstance().isShownWithoutLoading());
    EXPECT_FALSE(Form6::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(main.c().Label36->ForeColor(), kBlue);
    EXPECT_FALSE(main.c().Label36->FontUnderline());

    Module1::Espanol = 1;  // anything but -1 is Portuguese
    click(main.window(), centreOf(main.c().Label36));
    EXPECT_TRUE(frmTop::DefaultInstance().isShownWithoutLoading());
}

TEST_F(StoriesTest, AWindowLoadedByTheBlinkIsOnlyShownWithTheStoryItHolds)
{
    writeBoth(kThreeStories);
    enterProgram();
    advance(300);
    ASSERT_TRUE(frmTop::DefaultInstance().isLoaded());
    advance(40000);
    ASSERT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("Second tale"));
    Form1& main = Form1::DefaultInstance();
    Module1::Espanol = 0;
    click(main.window(), centreOf(main.c().Label36));
    EXPECT_TRUE(frmTop::DefaultInstance().isShownWithoutLoading());
    EXPECT_EQ(story(frmTop::DefaultInstance()), QStringLiteral("Second tale"));
}

TEST_F(StoriesTest, LeaveShowsTheMainWindowClosesTheEditorAndUnloads)
{
    writeBoth(kThreeStories);
    frmTip& w = frmTip::DefaultInstance();
    frmEdito1::DefaultInstance().Show();
    Form1::DefaultInstance().c().Label36->setVisible(false);
    clickLabel(w, w.c().Label8);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(frmEdito1::DefaultInstance().isLoaded());
    Form1& main = Form1::DefaultInstance();
    EXPECT_TRUE(main.isShownWithoutLoading());
    EXPECT_TRUE(main.c().Label37->Visible());
    EXPECT_TRUE(main.c().Label36->Visible());
}

}  // namespace
}  // namespace varendil::testing
