#include "app/win_shell/pacing.h"

#include <algorithm>

namespace stillreel {
namespace {

using namespace std::chrono_literals;

constexpr Seconds POPUP_INTERVAL = 33ms;
constexpr Seconds CAP_WITHOUT_HISTORY = 36ms, SHORTEST_CAP = 8ms, LONGEST_CAP = 50ms;
constexpr double CAP_FACTOR = 0.8f;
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
        main_video_.add(*main_stamp);
}

Seconds FramePacer::min_interval(bool software_cap, bool popup_open) const {
    if (!software_cap)
        return popup_open ? POPUP_INTERVAL : 0s;
    const std::optional<Seconds> interval = main_video_.shortest_interval();
    return interval ? std::clamp(*interval * CAP_FACTOR, SHORTEST_CAP, LONGEST_CAP) : CAP_WITHOUT_HISTORY;
}

std::optional<Instant> FramePacer::next_frame(bool software_cap, bool popup_open) const {
    const Instant earliest = last_frame_end_ + min_interval(software_cap, popup_open);
    if (redraw_pending_)
        return earliest;
    return repaint_deadline_.transform([&](Instant deadline) { return std::max(deadline, earliest); });
}

} // namespace stillreel
