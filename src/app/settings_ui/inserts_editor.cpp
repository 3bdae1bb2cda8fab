/*
 * Draws a row of controls for each insert and writes what the user picks straight into the span.
 * Each row is first cut into rectangles, then its controls are drawn from left to right. The
 * thumbnail is looked up after the source control, so it follows a choice made in the same frame.
 * `window.clips` must be set before a call with inserts, since the built-in clip and the
 * thumbnails live there.
 */
#include "app/settings_ui/inserts_editor.h"

#include "app/design/fonts.h"
#include "app/design/select.h"
#include "app/design/time_input.h"
#include "app/design/widgets.h"
#include "app/settings_ui/card.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <format>

namespace stillreel {

using namespace gui;

namespace {

// Leaves 8 above and 8 below a thumbnail, which is 90 high.
constexpr float ROW_HEIGHT = 106;

struct RowLayout {
    Rect toggle;
    Rect time;
    Rect source;
    Rect thumbnail;
    Rect remove;
};

/// The source takes the room that the others leave.
RowLayout lay_out_row(Rect row) {
    constexpr float GAP = 14, TIME_WIDTH = 104, DELETE_WIDTH = 92, NARROWEST_SOURCE = 80;
    Vec2 next = row.at(LEFT_CENTER);
    const auto place = [&](Vec2 size) {
        const Rect rect = Rect::anchored(next, LEFT_CENTER, size);
        next.x = rect.right + GAP;
        return rect;
    };
    // In a row from 0 to 700 the source ends at 700 - 92 - 160 - 28 = 420, the thumbnail takes 434
    // to 594 and the button 608 to 700. When the source is held at its narrowest, the last two
    // move right, past the row's edge if need be.
    const float source_right = row.right - DELETE_WIDTH - THUMBNAIL_SIZE.x - 2 * GAP;
    // Braces evaluate their initializers in order, and each `place` starts where the one before it
    // ended, so the fields must keep this order.
    return {
        .toggle = place(TOGGLE_SIZE),
        .time = place({TIME_WIDTH, CONTROL_HEIGHT}),
        .source = place({std::max(source_right - next.x, NARROWEST_SOURCE), CONTROL_HEIGHT}),
        .thumbnail = place(THUMBNAIL_SIZE),
        .remove = place({DELETE_WIDTH, CONTROL_HEIGHT}),
    };
}

bool source_select(Ui& ui, std::size_t index, Rect rect, Insert& insert, const SettingsWindow& window) {
    constexpr std::size_t BUILTIN = 0, OWN_FILE = 1;
    const std::string_view entries[] = {translate("Built-in clip"), translate("Own file…")};
    const std::string file_name = path_text(insert.path.filename());
    const std::string_view shown = insert.builtin      ? entries[BUILTIN]
                                   : file_name.empty() ? entries[OWN_FILE]
                                                       : file_name;

    const std::optional<std::size_t> picked = add_select(ui, std::format("source-{}", index), rect, shown, entries);
    if (!picked)
        return false;
    // Picking this entry opens the dialog even when a file is set already. Cancelling returns
    // before anything is written, so the insert keeps its source.
    if (picked == OWN_FILE) {
        const SettingsWindow::ClipPath file = window.pick_video_file(translate("Video for the Insert"));
        if (!file)
            return false;
        insert.path = *file;
    }
    insert.builtin = picked == BUILTIN;
    return true;
}

const ThumbState& thumbnail_of(const Insert& insert, SettingsWindow& window, const Context& context) {
    SettingsWindow::ClipPath clip;
    if (insert.builtin)
        clip = window.clips->builtin_clip;
    else if (!insert.path.empty())
        clip = insert.path;
    return window.clips->thumbnails.state_of(clip, window.thumb_reader, context);
}

} // namespace

InsertsEdit inserts_editor(Ui& ui, std::span<Insert> inserts, SettingsWindow& window) {
    if (inserts.empty()) {
        const Rect row = Card(ui, 1).next_row();
        ui.painter().text(row.at(LEFT_CENTER), LEFT_CENTER, translate("No inserts"), pick_font(14, 400),
                          palette_for(ui.dark()).MUTED_TEXT);
        return {};
    }

    window.clips->thumbnails.take_replies(ui.context());
    Card card(ui, inserts.size(), ROW_HEIGHT);
    InsertsEdit edit;
    for (std::size_t i = 0; i < inserts.size(); ++i) {
        Insert& insert = inserts[i];
        const RowLayout row = lay_out_row(card.next_row());
        // `|=` draws every control, where `||` would skip the rest of the row after the first
        // change.
        edit.changed |= add_toggle(ui, Id("insert-enabled").with(i), row.toggle, insert.enabled).changed;
        edit.changed |= add_time_field(ui, Id("insert-time").with(i), row.time, insert.time).changed;
        edit.changed |= source_select(ui, i, row.source, insert, window);
        paint_thumbnail(ui, row.thumbnail, thumbnail_of(insert, window, ui.context()));
        if (add_button(ui, Id("insert-delete").with(i), row.remove, translate("Delete"), ButtonStyle::Danger).clicked)
            edit.row_to_delete = i;
    }
    return edit;
}

} // namespace stillreel
