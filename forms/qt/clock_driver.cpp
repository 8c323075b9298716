/*
 * Keeps the model clock in step with real time: a single-shot timer wakes when the earliest model
 * timer is due, catchUp() advances the model to the elapsed real time, then afterStep runs. Only
 * schedule() re-arms the timer, so it must be called again after each step.
 */
#include "forms/qt/clock_driver.h"

namespace forms::qt {

ClockDriver::ClockDriver(forms::Application& app, std::function<void()> afterStep)
    : app_(app), afterStep_(std::move(afterStep)), origin_(app.now()) {
    real_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // A handler is running (a message box is up): the dispatch that ends it reschedules.
        if (app_.inHandler()) return;
        catchUp();
        afterStep_();
    });
}

// The model time at construction plus the elapsed real milliseconds.
std::uint64_t ClockDriver::realNow() const { return origin_ + static_cast<std::uint64_t>(real_.elapsed()); }

void ClockDriver::catchUp() {
    if (app_.inHandler() || app_.ended()) return;
    const std::uint64_t target = realNow();
    // Only ever moves forward; a model clock already ahead is left alone.
    if (target > app_.now()) app_.advance(target - app_.now());
}

void ClockDriver::schedule() {
    const std::uint64_t due = app_.ended() ? 0 : app_.nextTimerDue();
    if (due == 0) {
        timer_.stop();
        return;
    }
    const std::uint64_t now = realNow();
    // Example: due 5000, now 4200 gives an 800 ms wait; a time already past fires at once, and the
    // cap keeps the int from overflowing.
    timer_.start(due > now ? static_cast<int>(std::min<std::uint64_t>(due - now, 1u << 30)) : 0);
}

void ClockDriver::stop() { timer_.stop(); }

}  // namespace forms::qt
