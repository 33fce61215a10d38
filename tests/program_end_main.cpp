// The program run whole in this process: its real start-up, its real event
// loop and its own end, driven by real input events from a timer of the test.
// Each run ends through one way the program ends; the process must return 0
// from the program's end, with nothing left for the sanitizers to report.
//
//   varendil_program_end salir            "Salir" on the credits window (End)
//   varendil_program_end timeout          the credits' 50 s close, in virtual time
//   varendil_program_end close ORDER      the welcome window closed from the
//                                         desktop, then every window closed from
//                                         the desktop in ORDER (names joined by
//                                         commas: main, consultation, view, diary, stories)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "consultation/consultation_window.h"
#include "editor/diary_editor.h"
#include "main_window/main_window.h"
#include "platform/form.h"
#include "stories/stories_window.h"
#include "testkit/doubles.h"
#include "welcome/credits_window.h"
#include "welcome/welcome_window.h"

using namespace varendil;
using namespace varendil::platform;

namespace {

// Status of a run that went wrong; the program's own end returns 0.
constexpr int kStuck = 3;       // the program did not end in time
constexpr int kNoWindow = 4;    // running on with no visible window
constexpr int kWrongState = 5;  // a window missing, or one too many
constexpr int kBadArguments = 64;

void fail(int status, const char* what)
{
    std::fprintf(stderr, "program end: %s\n", what);
    QCoreApplication::exit(status);
}

QPoint centreOf(const QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

void clickOn(QWidget* control)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(control));
}

// The desktop's close command, as a window manager sends it.
void closeFromDesktop(Form& form)
{
    form.window()->windowHandle()->close();
}

// The windows a user could close now, by the names the orders use.
std::vector<std::pair<QString, Form*>> visibleWindows()
{
    std::vector<std::pair<QString, Form*>> shown;
    auto add = [&shown](const QString& name, Form& form) {
        if (form.isShownWithoutLoading()) {
            shown.emplace_back(name, &form);
        }
    };
    add(QStringLiteral("welcome"), WelcomeWindow::instance());
    add(QStringLiteral("main"), MainWindow::instance());
    add(QStringLiteral("consultation"), ConsultationWindow::instance());
    for (MainWindow* view : MainWindow::openViews()) {
        add(QStringLiteral("view"), *view);
    }
    add(QStringLiteral("diary"), DiaryEditor::instance());
    add(QStringLiteral("stories"), SpanishStoriesWindow::instance());
    add(QStringLiteral("credits"), CreditsWindow::instance());
    return shown;
}

// Steps run one after another on the event loop, each after the pause it asks.
class Driver {
public:
    struct Step {
        int pauseMs;
        std::function<void()> run;
    };
    void add(int pauseMs, std::function<void()> run) { steps_.push_back({pauseMs, std::move(run)}); }
    void start() { next(); }

private:
    void next()
    {
        if (index_ >= steps_.size()) {
            return;
        }
        const Step& step = steps_[index_++];
        QTimer::singleShot(step.pauseMs, &context_, [this, run = step.run] {
            run();
            next();
        });
    }

    QObject context_;
    std::vector<Step> steps_;
    std::size_t index_ = 0;
};

void expectOnlyCredits()
{
    if (!CreditsWindow::instance().isShownWithoutLoading() || forms().loadedCount() != 1) {
        fail(kWrongState, "after the exit the credits window is not the only one loaded");
    }
}

struct Run {
    Services services;
    VirtualScheduler* virtualTime = nullptr;
    doubles::ScriptedDialogs* dialogs = nullptr;
};

Run servicesFor(const QString& folder, bool virtualTime)
{
    Run run{qtServices()};
    if (virtualTime) {
        auto scheduler = std::make_unique<VirtualScheduler>();
        run.virtualTime = scheduler.get();
        run.services.scheduler = std::move(scheduler);
    }
    // The outside world stays outside: no modal box waits for a person, no
    // sound plays, no browser opens; the folders are the test's own.
    auto dialogs = std::make_unique<doubles::ScriptedDialogs>();
    run.dialogs = dialogs.get();
    run.services.dialogs = std::move(dialogs);
    run.services.messageBox = std::make_unique<doubles::ScriptedMessageBox>();
    run.services.music = std::make_unique<doubles::RecordingMusic>();
    run.services.shell = std::make_unique<doubles::RecordingShell>();
    run.services.printer = std::make_unique<doubles::RecordingPrinter>();
    run.services.settings = std::make_unique<doubles::MemorySettings>();
    run.services.folders = std::make_unique<doubles::TempFolders>(folder);
    return run;
}

}  // namespace

