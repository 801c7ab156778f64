#pragma once

#include <functional>
#include <memory>

#include <QTimer>

#include "link/timer.h"

namespace tarvo::link {

// An exchange timer on the event loop: a repeating, precise QTimer.
class QtTimer : public Timer {
public:
    QtTimer();
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override;
    void setHandler(std::function<void()> handler) override;

private:
    QTimer timer_;
    std::function<void()> handler_;
};

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override;
};

}  // namespace tarvo::link
