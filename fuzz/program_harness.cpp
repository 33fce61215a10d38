#include "program_harness.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/app.h"
#include "welcome/welcome_window.h"

namespace varendil::fuzz {

namespace {
std::unique_ptr<QApplication> application;
std::unique_ptr<QTemporaryDir> root;
std::unique_ptr<Harness> entered;

// The program's windows cannot outlive Qt's own globals, and at the process's
// end some of those are gone already; a finished run ends here without
// destroying anything. A finding never gets here: libFuzzer leaves through
// _Exit with its own status.
void endWithoutTeardown()
{
    std::fflush(nullptr);
    // The folder goes all the same, or every run would leave one behind.
    if (root) {
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(root->path()).toStdString(), ignored);
    }
    std::_Exit(0);
}
}  // namespace

Harness& enteredProgram(int* argc, char*** argv)
{
    if (entered) {
        return *entered;
    }
    platform::doubles::quietOffscreenMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    root = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root->path()));
    application = std::make_unique<QApplication>(*argc, *argv);
    QApplication::setQuitOnLastWindowClosed(false);

    entered = std::make_unique<Harness>();
    const QDir folder(root->path());
    folder.mkdir(QStringLiteral("program"));
    folder.mkdir(QStringLiteral("scratch"));
    folder.mkdir(QStringLiteral("installed"));
    entered->programFolder = folder.filePath(QStringLiteral("program"));
    entered->scratchFolder = folder.filePath(QStringLiteral("scratch"));
    const QString installed = folder.filePath(QStringLiteral("installed"));
    // The music is found, so the welcome window asks nothing before the inputs run.
    for (const char* music : {"inmaternalgrace.mp3", "Cheerio.mp3"}) {
        QFile file(QDir(installed).filePath(QString::fromLatin1(music)));
        if (file.open(QIODevice::WriteOnly)) {
            file.close();
        }
    }
    entered->d = platform::doubles::installDoubles(entered->programFolder, installed);
    QDir::setCurrent(entered->programFolder);
    App::start();
    WelcomeWindow& about = WelcomeWindow::instance();
    click(about.window(), centreOf(about.c().enterLink));
    // Registered after the window registry came to be, so it runs before that goes.
    std::atexit(endWithoutTeardown);
    return *entered;
}

Harness& harness()
{
    return *entered;
}

void click(QWidget* window, QPoint pixels)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixels);
}

QPoint centreOf(const QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

}  // namespace varendil::fuzz
