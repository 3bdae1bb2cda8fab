#pragma once

#include "kit/gui/geometry.h"

namespace stillreel {

/// Where the overlay bar and its controls lie.
struct HudLayout {
    gui::Rect panel;
    gui::Rect speaker;
    /// The track alone, as is `scrub`.
    gui::Rect volume;
    gui::Rect rewind;
    gui::Rect play;
    gui::Rect forward;
    gui::Rect start;
    gui::Rect gear;
    gui::Rect skip;
    gui::Rect end;
    gui::Rect scrub;
    gui::Vec2 elapsed_anchor;
    gui::Vec2 duration_anchor;
};

HudLayout layout_hud(gui::Rect area);

} // namespace stillreel
