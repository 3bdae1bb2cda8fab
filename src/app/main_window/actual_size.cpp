/*
 * Works out the window size that shows the main video pixel for pixel, and sends it to the host.
 */
#include "app/main_window/actual_size.h"

namespace stillreel {

void request_actual_size(WindowHost& host, const ConductorView& view, float pixels_per_point) {
    constexpr float MONITOR_SHARE = 0.95f;
    const WindowInfo window = host.window_info();
    // Written as a negation so that a NaN scale is refused along with zero and negative ones.
    if (!view.main || window.fullscreen || !(pixels_per_point > 0))
        return;
    const gui::Vec2 size = gui::Vec2(view.main->video_size.width, view.main->video_size.height) / pixels_per_point;
    if (size.x == 0 || size.y == 0)
        return;
    const gui::Vec2 room = window.monitor_size ? *window.monitor_size * MONITOR_SHARE : size;
    // One factor for both sides keeps the proportions, and 1 stops enlargement. At one pixel per
    // point, 3840 by 2160 on a 1920 by 1080 monitor is scaled by 0.475 to 1824 by 1026.
    host.send_window_command(gui::window_command::InnerSize{size * std::min({room.x / size.x, room.y / size.y, 1.0f})});
}

} // namespace stillreel
