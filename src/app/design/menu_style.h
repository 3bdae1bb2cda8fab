#pragma once

#include "app/design/palette.h"
#include "kit/gui/ui.h"

// The look of what floats: menus, lists and tooltips.
namespace stillreel {

/// The File menu, its submenu and the tooltips, which are dark in both themes.
struct MenuStyle {
    gui::Frame frame;
    gui::Color text;
    gui::Color lit_text;
    gui::Color weak_text;
    gui::Color hovered_fill;
    gui::Color pressed_fill;
    /// Of the row whose submenu is open.
    gui::Color open_fill;
    gui::Color separator;
    float lit_row_radius;
};

extern const MenuStyle MENU_STYLE;

/// The frame of a popup in the colours of the controls.
gui::Frame list_frame(const Palette& palette, float radius);

inline constexpr float LIST_ROW_HEIGHT = 30;
/// Between a list row's edges and its text.
inline constexpr float LIST_ROW_PADDING = 10;

/// The next row of such a popup, filled while it has the pointer or the focus. A click closes the popup.
gui::Response add_list_row(gui::Ui& ui, gui::Id id, gui::Color lit_fill, float radius = 6);

/// From the left of `row`, and cut where it would come closer than `padding` to its right.
void paint_row_text(const gui::Painter& painter, gui::Rect row, float padding, const gui::Span& text);

/// A line across the next row.
void add_menu_separator(gui::Ui& ui, gui::Color color);

void show_tooltip(gui::Ui& ui, const gui::Response& widget, std::string_view text);

} // namespace stillreel
