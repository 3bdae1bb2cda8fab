#include "app/win_shell/pacing.h"

#include <algorithm>
#include <utility>

namespace stillreel {
namespace {

using namespace std::chrono_literals;
using StampUnits = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;

constexpr Seconds POPUP_INTERVAL = 33ms;
constexpr Seconds CAP_WITHOUT_HISTORY = 36ms, SHORTEST_CAP = 8ms, LONGEST_CAP = 50ms;
constexpr double CAP_FACTOR = 0.8f;
constexpr StampUnits LONGEST_SAMPLE = 250ms;
constexpr std::size_t HISTORY_LENGTH = 12;
/// A delay that long means "never".
constexpr Seconds TIMED_REPAINT_LIMIT = 1h;

} // namespace

void FramePacer::request_redraw_after(Seconds delay, Instant now) {
    if (delay < TIMED_REPAINT_LIMIT)
        repaint_deadline_ = std::min(now + delay, repaint_deadline_.value_or(Instant::max()));
}

void FramePacer::begin_frame() {
    redraw_pending_ = false;
    repaint_deadline_.reset();
}

void FramePacer::end_frame(Instant now, std::optional<std::int64_t> main_stamp) {
    last_frame_end_ = now;
    if (main_stamp)
        sample_interval(*main_stamp);
}

void FramePacer::sample_interval(std::int64_t stamp) {
    const std::optional<std::int64_t> previous = std::exchange(last_main_stamp_, stamp);
    if (!previous || stamp <= *previous)
        return;
    const StampUnits interval(static_cast<std::uint64_t>(stamp) - static_cast<std::uint64_t>(*previous));
    if (interval > LONGEST_SAMPLE)
        return;
    if (frame_intervals_.size() == HISTORY_LENGTH)
        frame_intervals_.pop_front();
    frame_intervals_.push_back(interval);
}

Seconds FramePacer::min_interval(bool software_cap, bool popup_open) const {
    if (!software_cap)
        return popup_open ? POPUP_INTERVAL : 0s;
    if (frame_intervals_.empty())
        return CAP_WITHOUT_HISTORY;
    return std::clamp(std::ranges::min(frame_intervals_) * CAP_FACTOR, SHORTEST_CAP, LONGEST_CAP);
}

std::optional<Instant> FramePacer::next_frame(bool software_cap, bool popup_open) const {
    const Instant earliest = last_frame_end_ + min_interval(software_cap, popup_open);
    if (redraw_pending_)
        return earliest;
    return repaint_deadline_.transform([&](Instant deadline) { return std::max(deadline, earliest); });
}

} // namespace stillreel
