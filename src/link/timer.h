#pragma once

#include <functional>
#include <memory>

namespace tarvo::link {

// A repeating millisecond timer, as the exchanges use them: start() (re)starts it with an
// interval, and it fires every interval until stopped.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setHandler(std::function<void()> handler) = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

}  // namespace tarvo::link
