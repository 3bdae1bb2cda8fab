/*
 * Draws a closed box with the current option and, while its popup is open, the list of options.
 * add_select runs once a pass: it paints the box, opens the popup on a click, and lets
 * select_popup report a clicked row. The choice itself is not kept here, so the caller has to
 * store the picked option and pass it back as `current`.
 */
#include "app/design/select.h"

#include "app/design/fonts.h"
#include "app/design/menu_style.h"
#include "app/design/widgets.h"

namespace stillreel {

using namespace gui;

namespace {

struct SelectPopupInput {
    Id id;
    std::span<const std::string_view> options;
    std::string_view current;
    const Palette& palette;
};

std::optional<std::size_t> select_popup(Ui& ui, const SelectPopupInput& input) {
    std::optional<std::size_t> result;
    for (std::size_t i = 0; i < input.options.size(); ++i) {
        // The index is part of the row's id, so options with equal texts still get separate rows.
        const Response row = add_list_row(ui, input.id.with(i), input.palette.ACCENT_SOFT);
        // Matched by text: a `current` that is not among the options leaves the list without a
        // highlighted row.
        const bool current = input.options[i] == input.current;
        ui.painter().text(row.rect.at(LEFT_CENTER) + Vec2{LIST_ROW_PADDING, 0}, LEFT_CENTER, input.options[i],
                          pick_font(14, current ? 600 : 400),
                          current ? input.palette.ACCENT_TEXT : input.palette.TEXT_COLOR);
        if (row.clicked)
            result = i;
    }
    return result;
}

void paint_box(const Ui& ui, const Response& box, std::string_view current, const Palette& palette) {
    constexpr float RADIUS = 9;
    const Painter& painter = ui.painter();
    painter.rect(box.rect, RADIUS, box.hovered ? hover_tint(palette.CONTROL_FILL, ui.dark()) : palette.CONTROL_FILL,
                 palette.control_border());
    // The text starts 11 points in and ends at least 33 before the right edge. The arrow spans
    // 20.5 to 11.5 points from that edge, so a long label is cut before it.
    painter.text(box.rect.at(LEFT_CENTER) + Vec2{11, 0}, LEFT_CENTER,
                 layout_ellipsized(painter, {current, pick_font(14, 400), palette.TEXT_COLOR}, box.rect.width() - 44));
    const Vec2 tip = box.rect.at(RIGHT_CENTER) + Vec2{-16, 2.5f};
    painter.polyline({tip + Vec2{-4.5f, -4.5f}, tip, tip + Vec2{4.5f, -4.5f}}, {1.6f, palette.TEXT_COLOR});
    paint_focus_outline(painter, box, RADIUS);
}

float widest_label(const Painter& painter, std::span<const std::string_view> options) {
    float widest = 0;
    for (const std::string_view option : options)
        widest = std::max(widest, painter.measure(option, pick_font(14, 500)).x);
    return widest;
}

} // namespace

std::optional<std::size_t> add_select(Ui& ui, std::string_view name, Rect rect, std::string_view current,
                                      std::span<const std::string_view> options) {
    const Palette& palette = palette_for(ui.dark());
    const Id list = Id("select").with(name);
    const Response box = ui.interact(list.with("box"), rect);
    paint_box(ui, box, current, palette);
    if (box.clicked)
        ui.open_popup(list);
    if (!ui.is_popup_open(list))
        return std::nullopt;

    const Frame frame = list_frame(palette, 10);
    // The frame adds its inset on both sides, so that much comes off the box's width: with a box
    // of 200 and an inset of 11, the content is at least 178 wide.
    const float width = std::max(widest_label(ui.painter(), options) + 24, rect.width() - 2 * frame.inset());
    std::optional<std::size_t> picked;
    ui.popup({.id = list, .owner = rect, .content_width = width, .frame = frame},
             [&](Ui& rows) { picked = select_popup(rows, {list, options, current, palette}); });
    return picked;
}

} // namespace stillreel
