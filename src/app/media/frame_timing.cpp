#include "app/media/frame_timing.h"

#include <algorithm>

namespace stillreel {
namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
/// A longer step is a seek.
constexpr std::int64_t LONGEST_INTERVAL = TICKS_PER_SECOND / 4;
constexpr std::size_t FEWEST_INTERVALS = 3;
constexpr std::size_t MOST_INTERVALS = 12;

} // namespace

void FrameTiming::add(std::int64_t stamp) {
    if (last_stamp_ && stamp > *last_stamp_ && stamp - LONGEST_INTERVAL <= *last_stamp_)
        intervals_.push_back(stamp - *last_stamp_);
    if (intervals_.size() > MOST_INTERVALS)
        intervals_.pop_front();
    last_stamp_ = stamp;
}

double FrameTiming::frame_rate() const {
    // The smallest interval, because the others may span frames that nobody asked for in time.
    return intervals_.size() < FEWEST_INTERVALS ? 0 : double{TICKS_PER_SECOND} / std::ranges::min(intervals_);
}

} // namespace stillreel
