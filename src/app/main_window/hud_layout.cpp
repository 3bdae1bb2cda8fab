/*
 * Computes the place of every control from the area alone. The playback and skip buttons are
 * measured from the middle of the bar, the others from its sides, so a change of width only moves
 * the two groups apart or together.
 */
#include "app/main_window/hud_layout.h"

namespace stillreel {

using namespace gui;

HudLayout layout_hud(Rect area) {
    constexpr float NARROWEST = 340, WIDEST = 456, HEIGHT = 99, SIDE_MARGIN = 16, BOTTOM_MARGIN = 28;
    constexpr float LARGE_BUTTON = 32, SMALL_BUTTON = 28, SPEAKER = 22, TRACK_HEIGHT = 6, LABEL_ROOM = 66;

    // An area 400 wide gives 368. Below 372 the width stays at 340, and the bar eats into its side
    // margins.
    const float width = std::clamp(area.width() - 2 * SIDE_MARGIN, NARROWEST, WIDEST);
    const float middle = area.center().x;
    const Rect panel = Rect::anchored({middle - width / 2, area.bottom - BOTTOM_MARGIN}, LEFT_BOTTOM, {width, HEIGHT});
    const float upper_row = panel.top + 30, lower_row = panel.top + 73;
    const auto button = [&](float x, float side) { return Rect::anchored({x, upper_row}, CENTER, {side, side}); };
    const auto track = [](float left, float right, float y) {
        return Rect::anchored({left, y}, LEFT_CENTER, {right - left, TRACK_HEIGHT});
    };
    // The volume track aims to end 102 left of the middle, clear of the start button, but its
    // length is held between 30 and 80.
    return {
        .panel = panel,
        .speaker = button(panel.left + 22, SPEAKER),
        .volume = track(panel.left + 40, std::clamp(middle - 102, panel.left + 70, panel.left + 120), upper_row),
        .rewind = button(middle - 40, LARGE_BUTTON),
        .play = button(middle, LARGE_BUTTON),
        .forward = button(middle + 40, LARGE_BUTTON),
        .start = button(middle - 78, SMALL_BUTTON),
        .gear = button(panel.right - 26, SMALL_BUTTON),
        .skip = button(middle + 80, LARGE_BUTTON),
        .end = button(panel.right - 62, SMALL_BUTTON),
        .scrub = track(panel.left + LABEL_ROOM, panel.right - LABEL_ROOM, lower_row),
        .elapsed_anchor = {panel.left + 16, lower_row},
        .duration_anchor = {panel.right - 16, lower_row},
    };
}

} // namespace stillreel
