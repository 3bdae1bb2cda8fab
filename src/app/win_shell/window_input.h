#pragma once

#include "kit/base/win32.h"
#include "kit/gui/input.h"

#include <bitset>

namespace stillreel {

/// Turns the keyboard and mouse messages of one window into events of the interface.
class WindowInput {
public:
    /// False for a message that is none of those.
    bool translate(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    /// Lets go of the held buttons, away from every widget. For when their release will never arrive.
    void cancel_buttons();

    bool primary_down() const { return held_[static_cast<std::size_t>(gui::Button::Primary)]; }
    bool pointer_inside() const { return position_.has_value(); }

    std::vector<gui::Event> take_events() { return std::exchange(events_, {}); }

private:
    void move_pointer(HWND window, LPARAM position);
    void leave();
    void change_button(HWND window, gui::Button button, bool pressed, LPARAM position);
    void press_key(HWND window, WPARAM virtual_key, bool repeat);
    void type(wchar_t unit);

    std::vector<gui::Event> events_;
    std::optional<gui::Vec2> position_;
    /// By `gui::Button`.
    std::bitset<3> held_;
    /// The first half of a surrogate pair.
    std::wstring typed_;
};

/// A key or a button going down, or what that types.
bool is_press_message(UINT message);

} // namespace stillreel
