#pragma once

#include "app/design/palette.h"
#include "kit/gui/ui.h"

// The controls of every window. They follow the region's theme, and show their texts as given.
namespace stillreel {

/// Of buttons, selects and time fields.
inline constexpr float CONTROL_HEIGHT = 36;
inline constexpr gui::Vec2 TOGGLE_SIZE{34, 20};

enum class ButtonStyle : std::uint8_t { Normal, Danger, Primary };

gui::Response add_button(gui::Ui& ui, gui::Id id, gui::Rect rect, std::string_view text, ButtonStyle style);

/// Whether the button was clicked. One that is not enabled is faded and never is.
bool add_button_at(gui::Ui& ui, gui::Id id, gui::Rect rect, std::string_view text, ButtonStyle style, bool enabled);

/// `rect` is of `TOGGLE_SIZE`. The response is `changed` when a click flipped `on`.
gui::Response add_toggle(gui::Ui& ui, gui::Id id, gui::Rect rect, bool& on);

using IconPainter = void (*)(const gui::Painter& painter, gui::Vec2 center, gui::Color color);

/// A large button of the start screen, in the colours of `palette` whatever the theme. `icon` may be null.
gui::Response add_start_button(gui::Ui& ui, gui::Id id, const Palette& palette, gui::Rect rect, std::string_view label,
                               IconPainter icon, bool primary);

/// The heading of a section, in the next row.
void add_section_label(gui::Ui& ui, std::string_view text);

/// Shows that the widget has the keyboard focus, if it has. `radius` is that of the widget's own corners.
void paint_focus_outline(const gui::Painter& painter, const gui::Response& widget, float radius);

} // namespace stillreel
