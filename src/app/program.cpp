#include "app/program.h"

#include <QApplication>
#include <QThreadPool>

#include "app/app.h"
#include "content/pictures.h"
#include "platform/fonts.h"
#include "platform/form.h"

namespace varendil {

void startProgram(QApplication& app)
{
    startProgram(app, platform::qtServices());
}

void startProgram(QApplication& app, platform::Services services)
{
    app.setApplicationName(QStringLiteral("Varendil"));
    app.setOrganizationName(QStringLiteral("Varendil"));
    // The program ends when its last window unloads, not when the last one hides.
    app.setQuitOnLastWindowClosed(false);
    // The welcome painting's pixels and the font list are the slow part of the
    // first paint; both are made ready on other threads while the windows are built.
    QThreadPool::globalInstance()->start([] { content::prepareWelcomePictures(); });
    platform::readFontListAhead();
    platform::installServices(std::move(services));
    App::start();
}

int runProgram(QApplication& app, platform::Services services)
{
    startProgram(app, std::move(services));
    const int status = QApplication::exec();
    endProgram();
    return status;
}

void endProgram()
{
    // The pictures unpacked on other threads may still be in the making.
    QThreadPool::globalInstance()->waitForDone();
    platform::forms().shutdown();
    // Timers and players are Qt objects: they go while the application is there.
    platform::installServices(platform::Services{});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace varendil
