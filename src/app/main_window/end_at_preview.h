#pragma once

#include "app/main_window/end_at_draft.h"
#include "kit/gui/color.h"

namespace stillreel {

/// Marks a speed that is held at one of its limits, and the words that say so.
inline constexpr gui::Color CLAMP_MARK = gui::Color::hex(0xE8B04A);

/// What would come of starting a draft now.
struct EndAtPreview {
    /// The end time is still to come today.
    bool ahead = false;
    EndAtForecast forecast;
    /// The two pieces of one translated paragraph. Either may be empty.
    std::string warning;
    std::string outcome;
};

/// `now` is the seconds of the day, and `remaining` the seconds of video to play.
EndAtPreview preview_end_at(const EndAtDraft& draft, double now, double remaining);

} // namespace stillreel
