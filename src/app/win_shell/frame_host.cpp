/*
 * Captures the window's state at construction and answers the main window's questions from that
 * copy, the media device and Win32.
 */
#include "app/win_shell/frame_host.h"

#include "app/win_shell/aspect_hook.h"
#include "app/win_shell/monitor.h"

#include <format>

namespace stillreel {

FrameHost::FrameHost(const NativeWindow& window, const MediaDevice& device, ClickRing& clicks)
    : info_{.fullscreen = window.fullscreen(),
            .maximized = IsZoomed(window.handle()) != FALSE,
            .close_requested = window.close_requested()},
      device_(device), clicks_(clicks) {
    // The size is in points: 3840 by 2160 pixels at a scale of 1.5 become 2560 by 1440. Without a
    // monitor the field keeps its default.
    if (const auto monitor = monitor_of(window.handle()))
        info_.monitor_size = gui::Vec2(monitor->rect.width(), monitor->rect.height()) / window_scale(window.handle());
}

void FrameHost::set_kept_aspect(std::optional<float> ratio) {
    stillreel::set_kept_aspect(ratio);
}

Seconds FrameHost::double_click_time() const {
    constexpr UINT USUAL_MILLISECONDS = 500;
    const UINT milliseconds = GetDoubleClickTime();
    return std::chrono::milliseconds(milliseconds != 0 ? milliseconds : USUAL_MILLISECONDS);
}

std::string FrameHost::gpu_description() const {
    // The level is printed as its raw hexadecimal value, so Direct3D 11_0 reads 0xB000.
    return std::format("{} ({}), feature level 0x{:04X}", device_.adapter, device_.warp ? "WARP, software" : "hardware",
                       static_cast<unsigned>(device_.feature_level));
}

} // namespace stillreel
