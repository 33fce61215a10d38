/*
 * Runs scheduler ticks on a virtual clock for tests. start records an entry due one interval after
 * the current time and stop drops it. advance fires the earliest due entry, ties going to the
 * lower order number, again and again until none falls within the target time, then sets the clock
 * to the target.
 */
#include "testkit/virtual_scheduler.h"

namespace varendil::platform {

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
        // A zero or negative interval reschedules one millisecond later, so the entry still moves
        // forward and the loop ends; interval 0 at time 5 becomes due at 6.
        best->second.due += best->second.interval > 0 ? best->second.interval : 1;
        // A fresh order number puts an entry that just fired after the others due at the same
        // time.
        best->second.order = order_++;
        auto tick = best->second.tick;  // the tick may stop (erase) its own entry
        (*tick)();
    }
    now_ = target;
}

}  // namespace varendil::platform
