#include "app/program.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThreadPool>

#include "app/module1.h"
#include "content/pictures.h"
#include "platform/services.h"

namespace varendil {

void startProgram(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Varendil"));
    app.setOrganizationName(QStringLiteral("Varendil"));
    // The program ends when its last window unloads, not when the last one hides.
    app.setQuitOnLastWindowClosed(false);
    // The welcome painting and the font list are the slow part of the first
    // paint; both are made on other threads while the windows are built.
    QThreadPool::globalInstance()->start([] { content::prepareWelcomePictures(); });
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    platform::installServices(platform::qtServices());
    Module1::Main();
}

}  // namespace varendil
