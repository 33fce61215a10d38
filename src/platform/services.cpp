/*
 * Keeps the program's one set of services in a function-local static that installServices()
 * overwrites as a whole, and routes the old runtime helpers through the installed random service.
 * The button-label query is a plain function pointer; while it is unset, labels come out Spanish.
 */
#include "platform/services.h"

#include <cmath>

#include "platform/scheduler.h"

namespace varendil::platform {

namespace {
Services& storage()
{
    static Services instance;
    return instance;
}

bool (*spanishButtons)() = nullptr;
}  // namespace

bool FileService::writeText(const QString& path, const QByteArray& bytes)
{
    // The lambda holds bytes by reference and reports failure when fewer bytes are written than
    // given.
    return writeText(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

void setSpanishButtonsQuery(bool (*query)())
{
    spanishButtons = query;
}

QStringList messageBoxButtonLabels(MessageBoxButtons buttons)
{
    if (buttons != MessageBoxButtons::CancelTryAgainContinue) {
        return {};
    }
    const bool spanish = spanishButtons == nullptr || spanishButtons();
    return {QStringLiteral("Cancelar"),
            spanish ? QStringLiteral("Reintentar") : QStringLiteral("Tentar de novo"),
            QStringLiteral("Continuar")};
}

Services& services()
{
    return storage();
}

void installServices(Services replacement)
{
    storage() = std::move(replacement);
}

void randomize()
{
    services().random->randomize();
}
double rnd()
{
    return services().random->rnd();
}
int floorToInt(double value)
{
    return int(std::floor(value));
}

}  // namespace varendil::platform
