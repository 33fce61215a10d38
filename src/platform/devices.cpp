#include "platform/devices.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace varendil::platform {

Devices* devices()
{
    // Loaded once and never unloaded: players and the printer live on until
    // the application goes.
    static Devices* const loaded = []() -> Devices* {
        QLibrary module(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvarendil_devices.so")));
        const auto entry = reinterpret_cast<Devices* (*)()>(module.resolve("varendil_devices"));
        if (entry == nullptr) {
            qWarning("No sound and no printing: %s", qPrintable(module.errorString()));
            return nullptr;
        }
        return entry();
    }();
    return loaded;
}

}  // namespace varendil::platform
