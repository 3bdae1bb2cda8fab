#pragma once

#include "kit/gui/ui.h"

// What stands in for the system's frame, which the main window lacks.
namespace stillreel {

inline constexpr float TOP_STRIP_HEIGHT = 28;
inline constexpr float WINDOW_BUTTON_WIDTH = 46;
/// Minimise, maximise and close.
inline constexpr int WINDOW_BUTTON_COUNT = 3;

/// The colour of the glyphs and texts in the top strip.
inline constexpr gui::Color TOP_STRIP_TEXT = gui::Color::hex(0xEBEBEB);

constexpr gui::Rect top_strip(gui::Rect area) {
    return {area.left, area.top, area.right, area.top + TOP_STRIP_HEIGHT};
}

/// Gives the command of the button that was clicked.
std::optional<gui::WindowCommand> show_window_buttons(gui::Ui& ui, gui::Rect area, float alpha, bool maximized);

/// The border of `area` that lies under `pointer`, if any.
std::optional<gui::ResizeDirection> resize_border_at(gui::Rect area, gui::Vec2 pointer);
gui::Cursor resize_cursor(gui::ResizeDirection direction);

} // namespace stillreel
