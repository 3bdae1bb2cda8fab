/*
 * Implements WindowHost for a single frame by copying the window's facts up front and gathering
 * commands and clicks.
 */
#pragma once

#include "app/main_window/window_host.h"
#include "app/media/media_device.h"
#include "app/win_shell/click_ring.h"
#include "app/win_shell/native_window.h"

namespace stillreel {

/// The shell's side of one frame of the main window.
class FrameHost final : public WindowHost {
public:
    FrameHost(const NativeWindow& window, const MediaDevice& device, ClickRing& clicks);

    WindowInfo window_info() const override { return info_; }
    // Nothing is executed here; the command waits in window_commands, in the order of sending.
    void send_window_command(gui::WindowCommand command) override { window_commands.push_back(std::move(command)); }
    void set_kept_aspect(std::optional<float> ratio) override;
    std::vector<ClickEvent> take_clicks() override { return clicks_.drain_clicks(); }
    Seconds double_click_time() const override;
    std::string gpu_description() const override;

    std::vector<gui::WindowCommand> window_commands;

private:
    WindowInfo info_;
    // This and the ring are borrowed, so both must outlive the host.
    const MediaDevice& device_;
    ClickRing& clicks_;
};

} // namespace stillreel
