/*
 * Checks the arithmetic of clock readings, the parsing of offsets and typed times, the measuring
 * of time asleep and, on Windows, the wall clock itself.
 */
#include "core/clock.h"

#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace stillreel {
namespace {

TEST(Clock, ShiftingCarriesWholeDays) {
    const ClockReading after_midnight = ClockReading{10, 86399.9}.shifted(0.2);
    EXPECT_EQ(after_midnight.day, 11);
    EXPECT_NEAR(after_midnight.secs, 0.1, 1e-9);

    // 0.25 less 86400.5 is -86400.25, and two whole days bring it back into range at 86399.75.
    // These fractions are exact in binary, so no tolerance is needed.
    const ClockReading two_days_back = ClockReading{10, 0.25}.shifted(-86400.5);
    EXPECT_EQ(two_days_back.day, 8);
    EXPECT_EQ(two_days_back.secs, 86399.75);

    // Far more days than an integer holds: the day must not wrap round to an earlier one.
    EXPECT_GT(after_midnight.shifted(1e300).day, 11);
}

TEST(Clock, DaysCountFromTheYearOne) {
    EXPECT_EQ(day_number(std::chrono::year(2024) / 1 / 1), 738886);
}

TEST(Clock, AnOffsetIsADecimalNumberOrNothing) {
    EXPECT_EQ(parse_clock_offset(" 90\t"), 90);
    EXPECT_EQ(parse_clock_offset("-86400.5"), -86400.5);
    EXPECT_EQ(parse_clock_offset("+.5e2"), 50);
    // One character too many spoils the whole text, and so does a number out of range. The result
    // is then 0, which shifts nothing.
    for (const char* text : {"", "soon", "90s", "1,5", "0x10", "1e", "1 2", "inf", "nan", "1e999"})
        EXPECT_EQ(parse_clock_offset(text), 0) << text;
}

TEST(Clock, ParsesTypedTimesOfDay) {
    EXPECT_EQ(parse_time_of_day("9:5"), 32700u);
    EXPECT_EQ(parse_time_of_day(" +7 : 30 "), 27000u);
    EXPECT_EQ(parse_time_of_day("23:59:59"), 86399u);
    // 4294967296 is 2 to the 32nd and would pass for hour 0 if it wrapped.
    for (const char* text :
         {"", "7", "7:30:", "24:00", "1:60", "1:0:60", "1:2:3:4", "-0:00", "4294967296:00", "1.5:00"})
        EXPECT_EQ(parse_time_of_day(text), std::nullopt) << text;
}

TEST(Clock, TimeAsleepComesFromTheFirstConsistentOfFiveAttempts) {
    const auto measure = [](std::vector<std::optional<InterruptTimes>> attempts) {
        // Hands out the attempts in turn; at throws if more are asked for than were given.
        return measure_time_asleep([&, next = 0]() mutable { return attempts.at(next++); });
    };
    // The outer readings lie 0.5 s apart here, too far to trust the middle one. Below they are
    // 0.004 apart, and 151.002 less their midpoint, 101.002, is 50.
    const InterruptTimes preempted{100, 900, 100.5};
    const InterruptTimes consistent{101, 151.002, 101.004};
    EXPECT_NEAR(measure({preempted, std::nullopt, consistent}).value(), 50, 1e-9);
    EXPECT_EQ(measure({preempted, preempted, preempted, preempted, preempted, consistent}), std::nullopt);
}

#ifdef _WIN32
TEST(Clock, TheWallClockIsLocalTimePlusTheOffset) {
    const ScopedEnvironment offset("STILLREEL_CLOCK_OFFSET", "-90000");
    const auto local_now = [] {
        const std::time_t now = std::time(nullptr);
        const ClockReading epoch{day_number(std::chrono::year(1970) / 1 / 1)};
        // Reading the local calendar fields as if they were UTC gives local seconds since 1970.
        return epoch.absolute() + static_cast<double>(_mkgmtime(std::localtime(&now)));
    };
    const double before = local_now();
    const double unshifted = wall_clock_now().absolute() + 90000;
    EXPECT_GE(unshifted, before - 1);
    EXPECT_LE(unshifted, local_now() + 2);
}
#endif

} // namespace
} // namespace stillreel
