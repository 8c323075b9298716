// Drives the application clock from real time: wakes up when the earliest
// timer is due and advances the model clock to the time elapsed, but never
// while a handler runs (for example inside a message box's own event loop).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "forms/application.h"

namespace forms::qt {

class ClockDriver {
public:
    // `afterStep` runs after the clock has moved on a wake-up.
    ClockDriver(forms::Application& app, std::function<void()> afterStep);

    // Moves the model clock up to real time, running the timers due on the way.
    void catchUp();
    // Sets the next wake-up for the earliest due timer; none when no timer runs.
    void schedule();
    void stop();

private:
    std::uint64_t realNow() const;

    forms::Application& app_;
    std::function<void()> afterStep_;
    QTimer timer_;
    QElapsedTimer real_;
    std::uint64_t origin_;
};

}  // namespace forms::qt
