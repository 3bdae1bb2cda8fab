/*
 * Feeds frame stamps, counted in units of 100 ns, to a `FrameTiming` and checks the rate that it
 * draws from the intervals between them.
 */
#include "app/media/frame_timing.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(FrameTiming, GoesByTheSmallestOfTheRecentIntervalsAndIgnoresSeeks) {
    constexpr std::int64_t MS = 10'000;
    FrameTiming timing;
    const auto step = [&](std::int64_t ms) { timing.add(timing.last_stamp().value_or(0) + ms * MS); };
    for (const int ms : {0, 40, 300, -100, 80})
        step(ms);
    EXPECT_EQ(timing.frame_rate(), 0);
    step(250);
    // The smallest interval so far is 40 ms, and 1000 / 40 = 25.
    EXPECT_EQ(timing.frame_rate(), 25);
    for (int frame = 0; frame < 9; ++frame)
        step(100);
    EXPECT_EQ(timing.frame_rate(), 25);
    // The tenth interval of 100 ms pushes the one of 40 ms out, so 80 ms is the smallest left:
    // 1000 / 80 = 12.5.
    step(100);
    EXPECT_EQ(timing.frame_rate(), 12.5);
}

} // namespace
} // namespace stillreel
