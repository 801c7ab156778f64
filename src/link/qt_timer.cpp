/*
 * Puts a repeating, precise QTimer behind the Timer interface; each timeout runs a copy of the
 * handler, so a handler that replaces itself finishes its own call.
 */
#include "link/qt_timer.h"

#include <algorithm>

namespace tarvo::link {

QtTimer::QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(false);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (handler_) {
            auto handler = handler_;  // the handler may replace itself
            handler();
        }
    });
}

void QtTimer::start(int intervalMs) {
    // Negative intervals are clamped to 0.
    timer_.start(std::max(intervalMs, 0));
}
void QtTimer::stop() {
    timer_.stop();
}
bool QtTimer::isActive() const {
    return timer_.isActive();
}
void QtTimer::setHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace tarvo::link
