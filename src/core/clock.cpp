#include "core/clock.h"

#include "kit/base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stillreel {
namespace {

/// Far beyond any calendar, and far from overflowing a day number.
constexpr double MAX_SHIFT_DAYS = 1e15;

constexpr int ASLEEP_ATTEMPTS = 5;
constexpr double MAX_READING_SPAN = 0.01;

} // namespace

ClockReading ClockReading::shifted(double seconds) const {
    const double total = secs + seconds;
    const double carry = std::floor(total / SECONDS_PER_DAY);
    return {day + static_cast<std::int64_t>(std::clamp(carry, -MAX_SHIFT_DAYS, MAX_SHIFT_DAYS)),
            total - carry * SECONDS_PER_DAY};
}

double seconds_until(std::uint32_t time, double secs) {
    const double ahead = std::fmod(time - secs, SECONDS_PER_DAY);
    return ahead < 0 ? ahead + SECONDS_PER_DAY : ahead;
}

std::optional<std::uint32_t> parse_time_of_day(std::string_view text) {
    struct Field {
        std::uint32_t limit;
        std::uint32_t unit;
    };
    constexpr std::array<Field, 3> FIELDS{{{24, SECONDS_PER_HOUR}, {60, SECONDS_PER_MINUTE}, {60, 1}}};

    const std::vector<std::string_view> parts = split(text, ":");
    if (parts.size() < 2 || parts.size() > FIELDS.size())
        return std::nullopt;
    std::uint32_t seconds = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<std::uint64_t> value = parse_unsigned(trim(parts[i]));
        if (!value || *value >= FIELDS[i].limit)
            return std::nullopt;
        seconds += static_cast<std::uint32_t>(*value) * FIELDS[i].unit;
    }
    return seconds;
}

std::int64_t day_number(std::chrono::year_month_day date) {
    using namespace std::chrono;
    return (sys_days(date) - sys_days(year(1) / January / 1)).count() + 1;
}

double parse_clock_offset(std::string_view text) {
    const std::string number(trim(text));
    // strtod would also take hexadecimal numbers and the words for infinity and NaN.
    if (number.find_first_not_of("+-.0123456789eE") != std::string::npos)
        return 0;
    char* end = nullptr;
    const double offset = std::strtod(number.c_str(), &end);
    return *end == '\0' && std::isfinite(offset) ? offset : 0;
}

std::optional<double> measure_time_asleep(const std::function<std::optional<InterruptTimes>()>& read_times) {
    for (int attempt = 0; attempt < ASLEEP_ATTEMPTS; ++attempt) {
        const std::optional<InterruptTimes> times = read_times();
        if (times && times->awake_after - times->awake_before < MAX_READING_SPAN)
            return times->total - (times->awake_before + times->awake_after) / 2;
    }
    return std::nullopt;
}

} // namespace stillreel
