/*
 * Holds the look of menus, lists and tooltips and draws their common parts. The menu style is
 * fixed, while lists take their colours from the palette of the theme. A list row is built in two
 * steps: `add_list_row` claims the space and paints the highlight, and the caller then paints the
 * text over it, for instance with `paint_row_text`.
 */
#include "app/design/menu_style.h"

#include "app/design/fonts.h"

namespace stillreel {

using namespace gui;

// Visible to other files only because the header declares it `extern`; a `constexpr` variable is
// otherwise private to its file.
constexpr MenuStyle MENU_STYLE{
    .frame = {.fill = Color::hex(0x1C1C1C),
              .border = {1, Color::hex(0x404040)},
              .radius = 6,
              .margin = 6,
              .shadow = {.offset = {6, 10}, .blur = 8, .color = Color::black(96)}},
    .text = Color::hex(0xE1E1E1),
    .lit_text = Color::hex(0xFAFAFA),
    .weak_text = Color::hex(0x969696),
    .hovered_fill = Color::hex(0x3A3A3A),
    .pressed_fill = Color::hex(0x464646),
    .open_fill = Color::hex(0x323232),
    .separator = Color::hex(0x404040),
    .lit_row_radius = 3,
};

Frame list_frame(const Palette& palette, float radius) {
    // The theme is recognised by its window fill, so the two palettes must differ there. The
    // shadow is stronger in the dark theme, where it would hardly show otherwise.
    const bool dark = palette.WINDOW_FILL == DARK_PALETTE.WINDOW_FILL;
    return {.fill = palette.CONTROL_FILL,
            .border = palette.control_border(),
            .radius = radius,
            .margin = MENU_STYLE.frame.margin,
            .shadow = {.offset = {0, 6}, .blur = 20, .color = Color::black(dark ? 96 : 36)}};
}

Response add_list_row(Ui& ui, Id id, Color lit_fill, float radius) {
    const Response row = ui.interact(id, ui.allocate(LIST_ROW_HEIGHT));
    if (row.hovered || row.has_focus)
        ui.painter().rect(row.rect, radius, lit_fill);
    if (row.clicked)
        ui.close_all_popups();
    return row;
}

void paint_row_text(const Painter& painter, Rect row, float padding, const Span& text) {
    // Shrinks the row on both sides: 200 wide with a padding of 10 leaves 180 for the text.
    const Rect content = row.grown(-padding, 0);
    painter.text(content.at(LEFT_CENTER), LEFT_CENTER, layout_ellipsized(painter, text, content.width()));
}

void add_menu_separator(Ui& ui, Color color) {
    constexpr float HEIGHT = 9;
    const Rect row = ui.allocate(HEIGHT);
    ui.painter().line(row.at(LEFT_CENTER), row.at(RIGHT_CENTER), {1, color});
}

void show_tooltip(Ui& ui, const Response& widget, std::string_view text) {
    // A copy, so that the smaller shadow offset does not touch the menus' style.
    Frame frame = MENU_STYLE.frame;
    frame.shadow.offset = {0, 3};
    ui.tooltip(widget, {text, Font{13}, MENU_STYLE.text}, frame);
}

} // namespace stillreel
