#pragma once

#include "app/win_shell/pixel_rect.h"
#include "app/win_shell/window_input.h"
#include "kit/gui/output.h"

#include <memory>

namespace stillreel {

/// The event loop, as its windows see it.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    /// Something happened that the next frame should see.
    virtual void request_redraw() = 0;
    /// The system's own loop is moving or sizing a window, and ours does not run until that ends.
    virtual void run_due_frame() = 0;
    /// Messages that arrive during a frame come through the loop of a dialog that the frame waits for.
    virtual bool in_frame() const = 0;
    /// The user signs out or the system shuts down, which may end the process at any moment after this returns.
    virtual void end_session() = 0;
};

struct WindowSpec {
    std::string title;
    /// In points.
    gui::Vec2 inner_size;
    gui::Vec2 min_inner_size;
    /// Without it, the whole window is client area.
    bool decorated = true;
    bool resizable = true;
    bool accepts_files = false;
    /// The window opens on the monitor of this rectangle, over its middle. Without it the system places the window.
    std::optional<PixelRect> centered_on;
    /// Without `centered_on`: the window then moves over the middle of the monitor where the system placed it.
    bool centered_on_its_monitor = false;
};

/// A top-level window and what has happened to it since its last frame. Main thread only.
class NativeWindow {
public:
    /// Hidden until `show`.
    static Result<std::unique_ptr<NativeWindow>> create(const WindowSpec& spec, WindowListener& listener);
    ~NativeWindow();

    HWND handle() const { return handle_; }
    /// Empty while it is minimised.
    PixelSize inner_size() const;
    bool fullscreen() const { return windowed_.has_value(); }
    bool close_requested() const { return input_.close_requested; }

    /// Only the first call counts. It follows the first paint, so that the window never flashes empty.
    void show();
    /// While the window is minimised, the size is the last one that it had.
    gui::Input take_input();
    /// Whether the window has lost its picture since the last call, by being resized or uncovered.
    bool take_damage() { return std::exchange(damaged_, false); }
    void set_cursor(gui::Cursor cursor);
    /// `Close` does nothing: a window closes when its owner destroys it.
    void execute(const gui::WindowCommand& command);

private:
    NativeWindow(const WindowSpec& spec, WindowListener& listener);

    static LRESULT CALLBACK window_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    std::optional<LRESULT> handle_borderless_frame(UINT message, WPARAM wparam, LPARAM lparam);

    PixelSize outer_size(gui::Vec2 inner_points) const;
    void accept_files();
    void follow_system_theme();
    void set_inner_size(gui::Vec2 points);
    void set_fullscreen(bool on);
    void begin_system_drag(WPARAM hit_test);

    WindowSpec spec_;
    WindowListener& listener_;
    HWND handle_ = nullptr;
    WindowInput keyboard_and_mouse_;
    gui::Input input_;
    gui::Cursor cursor_ = gui::Cursor::Default;
    /// What to return to, while the window is full screen.
    std::optional<WINDOWPLACEMENT> windowed_;
    bool in_system_loop_ = false;
    bool damaged_ = false;
    bool shown_ = false;
};

} // namespace stillreel