int main(int argc, char* argv[])
{
    doubles::quietOffscreenMessages();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    const QString scenario = args.value(1);
    if (scenario != QLatin1String("salir") && scenario != QLatin1String("timeout") &&
        scenario != QLatin1String("close")) {
        std::fprintf(stderr, "usage: varendil_program_end salir | timeout | close ORDER\n");
        return kBadArguments;
    }
    const QStringList order = args.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts);

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    Run run = servicesFor(folder.path(), scenario == QLatin1String("timeout"));
    VirtualScheduler* clock = run.virtualTime;
    auto pass = [clock](int ms) {
        if (clock) {
            clock->advance(ms);
        }
    };

    Driver driver;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { fail(kStuck, "the program did not end"); });
    watchdog.start(60000);

    if (scenario == QLatin1String("salir") || scenario == QLatin1String("timeout")) {
        driver.add(200, [] { clickOn(WelcomeWindow::instance().c().enterLink); });
        // Real time lets the blink run between the steps; virtual time is passed by hand.
        driver.add(1200, [pass] { pass(1200); });
        driver.add(0, [] { clickOn(MainWindow::instance().c().exitCommand); });
        driver.add(300, expectOnlyCredits);
        if (scenario == QLatin1String("salir")) {
            driver.add(300, [] { clickOn(CreditsWindow::instance().c().exitLink); });
            driver.add(2000, [] { fail(kWrongState, "\"Salir\" did not end the program"); });
        } else {
            driver.add(0, [pass] { pass(49999); });
            driver.add(0, expectOnlyCredits);
            driver.add(0, [pass] { pass(1); });
            driver.add(2000, [] { fail(kWrongState, "the credits' 50 s close did not end the program"); });
        }
    } else {
        // A stamp file to open a rune view from, when the order names one.
        if (order.contains(QLatin1String("view"))) {
            QFile stamp(folder.filePath(QStringLiteral("Fehu.Vrd")));
            if (!stamp.open(QIODevice::WriteOnly) || stamp.write("12/12/2026 18:21:29\r\n") < 0) {
                return kBadArguments;
            }
            stamp.close();
            run.dialogs->files.push_back(folder.filePath(QStringLiteral("Fehu.Vrd")));
        }
        driver.add(200, [] { closeFromDesktop(WelcomeWindow::instance()); });
        // The stories window first: the editor, once shown, covers the main window's commands.
        if (order.contains(QLatin1String("stories"))) {
            driver.add(600, [] { clickOn(MainWindow::instance().c().storiesCommand); });
        }
        if (order.contains(QLatin1String("diary"))) {
            driver.add(600, [] { clickOn(MainWindow::instance().c().diaryCommand); });
        }
        if (order.contains(QLatin1String("view"))) {
            driver.add(600, [] { clickOn(MainWindow::instance().c().openCommand); });
        }
        // Each round closes the first window of the order that is in sight, the
        // credits window last; the blink runs in real time in between.
        for (int round = 0; round < order.size() + 2; ++round) {
            driver.add(700, [order] {
                const auto shown = visibleWindows();
                if (shown.empty()) {
                    fail(kNoWindow, "the program runs on with no visible window");
                    return;
                }
                for (const QString& name : order + QStringList{QStringLiteral("credits")}) {
                    for (const auto& [shownName, form] : shown) {
                        if (shownName == name) {
                            std::printf("closing %s\n", qPrintable(shownName));
                            closeFromDesktop(*form);
                            return;
                        }
                    }
                }
                std::printf("closing %s\n", qPrintable(shown.front().first));
                closeFromDesktop(*shown.front().second);
            });
        }
        driver.add(2000, [] { fail(kWrongState, "closing every window did not end the program"); });
    }

    driver.start();
    const int status = runProgram(app, std::move(run.services));
    std::printf("program end %s %s: status %d\n", qPrintable(scenario),
                qPrintable(order.join(QLatin1Char(','))), status);
    return status;
}
