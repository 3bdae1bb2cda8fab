/*
 * Turns a floating-point count of seconds into clock text, and a rate into a factor. Both time
 * formats go through whole_seconds first, so the integer arithmetic after it meets no negative,
 * fractional or oversized value.
 */
#include "app/main_window/formats.h"

#include "core/clock.h"

#include <algorithm>
#include <format>
#include <limits>

namespace stillreel {
namespace {

std::uint32_t whole_seconds(double seconds) {
    constexpr double MOST = std::numeric_limits<std::uint32_t>::max();
    // NaN fails the comparison and gives 0 too. The cap must come before the cast, because
    // converting an out-of-range double is undefined.
    return seconds > 0 ? static_cast<std::uint32_t>(std::min(seconds, MOST)) : 0;
}

// Drops whole hours, so 3725 gives 02:05.
std::string minutes_and_seconds(std::uint32_t seconds) {
    return std::format("{:02}:{:02}", seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}

} // namespace

std::string format_time_of_day(double seconds) {
    const std::uint32_t whole = whole_seconds(seconds) % SECONDS_PER_DAY;
    return std::format("{:02}:{}", whole / SECONDS_PER_HOUR, minutes_and_seconds(whole));
}

std::string format_duration(double seconds) {
    const std::uint32_t whole = whole_seconds(seconds);
    return whole < SECONDS_PER_HOUR ? minutes_and_seconds(whole)
                                    : std::format("{}:{}", whole / SECONDS_PER_HOUR, minutes_and_seconds(whole));
}

std::string format_speed(double rate) {
    return std::format("{:.2f}×", rate);
}

} // namespace stillreel
