#pragma once

#include "app/conductor/view.h"

namespace stillreel {

enum class EndMode : std::uint8_t { StopVideo, AdjustSpeed };

/// What the End-at window edits. It outlives the window.
struct EndAtDraft {
    /// Seconds after midnight.
    std::uint32_t target = 0;
    /// For so many more passes the time field asks for the keyboard.
    std::uint8_t focus_frames = 0;
    bool open = false;
    EndMode mode = EndMode::StopVideo;
};

/// Closes the window, or opens it on the plan in force, or else on the minute in which the video would end.
/// It opens only on a main video without an insert. `now` is the seconds of the day.
void toggle_end_at(EndAtDraft& draft, const ConductorView& view, double now);

} // namespace stillreel
