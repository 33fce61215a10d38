/*
 * Runs each tick on its own Qt timer, kept in a map under an integer handle. stop() removes the
 * entry and lets the timer be deleted later, while destruction deletes whatever timers remain.
 */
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
    // Handles count up from 1 and are never reused, so a stale handle passed to stop() finds
    // nothing.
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

}  // namespace varendil::platform
