#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/scheduler.h"

namespace varendil::platform {

// Virtual time: nothing fires until advance() is called; due ticks then fire in
// time order (ties in start order), each with the clock set to its due time.
class VirtualScheduler final : public Scheduler {
public:
    int start(int intervalMs, Tick tick) override;
    void stop(int handle) override;
    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }
    int activeCount() const { return int(entries_.size()); }

private:
    struct Entry {
        std::int64_t due;
        int interval;
        std::uint64_t order;
        std::shared_ptr<Tick> tick;
    };
    std::int64_t now_ = 0;
    std::uint64_t order_ = 0;
    int next_ = 1;
    std::map<int, Entry> entries_;
};

}  // namespace varendil::platform
