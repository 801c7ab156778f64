/*
 * Simulated time for tests: a queue keyed by due time and a sequence number holds one-shot events
 * and timer ticks, and runNext takes the first entry, moves now_ to its time and runs it. Timers
 * rearm on each live tick. A generation number stamped into every queued tick lets stop() or a
 * restart make older ticks stale without searching the queue. The shared alive flag lets a timer
 * that outlives its clock skip touching it.
 */
#include "link/virtual_clock.h"

namespace tarvo::link {

class VirtualClock::VirtualTimer : public Timer {
public:
    VirtualTimer(VirtualClock& clock, std::shared_ptr<bool> alive)
        : clock_(clock), alive_(std::move(alive)) {}
    ~VirtualTimer() override {
        // Removes this timer's queued ticks so none are left pointing at a freed timer; skipped
        // once the clock is gone.
        if (*alive_) clock_.forget(this);
    }
    void start(int intervalMs) override {
        // Intervals below 1 ms become 1 ms. The generation bump makes ticks armed by an earlier
        // start stale, so a restart never ticks twice.
        interval_ = intervalMs < 1 ? 1 : intervalMs;
        active_ = true;
        ++generation_;
        clock_.arm(this);
    }
    void stop() override {
        // Ticks already queued stay in the queue and are dropped as stale when reached.
        active_ = false;
        ++generation_;
    }
    bool isActive() const override { return active_; }
    void setHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

    VirtualClock& clock_;
    std::shared_ptr<bool> alive_;
    std::function<void()> handler_;
    int interval_ = 0;
    bool active_ = false;
    std::uint64_t generation_ = 0;
};

VirtualClock::VirtualClock() : alive_(std::make_shared<bool>(true)) {}
VirtualClock::~VirtualClock() {
    *alive_ = false;
}

std::unique_ptr<Timer> VirtualClock::createTimer() {
    return std::make_unique<VirtualTimer>(*this, alive_);
}

void VirtualClock::schedule(std::int64_t delayMicros, std::function<void()> event) {
    // A negative delay runs at the current time; seq_ keeps entries due at the same moment
    // distinct.
    queue_.emplace(Key{now_ + (delayMicros < 0 ? 0 : delayMicros), seq_++},
                   Entry{std::move(event), nullptr, 0});
}

void VirtualClock::arm(VirtualTimer* timer) {
    // Milliseconds become microseconds: a 15 ms interval is due 15000 µs after now_.
    queue_.emplace(Key{now_ + std::int64_t{timer->interval_} * 1000, seq_++},
                   Entry{{}, timer, timer->generation_});
}

void VirtualClock::forget(VirtualTimer* timer) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        it = it->second.timer == timer ? queue_.erase(it) : std::next(it);
    }
}

// True when it ran an event or a live tick; stale ticks are dropped and the loop goes on. False
// once the first entry is due after until, leaving now_ where it was.
bool VirtualClock::runNext(std::int64_t until) {
    while (!queue_.empty()) {
        auto it = queue_.begin();
        if (it->first.at > until) return false;
        Entry entry = std::move(it->second);
        now_ = it->first.at;
        queue_.erase(it);
        if (entry.timer != nullptr) {
            VirtualTimer* t = entry.timer;
            // A tick of a timer that was stopped or restarted since it was armed is stale.
            if (!t->active_ || t->generation_ != entry.generation) continue;
            // Rearmed before the handler runs, so a handler that stops or restarts the timer makes
            // this new tick stale.
            arm(t);  // repeating: the next tick is due one interval later
            if (t->handler_) {
                // The handler is copied because it may replace handler_ through setHandler while
                // it runs.
                auto handler = t->handler_;
                handler();
            }
        } else if (entry.event) {
            entry.event();
        }
        return true;
    }
    return false;
}

void VirtualClock::advanceMs(std::int64_t ms) {
    const std::int64_t until = now_ + ms * 1000;
    while (runNext(until)) {
    }
    // Time reaches until even when the queue ran dry earlier.
    now_ = until;
}

bool VirtualClock::runUntil(const std::function<bool()>& done, std::int64_t limitMs) {
    const std::int64_t until = now_ + limitMs * 1000;
    // done is checked before anything runs and after each step; on timeout now_ moves to the limit
    // and done decides the result.
    if (done()) return true;
    while (runNext(until)) {
        if (done()) return true;
    }
    now_ = until;
    return done();
}

bool VirtualClock::idle() const {
    for (const auto& [key, entry] : queue_) {
        // Any queued one-shot event means work is left; queued ticks count only while live. An
        // active repeating timer therefore keeps the clock from going idle, and runUntilIdle then
        // returns false at its limit.
        if (entry.timer == nullptr) return false;
        if (entry.timer->active_ && entry.timer->generation_ == entry.generation) return false;
    }
    return true;
}

bool VirtualClock::runUntilIdle(std::int64_t limitMs) {
    return runUntil([this] { return idle(); }, limitMs);
}

}  // namespace tarvo::link
