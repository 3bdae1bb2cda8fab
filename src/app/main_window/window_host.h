#pragma once

#include "kit/base/time.h"
#include "kit/gui/window_command.h"

#include <optional>
#include <vector>

namespace stillreel {

struct WindowInfo {
    /// Of the monitor that holds the window, in points.
    std::optional<gui::Vec2> monitor_size;
    bool fullscreen = false;
    bool maximized = false;
    /// By Alt+F4 or the system's close.
    bool close_requested = false;
};

/// A press of the primary button in any window, as the system counted it.
struct ClickEvent {
    Instant at;
    std::uint64_t seq = 0;
    /// 2 for the second press of a double click, else 1.
    std::uint32_t count = 1;
};

/// What a frame of the main window may ask of the shell.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual WindowInfo window_info() const = 0;
    /// Carried out in order once the frame is painted. `Close` ends the program.
    virtual void send_window_command(gui::WindowCommand command) = 0;
    /// Resizes the window to this ratio of width to height, and keeps it there. None sets it free.
    virtual void set_kept_aspect(std::optional<float> ratio) = 0;
    /// The presses since the last call, oldest first.
    virtual std::vector<ClickEvent> take_clicks() = 0;
    virtual Seconds double_click_time() const = 0;
    virtual std::string gpu_description() const = 0;
};

} // namespace stillreel
