#pragma once

#include <functional>
#include <map>

class QTimer;

namespace varendil::platform {

// Every timer of the program ticks through one scheduler, so that tests can run
// "45 seconds later" in no time at all.
class Scheduler {
public:
    using Tick = std::function<void()>;
    virtual ~Scheduler() = default;
    // Starts a repeating tick every intervalMs; returns a handle for stop().
    virtual int start(int intervalMs, Tick tick) = 0;
    virtual void stop(int handle) = 0;
};

class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    int start(int intervalMs, Tick tick) override;
    void stop(int handle) override;

private:
    int next_ = 1;
    std::map<int, QTimer*> timers_;
};

}  // namespace varendil::platform
