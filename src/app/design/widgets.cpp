/*
 * Paints the basic controls and reports what was done to them. Each button or toggle first calls
 * interact, then paints itself by the hover and focus in the response, and returns that response
 * or its click. Both kinds of button share paint_button_body for fill and border. The toggle's
 * value belongs to the caller and is flipped in place.
 */
#include "app/design/widgets.h"

#include "app/design/fonts.h"

#include <cmath>

namespace stillreel {

using namespace gui;

namespace {

Font button_font() {
    return pick_font(14, 500);
}

/// Gives the colour of the button's text.
Color paint_button_body(const Painter& painter, const Response& button, float radius, ButtonStyle style,
                        const Palette& palette, bool dark) {
    const bool primary = style == ButtonStyle::Primary;
    const Color fill = primary ? palette.ACCENT : palette.CONTROL_FILL;
    painter.rect(button.rect, radius, button.hovered ? hover_tint(fill, dark) : fill,
                 primary ? Stroke{1, palette.ACCENT} : palette.control_border());
    return primary ? Color::white() : style == ButtonStyle::Danger ? palette.DANGER_TEXT : palette.TEXT_COLOR;
}

} // namespace

Response add_button(Ui& ui, Id id, Rect rect, std::string_view text, ButtonStyle style) {
    constexpr float RADIUS = 10;
    const Response button = ui.interact(id, rect);
    const Color color = paint_button_body(ui.painter(), button, RADIUS, style, palette_for(ui.dark()), ui.dark());
    ui.painter().text(rect.center(), CENTER, text, button_font(), color);
    paint_focus_outline(ui.painter(), button, RADIUS);
    return button;
}

bool add_button_at(Ui& ui, Id id, Rect rect, std::string_view text, ButtonStyle style, bool enabled) {
    // The button runs through add_button either way, so a disabled one is still painted in its
    // place.
    Ui region = enabled ? ui : ui.disabled();
    return add_button(region, id, rect, text, style).clicked;
}

Response add_toggle(Ui& ui, Id id, Rect rect, bool& on) {
    constexpr float RADIUS = TOGGLE_SIZE.y / 2, KNOB_RADIUS = 8;
    Response toggle = ui.interact(id, rect);
    toggle.changed = toggle.clicked;
    // Flips only on a click, and before the animation is asked for, so the knob heads for the new
    // side in the same pass.
    on ^= toggle.clicked;

    const Palette& palette = palette_for(ui.dark());
    // Goes from 0 for off to 1 for on, and drives both the track's colour and the knob. In a rect
    // of 34 by 20 the knob's centre travels 14 points, with 2 points left around the knob.
    const float t = ui.animate_bool(id, on, Seconds(0.12));
    ui.painter().rect(rect, RADIUS, mix(palette.TOGGLE_OFF, palette.ACCENT, t));
    ui.painter().disc({std::lerp(rect.left + RADIUS, rect.right - RADIUS, t), rect.center().y}, KNOB_RADIUS,
                      Color::white());
    paint_focus_outline(ui.painter(), toggle, RADIUS);
    return toggle;
}

Response add_start_button(Ui& ui, Id id, const Palette& palette, Rect rect, std::string_view label, IconPainter icon,
                          bool primary) {
    constexpr float RADIUS_SHARE = 0.28f, ICON_ROOM = 30, ICON_CENTER = 10;
    const Painter& painter = ui.painter();
    const Response button = ui.interact(id, rect);
    // The corners scale with the height: 50 points give a radius of 14. The last argument fixes
    // the hover tint to the dark kind, since the colours come from the caller's palette and not
    // from the region's theme.
    const Color color = paint_button_body(painter, button, std::round(RADIUS_SHARE * rect.height()),
                                          primary ? ButtonStyle::Primary : ButtonStyle::Normal, palette, true);

    const Text text = painter.layout({label, button_font(), color});
    // Icon and text are centred as one group. A text 60 wide makes it 90 with an icon: the icon's
    // centre is at 10 and the text begins at 30. Without an icon the text alone is centred.
    const Rect content = rect.align(CENTER, text.size + Vec2{icon ? ICON_ROOM : 0, 0});
    if (icon)
        icon(painter, content.at(LEFT_CENTER) + Vec2{ICON_CENTER, 0}, color);
    painter.text(content.at(RIGHT_CENTER), RIGHT_CENTER, text);
    return button;
}

void add_section_label(Ui& ui, std::string_view text) {
    ui.add_label(text, pick_font(13, 600), palette_for(ui.dark()).MUTED_TEXT);
    ui.add_space(8);
}

void paint_focus_outline(const Painter& painter, const Response& widget, float radius) {
    constexpr float GAP = 2, WIDTH = 2;
    // The radius grows by the same 4 points as the rect, so the outline's corners run parallel to
    // the widget's: 10 becomes 14.
    if (widget.has_focus)
        painter.outline(widget.rect.grown(GAP + WIDTH), radius + GAP + WIDTH, {WIDTH, DARK_PALETTE.ACCENT});
}

} // namespace stillreel
