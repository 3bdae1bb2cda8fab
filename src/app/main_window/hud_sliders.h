#pragma once

#include "app/main_window/hud_pass.h"

namespace stillreel {

/// A drag of the scrub bar, during which the video is paused.
struct ScrubGesture {
    /// Where the knob is, from 0 to 1.
    float ratio = 0;
    bool was_playing = false;
    /// It began on an insert's clip rather than on the main video.
    bool on_insert = false;
};

/// The speaker button and the volume slider.
void show_volume(const HudPass& pass);

/// The scrub bar and the times beside it. `gesture` is none while no drag is under way.
void show_scrub_bar(const HudPass& pass, std::optional<ScrubGesture>& gesture);

} // namespace stillreel
