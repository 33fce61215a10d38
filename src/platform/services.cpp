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
}  // namespace

Services& services()
{
    return storage();
}

void installServices(Services replacement)
{
    storage() = std::move(replacement);
}

void Randomize()
{
    services().random->randomize();
}
double Rnd()
{
    return services().random->rnd();
}
int Int(double value)
{
    return int(std::floor(value));
}

}  // namespace varendil::platform
