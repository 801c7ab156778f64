#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "link/timer.h"

namespace tarvo::link {

// Virtual time for tests and benchmarks of the link: timers made here and scheduled events
// run only when the clock is advanced, in time order, so a 3-second retry wait costs nothing
// and no test sleeps. Time is counted in microseconds so that line pacing (about 1.04 ms a
// byte at 9600 baud) can be modelled.
class VirtualClock : public TimerFactory {
public:
    VirtualClock();
    ~VirtualClock() override;

    std::int64_t nowMicros() const { return now_; }
    std::int64_t nowMs() const { return now_ / 1000; }

    std::unique_ptr<Timer> createTimer() override;

    // Runs `event` at now + delayMicros (after everything already due at that time).
    void schedule(std::int64_t delayMicros, std::function<void()> event);

    // Runs everything due up to now + ms and moves the clock there.
    void advanceMs(std::int64_t ms);
    // Advances until `done` holds (checked after every event) or `limitMs` passed.
    // Returns whether `done` held.
    bool runUntil(const std::function<bool()>& done, std::int64_t limitMs);
    // Runs until nothing is scheduled and no timer is active, or until limitMs passed.
    bool runUntilIdle(std::int64_t limitMs);

    bool idle() const;

private:
    class VirtualTimer;
    struct Key {
        std::int64_t at;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return at != o.at ? at < o.at : seq < o.seq; }
    };
    struct Entry {
        std::function<void()> event;
        VirtualTimer* timer = nullptr;  // set for timer ticks
        std::uint64_t generation = 0;
    };
    bool runNext(std::int64_t until);
    void arm(VirtualTimer* timer);
    void forget(VirtualTimer* timer);

    std::int64_t now_ = 0;
    std::uint64_t seq_ = 0;
    std::map<Key, Entry> queue_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tarvo::link
