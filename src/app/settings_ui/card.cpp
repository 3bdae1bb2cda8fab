/*
 * Paints one bordered box for a known number of equal rows, then hands the rows out from a child
 * `Ui` that covers the box's inside.
 */
#include "app/settings_ui/card.h"

#include "app/design/palette.h"

namespace stillreel {

using namespace gui;

namespace {

/// Gives the room for the rows.
Rect add_box(Ui& ui, float content_height) {
    constexpr float RADIUS = 14, SIDE_MARGIN = 16;
    const Palette& palette = palette_for(ui.dark());
    const Stroke border = palette.control_border();
    // The border lies inside the box, so its width is added at the top and the bottom to leave the
    // rows their full height.
    const Rect box = ui.allocate(content_height + 2 * border.width);
    ui.painter().rect(box, RADIUS, palette.CONTROL_FILL, border);
    return box.grown(-border.width - SIDE_MARGIN, -border.width);
}

} // namespace

Card::Card(Ui& ui, std::size_t row_count, float row_height)
    : rows_(ui.child(add_box(ui, static_cast<float>(row_count) * row_height))), row_height_(row_height) {}

Rect Card::next_row() {
    // Nothing is used before the first row, so n rows get n - 1 lines.
    const bool first = rows_.used_height() == 0;
    const Rect row = rows_.allocate(row_height_);
    if (!first)
        rows_.painter().line(row.at(LEFT_TOP), row.at(RIGHT_TOP), {1, palette_for(rows_.dark()).DIVIDER});
    return row;
}

} // namespace stillreel
