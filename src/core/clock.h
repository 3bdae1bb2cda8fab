#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The local wall clock and the time spent asleep. Any thread may call.
namespace stillreel {

inline constexpr std::uint32_t SECONDS_PER_MINUTE = 60;
inline constexpr std::uint32_t SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr std::uint32_t SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// A local time of day on a calendar day.
struct ClockReading {
    /// 1 January of the year 1 is day 1.
    std::int64_t day = 0;
    /// Since midnight, below `SECONDS_PER_DAY`.
    double secs = 0;

    /// A continuous count of local seconds, in which readings are compared.
    double absolute() const { return static_cast<double>(day) * SECONDS_PER_DAY + secs; }
    /// The reading that many seconds later; whole days are carried into `day`.
    ClockReading shifted(double seconds) const;
};

/// The system's local time, shifted by STILLREEL_CLOCK_OFFSET. Windows only.
ClockReading wall_clock_now();

/// How long the machine has slept since it started; none when that cannot be told. Windows only.
std::optional<double> suspended_seconds();

/// From the time of day `secs` to the next time that the clock shows `time`: at least 0 and at most a day.
double seconds_until(std::uint32_t time, double secs);

/// "H:M" or "H:M:S" as seconds after midnight. White space may surround each number.
std::optional<std::uint32_t> parse_time_of_day(std::string_view text);

std::int64_t day_number(std::chrono::year_month_day date);

/// The seconds that a value of STILLREEL_CLOCK_OFFSET stands for: 0 unless it is a decimal number.
double parse_clock_offset(std::string_view text);

/// The system's interrupt time, read between two readings of the same time without the sleeps. In seconds.
struct InterruptTimes {
    double awake_before = 0;
    double total = 0;
    double awake_after = 0;
};

/// The time asleep by the first of a few attempts whose readings were taken close together.
std::optional<double> measure_time_asleep(const std::function<std::optional<InterruptTimes>()>& read_times);

} // namespace stillreel
