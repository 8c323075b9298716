// The countdown of the written papers and the exam bar: "89" ":" "60" when
// the window opens, then the true remaining time of a 90-minute examination.
#pragma once

#include <cstdint>

namespace app {

class ExamClock {
public:
    static constexpr std::int16_t StartMinutes = 89;
    static constexpr std::int16_t StartSeconds = 60;
    static constexpr std::int16_t WarningMinutes = 4;

    enum class Tick { Seconds, Minute, Warning, TimeOver };

    void reset() { minutes_ = StartMinutes, seconds_ = StartSeconds; }

    // One second passes. The seconds run 59 down to 0 and wrap to 59; the
    // minutes fall as they wrap, so the display always shows the time left.
    Tick tick() {
        if (minutes_ == 0 && seconds_ == 0) return Tick::TimeOver;
        bool wrapped = false;
        if (seconds_ == 0) {
            seconds_ = StartSeconds;
            --minutes_;
            wrapped = true;
        }
        --seconds_;
        if (minutes_ == 0 && seconds_ == 0) return Tick::TimeOver;
        if (wrapped) return minutes_ == WarningMinutes ? Tick::Warning : Tick::Minute;
        return Tick::Seconds;
    }

    std::int16_t minutes() const { return minutes_; }
    std::int16_t seconds() const { return seconds_; }

private:
    std::int16_t minutes_ = StartMinutes;
    std::int16_t seconds_ = StartSeconds;
};

}  // namespace app
