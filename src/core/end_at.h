#pragma once

#include <cstdint>

namespace stillreel {

inline constexpr double MIN_END_AT_RATE = 0.8;
inline constexpr double MAX_END_AT_RATE = 1.2;

/// Whether the rate is held at one of its limits.
enum class RateClamp : std::uint8_t { None, High, Low };

/// How the rest of a video meets an end time.
struct EndAtForecast {
    /// The rate to play at.
    double rate = 1;
    /// The rate at which the video would end exactly on time.
    double needed = 1;
    /// Seconds of video still left at the end time.
    double left_at_end = 0;
    /// Seconds by which the video ends before the end time.
    double ends_early_by = 0;
    RateClamp clamp = RateClamp::None;
    /// No video is left, or the end time is not ahead. The other fields then have their initial values.
    bool nothing_left = false;
};

/// For `remaining` seconds of video and `available` seconds until the end time; either may be negative.
/// Without `adjust_speed` the rate is 1.
EndAtForecast forecast_end_at(double remaining, double available, bool adjust_speed);

} // namespace stillreel
