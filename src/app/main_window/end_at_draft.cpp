/*
 * Opens or closes the End-at draft and, on opening, fills it from the plan in force or from the
 * time at which the video would run out.
 */
#include "app/main_window/end_at_draft.h"

#include "core/clock.h"

#include <algorithm>
#include <cmath>

namespace stillreel {

void toggle_end_at(EndAtDraft& draft, const ConductorView& view, double now) {
    constexpr std::uint8_t FOCUS_FRAMES = 6;
    draft.open = !draft.open && view.main && !view.insert_active;
    if (!draft.open)
        return;
    draft.focus_frames = FOCUS_FRAMES;
    if (view.end_at) {
        draft.target = view.end_at->target_secs;
        draft.mode = view.end_at->adjust_speed ? EndMode::AdjustSpeed : EndMode::StopVideo;
    } else {
        // Without a plan, the mode stays as last chosen.
        const double end = now + view.main->duration - view.main->position;
        // At 36,010 with 100 s left, the end falls at 36,110 and rounds up to 36,120. The clamp
        // holds an end past midnight at the day's last second, 86,399.
        const double whole_minute = std::ceil(end / SECONDS_PER_MINUTE) * SECONDS_PER_MINUTE;
        draft.target = static_cast<std::uint32_t>(std::clamp(whole_minute, 0.0, SECONDS_PER_DAY - 1.0));
    }
}

} // namespace stillreel
