/*
 * Checks the forecast of how fast a video must play to end on time, and what is cut off or left
 * idle when the speed cannot reach that.
 */
#include "core/end_at.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(EndAtForecast, TellsTheRateAndWhatIsLeftOver) {
    // 30 s in 20 needs 1.5, but the rate stops at 1.2, which plays 24 and leaves 6. 10 s in 20
    // needs 0.5, but at 0.8 takes 12.5 and ends 7.5 early. Fields not named in a row are expected
    // to keep their defaults.
    const struct {
        double remaining;
        double available;
        bool adjust_speed;
        EndAtForecast expected;
    } cases[] = {
        {27, 30, true, {.rate = 0.9, .needed = 0.9}},
        {30, 20, true, {.rate = 1.2, .needed = 1.5, .left_at_end = 6, .clamp = RateClamp::High}},
        {10, 20, true, {.rate = 0.8, .needed = 0.5, .ends_early_by = 7.5, .clamp = RateClamp::Low}},
        {30, 10, false, {.needed = 3, .left_at_end = 20}},
        {10, 40, false, {.needed = 0.25, .ends_early_by = 30}},
        {0, 10, true, {.nothing_left = true}},
        {10, 0, true, {.nothing_left = true}},
        {-1, -2, true, {.nothing_left = true}},
    };
    for (const auto& [remaining, available, adjust_speed, expected] : cases) {
        SCOPED_TRACE(testing::Message() << remaining << " in " << available);
        const EndAtForecast forecast = forecast_end_at(remaining, available, adjust_speed);
        EXPECT_DOUBLE_EQ(forecast.rate, expected.rate);
        EXPECT_DOUBLE_EQ(forecast.needed, expected.needed);
        EXPECT_NEAR(forecast.left_at_end, expected.left_at_end, 1e-9);
        EXPECT_NEAR(forecast.ends_early_by, expected.ends_early_by, 1e-9);
        EXPECT_EQ(forecast.clamp, expected.clamp);
        EXPECT_EQ(forecast.nothing_left, expected.nothing_left);
    }
}

} // namespace
} // namespace stillreel
