/*
 * Tests the program's exit. It checks the order in which windows are hidden, the credits window
 * shown and the other forms unloaded. It also checks the credits' timed and immediate ends, the
 * question about unsaved diary text, and what a desktop close does to each kind of window.
 * WindowLog records show, hide and deferred-delete events of named top-level widgets through an
 * application-wide event filter. ExitTest drives the exit through the main window's exit command,
 * then delivers pending deletions so the unloads are logged at once. The tests queue files and
 * message box answers in d and read its quit count, and advance moves the scheduler on.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <map>
#include <string>
#include <vector>

#include "consultation/consultation_window.h"
#include "editor/diary_editor.h"
#include "fixture.h"
#include "main_window/main_window.h"
#include "main_window/picture_windows.h"
#include "welcome/credits_window.h"
#include "welcome/welcome_window.h"

namespace varendil::testing {
namespace {

// Notes, in order, each program window shown, hidden or thrown away after its
// unload, and which windows were loaded when the credits window came up.
class WindowLog : public QObject {
public:
    // An application-wide filter sees every object's events before the object does. The destructor
    // removes it so that later tests are not logged.
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    // Lets a test give a window its own name in the log in place of its object name.
    std::map<const QWidget*, QString> names;
    std::vector<std::string> events;
    // The names of the forms that were loaded when the credits window was shown, in forms().all()
    // order.
    std::vector<QString> loadedAtCredits;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only named top-level windows are logged; child widgets and unnamed windows pass straight
        // through.
        if (!widget || !widget->isWindow() || widget->objectName().isEmpty()) {
            return false;
        }
        const auto named = names.find(widget);
        const QString name = named != names.end() ? named->second : widget->objectName();
        switch (event->type()) {
            case QEvent::Show:
                events.push_back("show " + name.toStdString());
                if (name == QLatin1String("creditsWindow")) {
                    noteLoaded();
                }
                break;
            case QEvent::Hide:
                events.push_back("hide " + name.toStdString());
                break;
            // A window's deferred deletion is logged as its unload. The event arrives only when
            // posted deletions are delivered, as exitProgram does.
            case QEvent::DeferredDelete:
                events.push_back("unload " + name.toStdString());
                break;
            default:
                break;
        }
        // Returning false lets every event go on to its window unchanged.
        return false;
    }

private:
    void noteLoaded()
    {
        for (const platform::Form* form : platform::forms().all()) {
            if (form->isLoaded()) {
                loadedAtCredits.push_back(form->name());
            }
        }
    }
};

class ExitTest : public ProgramTest {
protected:
    MainWindow& main() { return MainWindow::instance(); }

    MainWindow* openView()
    {
        const QString path = QDir(programFolder()).filePath(QStringLiteral("Fehu.Vrd"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Dia 01/02/2026    Hora: 10:00:00\r\n");
        file.close();
        // The open command's file dialog takes this queued path.
        d.dialogs->files.push_back(path);
        click(main().window(), centreOf(main().c().openCommand));
        const std::vector<MainWindow*> views = MainWindow::openViews();
        // Null when the open made no view, so callers must check before using the result.
        return views.empty() ? nullptr : views.back();
    }

    void exitProgram()
    {
        click(main().window(), centreOf(main().c().exitCommand));
        // Deferred deletions otherwise wait for the event loop. Sending them here finishes the
        // unloads, and logs them, before the test checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::vector<QString> loadedForms()
    {
        std::vector<QString> loaded;
        for (const platform::Form* form : platform::forms().all()) {
            if (form->isLoaded()) {
                loaded.push_back(form->name());
            }
        }
        return loaded;
    }
};

TEST_F(ExitTest, HidesEveryWindowShowsTheCreditsThenUnloadsTheRestInOrder)
{
    enterProgram();
    // Deletions queued while entering are delivered before the log starts, so only the exit's own
    // events are recorded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowLog log;
    exitProgram();
    // Never-opened windows load hidden and unload again, with nothing to see.
    const std::vector<std::string> expected = {
        "hide consultationWindow",
        "hide mainWindow",
        "show creditsWindow",
        "unload spanishStoriesWindow",
        "unload portugueseStoriesWindow",
        "unload hagalazWindow",
        "unload soweloWindow",
        "unload diaryEditor",
        "unload findWindow",
        "unload replaceWindow",
        "unload mainWindow",
        "unload consultationWindow",
    };
    EXPECT_EQ(log.events, expected);
    // Once the deletions are delivered, only the credits window is left loaded.
    EXPECT_EQ(loadedForms(), std::vector<QString>{QStringLiteral("creditsWindow")});
    EXPECT_EQ(d.program->quitCalls, 0);
}

TEST_F(ExitTest, TheCreditsAreUpBeforeAnyWindowIsUnloaded)
{
    enterProgram();
    WindowLog log;
    exitProgram();
    // Picture windows and the editor were loaded hidden by the hides.
    for (const char* name :
         {"spanishStoriesWindow", "portugueseStoriesWindow", "mainWindow", "consultationWindow",
          "hagalazWindow", "soweloWindow", "diaryEditor", "findWindow", "replaceWindow", "creditsWindow"}) {
        // loadedAtCredits is the snapshot taken on the credits' Show, so each name found there was
        // still loaded when the credits appeared.
        EXPECT_NE(
            std::find(log.loadedAtCredits.begin(), log.loadedAtCredits.end(), QString::fromLatin1(name)),
            log.loadedAtCredits.end())
            << name;
    }
}

TEST_F(ExitTest, WithARuneViewOpenTheViewIsHiddenAndUnloadedToo)
{
    enterProgram();
    MainWindow* view = openView();
    ASSERT_NE(view, nullptr);
    // Opening a view hides the main window, as the desktop-close test below asserts. Showing it
    // again makes the exit hide both the main window and the view.
    ASSERT_TRUE(view->isShownWithoutLoading());
    // A stone drawn with the view open shows the main window again.
    main().show();
    WindowLog log;
    // The view's own name tells its hide and unload apart from the main window's.
    log.names[view->window()] = QStringLiteral("view");
    exitProgram();
    const std::vector<std::string> expected = {
        "hide consultationWindow",
        "hide mainWindow",
        "hide view",
        "show creditsWindow",
        "unload spanishStoriesWindow",
        "unload portugueseStoriesWindow",
        "unload hagalazWindow",
        "unload soweloWindow",
        "unload diaryEditor",
        "unload findWindow",
        "unload replaceWindow",
        "unload mainWindow",
        "unload view",
        "unload consultationWindow",
    };
    EXPECT_EQ(log.events, expected);
    EXPECT_FALSE(view->isLoaded());
    EXPECT_TRUE(MainWindow::openViews().empty());
    EXPECT_EQ(loadedForms(), std::vector<QString>{QStringLiteral("creditsWindow")});
    // The program ends when the credits window goes.
    advance(50000);
    EXPECT_EQ(d.program->quitCalls, 1);
}

TEST_F(ExitTest, TheCreditsFiftySecondCloseEndsTheProgram)
{
    enterProgram();
    exitProgram();
    // 49999 is one short of the close: the credits are still shown and nothing has quit. The next
    // single step crosses it.
    advance(49999);
    EXPECT_TRUE(CreditsWindow::instance().isShownWithoutLoading());
    EXPECT_EQ(d.program->quitCalls, 0);
    advance(1);
    EXPECT_TRUE(loadedForms().empty());
    EXPECT_EQ(d.program->quitCalls, 1);
}

TEST_F(ExitTest, SalirOnTheCreditsEndsTheProgramAtOnce)
{
    enterProgram();
    exitProgram();
    CreditsWindow& credits = CreditsWindow::instance();
    click(credits.window(), centreOf(credits.c().exitLink));
    EXPECT_TRUE(loadedForms().empty());
    // At least one quit. No scheduled task is left, so the timed close cannot fire after this
    // immediate one.
    EXPECT_GE(d.program->quitCalls, 1);
    EXPECT_EQ(d.scheduler->activeCount(), 0);
}

struct UnsavedCase {
    const char* name;
    platform::MessageBoxAnswer answer;
    // After "Sí": the save dialog picks an existing file and the overwrite is declined.
    bool overwriteDeclined;
    // Whether the exit goes ahead after the answers; only the No case does.
    bool exits;
};

class ExitUnsavedTest : public ExitTest, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(ExitUnsavedTest, UnsavedDiaryTextIsAskedAboutBeforeAnyStep)
{
    enterProgram();
    DiaryEditor& editor = DiaryEditor::instance();
    editor.show();
    QTest::keyClicks(editor.c().editBox, QStringLiteral("mi sentir de hoy"));
    ASSERT_TRUE(editor.hasUnsavedEdits());
    // Messages shown while entering are cleared, so the counts below belong to the exit alone.
    d.messageBox->shown.clear();
    // Answers are used in order: the first for the unsaved-text question, and the second, when
    // queued, for the overwrite question.
    d.messageBox->answers.push_back(GetParam().answer);
    if (GetParam().overwriteDeclined) {
        const QString existing = QDir(programFolder()).filePath(QStringLiteral("viejo.Vrdn"));
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // The save dialog gets an existing file, so saving asks whether to overwrite it and is
        // given the queued Cancel.
        d.dialogs->files.push_back(existing);
        d.messageBox->answers.push_back(platform::MessageBoxAnswer::Cancel);
    }
    main().onExitClicked();
    // One question, or two when the save asked about overwriting.
    ASSERT_EQ(d.messageBox->shown.size(), GetParam().overwriteDeclined ? 2U : 1U);
    if (GetParam().exits) {
        EXPECT_EQ(loadedForms(), std::vector<QString>{QStringLiteral("creditsWindow")});
    } else {
        // Nothing hidden, nothing unloaded, the text still there and still unsaved.
        EXPECT_FALSE(CreditsWindow::instance().isLoaded());
        EXPECT_TRUE(main().isShownWithoutLoading());
        EXPECT_TRUE(ConsultationWindow::instance().isShownWithoutLoading());
        EXPECT_TRUE(editor.isShownWithoutLoading());
        EXPECT_EQ(editor.c().editBox->text(), QStringLiteral("mi sentir de hoy"));
        EXPECT_TRUE(editor.hasUnsavedEdits());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitUnsavedTest,
    ::testing::Values(UnsavedCase{"No", platform::MessageBoxAnswer::No, false, true},
                      UnsavedCase{"Cancel", platform::MessageBoxAnswer::Cancel, false, false},
                      UnsavedCase{"YesThenDeclinedOverwrite", platform::MessageBoxAnswer::Yes, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ExitTest, WithNoUnsavedTextTheExitAsksNothing)
{
    enterProgram();
    d.messageBox->shown.clear();
    main().onExitClicked();
    EXPECT_TRUE(d.messageBox->shown.empty());
}

TEST_F(ExitTest, TheExitBeforeTheWelcomeWindowHasGoneUnloadsItToo)
{
    startProgram();
    // startProgram alone leaves the welcome window up; an exit from there must unload it as well.
    main().onExitClicked();
    EXPECT_FALSE(WelcomeWindow::instance().isLoaded());
    EXPECT_EQ(loadedForms(), std::vector<QString>{QStringLiteral("creditsWindow")});
}

// The desktop's close, as a window manager sends it.
void closeFromDesktop(platform::Form& form)
{
    // QWindow::close takes the path a window manager's close does, through the widget's close
    // event. windowHandle() is null until the window has been created, so the form must already
    // have been shown.
    form.window()->windowHandle()->close();
}

TEST_F(ExitTest, ClosingTheMainWindowFromTheDesktopRunsTheExit)
{
    enterProgram();
    closeFromDesktop(main());
    EXPECT_EQ(loadedForms(), std::vector<QString>{QStringLiteral("creditsWindow")});
    EXPECT_TRUE(CreditsWindow::instance().isShownWithoutLoading());
}

TEST_F(ExitTest, RegressionClosingMainThenConsultationLeftTheProgramRunningWithNoWindow)
{
    enterProgram();
    closeFromDesktop(main());
    advance(2000);  // the blink used to load the main window again, hidden
    EXPECT_TRUE(CreditsWindow::instance().isShownWithoutLoading());
    // After the wait, neither window has loaded again and the credits are the only window up.
    EXPECT_FALSE(main().isLoaded());
    EXPECT_FALSE(ConsultationWindow::instance().isLoaded());
}

TEST_F(ExitTest, ClosingTheConsultationWindowFromTheDesktopRunsTheExit)
{
    enterProgram();
    closeFromDesktop(ConsultationWindow::instance());
    EXPECT_EQ(loadedForms(), std::vector<QString>{QStringLiteral("creditsWindow")});
}

TEST_F(ExitTest, ClosingARuneViewFromTheDesktopDoesWhatCerrarDoes)
{
    enterProgram();
    MainWindow* view = openView();
    ASSERT_NE(view, nullptr);
    // With a view open, the main window is hidden.
    ASSERT_FALSE(main().isShownWithoutLoading());
    closeFromDesktop(*view);
    EXPECT_FALSE(view->isLoaded());
    // Closing the view brings the main window back and enables the consult link again, without
    // starting the exit.
    EXPECT_TRUE(main().isShownWithoutLoading());
    EXPECT_TRUE(ConsultationWindow::instance().c().consultLink->isEnabled());
    EXPECT_FALSE(CreditsWindow::instance().isLoaded());
}

TEST_F(ExitTest, ClosingAPictureWindowFromTheDesktopOnlyHidesIt)
{
    enterProgram();
    HagalazWindow& picture = HagalazWindow::instance();
    picture.show();
    closeFromDesktop(picture);
    // A picture window outlives a desktop close: it stays loaded and is only hidden.
    EXPECT_TRUE(picture.isLoaded());
    EXPECT_FALSE(picture.isShownWithoutLoading());
    EXPECT_TRUE(main().isShownWithoutLoading());
}

TEST_F(ExitTest, ClosingTheWelcomeWindowFromTheDesktopEntersTheProgram)
{
    startProgram();
    closeFromDesktop(WelcomeWindow::instance());
    // The close does what leaving the welcome window does: the welcome window unloads, and the
    // main and consultation windows show.
    EXPECT_FALSE(WelcomeWindow::instance().isLoaded());
    EXPECT_TRUE(main().isShownWithoutLoading());
    EXPECT_TRUE(ConsultationWindow::instance().isShownWithoutLoading());
}

}  // namespace
}  // namespace varendil::testing
