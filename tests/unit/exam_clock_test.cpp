/*
 * Resets an ExamClock and calls tick once per simulated second, stopping at each mark to compare
 * the minutes and seconds shown and the kind of tick that second returned. The loop only moves
 * forward, so the marks must be in rising order. Across the whole run exactly one Warning is
 * expected.
 */
#include <gtest/gtest.h>

#include "app/exam_clock.h"

using app::ExamClock;

// Seconds since opening → what the clock shows and what that second brings.
TEST(ExamClock, ShowsTheTrueTimeLeftOfNinetyMinutes) {
    struct Mark {
        int second;
        int minutes, seconds;
        ExamClock::Tick tick;
    };
    const Mark marks[] = {
        {1, 89, 59, ExamClock::Tick::Seconds},   {60, 89, 0, ExamClock::Tick::Seconds},
        {61, 88, 59, ExamClock::Tick::Minute},   {121, 87, 59, ExamClock::Tick::Minute},
        {5100, 5, 0, ExamClock::Tick::Seconds},  {5101, 4, 59, ExamClock::Tick::Warning},
        {5341, 0, 59, ExamClock::Tick::Minute},  {5399, 0, 1, ExamClock::Tick::Seconds},
        {5400, 0, 0, ExamClock::Tick::TimeOver},
    };
    ExamClock c;
    c.reset();
    EXPECT_EQ(c.minutes(), 89);
    EXPECT_EQ(c.seconds(), 60);
    int second = 0;
    int warnings = 0;
    for (const Mark& m : marks) {
        // Starts as Seconds, so a mark reached with no tick would be compared against Seconds.
        ExamClock::Tick t = ExamClock::Tick::Seconds;
        while (second < m.second) {
            t = c.tick();
            ++second;
            if (t == ExamClock::Tick::Warning) ++warnings;
        }
        // Traced by the mark's second; for example, second 61 must show 88:59 and return Minute.
        SCOPED_TRACE(m.second);
        EXPECT_EQ(c.minutes(), m.minutes);
        EXPECT_EQ(c.seconds(), m.seconds);
        EXPECT_EQ(t, m.tick);
    }
    EXPECT_EQ(warnings, 1);
    // A tick after time over changes nothing.
    EXPECT_EQ(c.tick(), ExamClock::Tick::TimeOver);
    EXPECT_EQ(c.minutes(), 0);
    EXPECT_EQ(c.seconds(), 0);
}
