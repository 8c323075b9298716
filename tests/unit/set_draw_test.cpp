// A random number turns into a set number: every number in [0, 1) draws one of
// the sets, and a number outside it draws the nearest end instead of overflowing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/state_store.h"

TEST(SetDraw, EveryNumberDrawsASetInRange) {
    const double belowOne = std::nextafter(1.0, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double random;
        int sets, set;
    } cases[] = {
        {0, 10, 1}, {0.05, 10, 1}, {0.1, 10, 2}, {0.35, 10, 4}, {0.95, 10, 10}, {belowOne, 10, 10},
        {0, 40, 1}, {0.024, 40, 1}, {0.025, 40, 2}, {0.5, 40, 21}, {belowOne, 40, 40},
        // Outside what the platform promises.
        {1, 10, 10}, {1.5, 40, 40}, {1e308, 40, 40}, {inf, 10, 10},
        {-0.5, 10, 1}, {-inf, 40, 1}, {std::nan(""), 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.random) + " of " + std::to_string(c.sets));
        EXPECT_EQ(app::drawnSet(c.random, c.sets), c.set);
    }
}
