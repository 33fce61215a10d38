#include <QApplication>

#include "app/module1.h"
#include "platform/services.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varendil"));
    QApplication::setOrganizationName(QStringLiteral("Varendil"));
    // The program ends when its last window unloads, not when the last one hides.
    QApplication::setQuitOnLastWindowClosed(false);
    varendil::platform::installServices(varendil::platform::qtServices());
    varendil::Module1::Main();
    return QApplication::exec();
}
