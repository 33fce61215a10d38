#include "platform/scheduler.h"

#include <QTimer>

namespace varendil::platform {

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler()
{
    for (auto& [handle, timer] : timers_) {
        delete timer;
    }
}

int QtScheduler::start(int intervalMs, Tick tick)
{
    auto* timer = new QTimer;
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    timer->start();
    const int handle = next_++;
    timers_[handle] = timer;
    return handle;
}

void QtScheduler::stop(int handle)
{
    auto it = timers_.find(handle);
    if (it == timers_.end()) {
        return;
    }
    // The tick being delivered may be the one that stops its own timer.
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

int VirtualScheduler::start(int intervalMs, Tick tick)
{
    const int handle = next_++;
    entries_[handle] =
        Entry{now_ + intervalMs, intervalMs, order_++, std::make_shared<Tick>(std::move(tick))};
    return handle;
}

void VirtualScheduler::stop(int handle)
{
    entries_.erase(handle);
}

void VirtualScheduler::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    for (;;) {
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.due > target) {
                continue;
            }
            if (best == entries_.end() || it->second.due < best->second.due ||
                (it->second.due == best->second.due && it->second.order < best->second.order)) {
                best = it;
            }
        }
        if (best == entries_.end()) {
            break;
        }
        now_ = best->second.due;
        best->second.due += best->second.interval > 0 ? best->second.interval : 1;
        best->second.order = order_++;
        auto tick = best->second.tick;  // the tick may stop (erase) its own entry
        (*tick)();
    }
    now_ = target;
}

}  // namespace varendil::platform
