/*
 * Collects the steps between the stamps of successive frames and derives the frame rate from the
 * shortest of the latest twelve.
 */
#include "app/media/frame_timing.h"

#include <algorithm>
#include <utility>

namespace stillreel {
namespace {

constexpr std::uint64_t TICKS_PER_SECOND = 10'000'000;
/// A longer step is a seek.
constexpr std::uint64_t LONGEST_INTERVAL = TICKS_PER_SECOND / 4;
constexpr std::size_t FEWEST_INTERVALS = 3;
constexpr std::size_t MOST_INTERVALS = 12;

} // namespace

void FrameTiming::add(std::int64_t stamp) {
    // Replaced even when the step is then dropped, so after a seek the next step is measured from
    // the new position.
    const std::optional<std::int64_t> previous = std::exchange(last_stamp_, stamp);
    if (!previous || stamp <= *previous)
        return;
    // Subtracted as unsigned, because the signed difference of far apart stamps could overflow.
    const std::uint64_t interval = static_cast<std::uint64_t>(stamp) - static_cast<std::uint64_t>(*previous);
    if (interval <= LONGEST_INTERVAL)
        intervals_.push_back(interval);
    if (intervals_.size() > MOST_INTERVALS)
        intervals_.pop_front();
}

std::optional<Seconds> FrameTiming::shortest_interval() const {
    if (intervals_.empty())
        return std::nullopt;
    return Seconds(std::ranges::min(intervals_) / double{TICKS_PER_SECOND});
}

double FrameTiming::frame_rate() const {
    // Three intervals take at least four stamps. A shortest one of 400,000 ticks gives 25.
    return intervals_.size() < FEWEST_INTERVALS ? 0 : double{TICKS_PER_SECOND} / std::ranges::min(intervals_);
}

} // namespace stillreel
