#pragma once

#include "app/main_window/end_at_draft.h"
#include "app/main_window/hud_sliders.h"

// The overlay bar with the End-at window and the title strip: all that fades in over a video when the pointer moves.
namespace stillreel {

struct HudState {
    std::optional<ScrubGesture> scrub;
    /// None before the first pass, which counts as activity.
    std::optional<Instant> last_activity;
};

struct HudInput {
    const ConductorView& view;
    ClockReading clock;
    /// As the previous pass left it. It keeps the bar up.
    bool file_menu_open = false;
};

struct HudResult {
    /// The fade; 1 without a video.
    float alpha = 1;
    bool hide_pointer = false;
    /// In the order in which they must be sent.
    std::vector<ConductorCommand> commands;
    bool open_settings = false;
};

/// Over the whole of `ui`. While it is hidden it paints nothing at all, so that the frame holds only video.
HudResult show_hud(gui::Ui& ui, HudState& state, EndAtDraft& end_at, const HudInput& input);

} // namespace stillreel
