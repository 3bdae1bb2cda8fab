#pragma once

#include <string>

// How times and speeds are written, in every language. Seconds are cut to whole ones, and negative ones count as 0.
namespace stillreel {

/// "09:05:00", from seconds after midnight. It wraps at midnight.
std::string format_time_of_day(double seconds);

/// "01:05", and from one hour on "1:00:05".
std::string format_duration(double seconds);

/// "1.05×"
std::string format_speed(double rate);

} // namespace stillreel
