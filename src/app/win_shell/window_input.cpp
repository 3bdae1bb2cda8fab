#include "app/win_shell/window_input.h"

#include "app/win_shell/monitor.h"
#include "kit/base/text.h"

#include <windowsx.h>

namespace stillreel {

using namespace gui;

namespace {

/// A virtual key keeps its meaning in every keyboard layout, unlike the character that it types.
constexpr std::pair<WPARAM, Key> KEYS[] = {
    {VK_TAB, Key::Tab},
    {VK_RETURN, Key::Enter},
    {VK_ESCAPE, Key::Escape},
    {VK_SPACE, Key::Space},
    {VK_BACK, Key::Backspace},
    {VK_DELETE, Key::Delete},
    {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},
    {VK_UP, Key::Up},
    {VK_DOWN, Key::Down},
    {VK_OEM_COMMA, Key::Comma},
    {'E', Key::E},
    {'F', Key::F},
    {'M', Key::M},
    {'O', Key::O},
    {'W', Key::W},
};

Modifiers held_modifiers() {
    return {.ctrl = GetKeyState(VK_CONTROL) < 0, .shift = GetKeyState(VK_SHIFT) < 0, .alt = GetKeyState(VK_MENU) < 0};
}

std::string clipboard_text(HWND window) {
    std::string text;
    if (!OpenClipboard(window))
        return text;
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (const auto* units = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {
        text = to_utf8({units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t))});
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

} // namespace

bool is_press_message(UINT message) {
    constexpr UINT PRESSES[] = {WM_KEYDOWN,       WM_CHAR,        WM_LBUTTONDOWN,
                                WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK};
    return std::ranges::contains(PRESSES, message);
}

bool WindowInput::translate(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_MOUSEMOVE: move_pointer(window, lparam); break;
    case WM_MOUSELEAVE:
        if (held_.none())
            leave();
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: change_button(window, Button::Primary, message != WM_LBUTTONUP, lparam); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP: change_button(window, Button::Secondary, message != WM_RBUTTONUP, lparam); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP: change_button(window, Button::Middle, message != WM_MBUTTONUP, lparam); break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lparam) != window)
            cancel_buttons();
        break;
    case WM_MOUSEWHEEL: events_.push_back(WheelTurned{GET_WHEEL_DELTA_WPARAM(wparam) / float{WHEEL_DELTA}}); break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: press_key(window, wparam, HIWORD(lparam) & KF_REPEAT); break;
    // Without a position it comes from the menu key or Shift+F10; with one, from a click on the title bar.
    case WM_CONTEXTMENU:
        if (GET_X_LPARAM(lparam) != -1 || GET_Y_LPARAM(lparam) != -1)
            return false;
        events_.push_back(KeyPress{Key::Menu});
        break;
    case WM_CHAR: type(static_cast<wchar_t>(wparam)); break;
    default: return false;
    }
    return true;
}

void WindowInput::move_pointer(HWND window, LPARAM position) {
    TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = window};
    TrackMouseEvent(&tracking);
    const Vec2 point = Vec2(GET_X_LPARAM(position), GET_Y_LPARAM(position)) / window_scale(window);
    if (std::exchange(position_, point) != point)
        events_.push_back(PointerMoved{point});
}

void WindowInput::leave() {
    position_.reset();
    events_.push_back(PointerMoved{});
}

void WindowInput::change_button(HWND window, Button button, bool pressed, LPARAM position) {
    auto held = held_[static_cast<std::size_t>(button)];
    if (held == pressed)
        return;
    held = pressed;
    move_pointer(window, position);
    events_.push_back(ButtonEvent{button, pressed, *position_, monotonic_now()});
    if (pressed)
        SetCapture(window);
    else if (held_.none())
        ReleaseCapture();
}

void WindowInput::cancel_buttons() {
    if (held_.none())
        return;
    const Vec2 last = position_.value_or(Vec2());
    leave();
    for (std::size_t button = 0; button < held_.size(); ++button)
        if (held_[button])
            events_.push_back(ButtonEvent{static_cast<Button>(button), false, last, monotonic_now()});
    held_.reset();
}

void WindowInput::press_key(HWND window, WPARAM virtual_key, bool repeat) {
    const Modifiers modifiers = held_modifiers();
    if ((virtual_key == 'V' && modifiers.ctrl) || (virtual_key == VK_INSERT && modifiers.shift))
        events_.push_back(TextPasted{clipboard_text(window)});
    for (const auto& [code, key] : KEYS)
        if (code == virtual_key)
            events_.push_back(KeyPress{key, modifiers, repeat});
}

void WindowInput::type(wchar_t unit) {
    if (unit < L' ')
        return;
    typed_ += unit;
    if (!IS_HIGH_SURROGATE(unit))
        events_.push_back(TextTyped{to_utf8(std::exchange(typed_, {}))});
}

} // namespace stillreel
