/*
 * Draws the File button in the top strip, the menu that belongs to it and the submenu of recent
 * files. In each pass `menu_bar` draws the button, opens the popup on a click and, while the popup
 * is open, has a `FileMenu` lay out the rows and collect a pick. Which popups are open and which
 * rows were hovered is kept in the `Ui` under ids, so a `FileMenu` holds nothing that must outlast
 * its pass. A pick closes all popups and goes back to the caller.
 */
#include "app/main_window/file_menu.h"

#include "app/design/menu_style.h"
#include "app/main_window/chrome.h"
#include "core/paths.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <cmath>

namespace stillreel {

using namespace gui;

namespace {

using Paths = std::span<const std::filesystem::path>;

constexpr Id FILE_MENU("file-menu"), RECENT_MENU("recent-menu");
constexpr Font MENU_FONT{13};
constexpr float ROW_HEIGHT = 22;
/// Between a row's edges and its texts.
constexpr float ROW_PADDING = 2;

struct CommandRow {
    // Untranslated, as it also makes the row's id, which thus stays the same in every language.
    const char* label;
    std::string_view shortcut;
    MenuCommand command;
};

constexpr CommandRow OPEN{translatable("Open…"), "Ctrl+O", MenuCommand::Open};
constexpr CommandRow CLOSE_VIDEO{translatable("Close Video"), "Ctrl+W", MenuCommand::CloseVideo};
constexpr CommandRow EXIT{translatable("Exit"), "Alt+F4", MenuCommand::Exit};

/// The width of a row that holds `text`, rounded up so that it is never cut.
float row_width(const Painter& painter, std::string_view text) {
    // A text 40.2 wide gives 41 + 2 × 2 + 1 = 46.
    return std::ceil(painter.measure(text, MENU_FONT).x) + 2 * ROW_PADDING + 1;
}

Response add_row(Ui& ui, Id id, std::string_view label, bool submenu_open = false) {
    const Response row = ui.interact(id, ui.allocate(ROW_HEIGHT));
    const bool pointed_at = row.hovered || row.has_focus;
    // A row whose submenu is open stays lit after the pointer has left it, though with the weakest
    // of the three fills.
    const bool lit = pointed_at || submenu_open;
    if (lit)
        ui.painter().rect(row.rect, MENU_STYLE.lit_row_radius,
                          row.held     ? MENU_STYLE.pressed_fill
                          : pointed_at ? MENU_STYLE.hovered_fill
                                       : MENU_STYLE.open_fill);
    paint_row_text(ui.painter(), row.rect, ROW_PADDING,
                   {label, MENU_FONT, lit ? MENU_STYLE.lit_text : MENU_STYLE.text});
    return row;
}

std::string recent_label(Paths recent, std::size_t index) {
    // Counts from 1. The rows and the width of the popup both use this text, so what is measured
    // is what is shown.
    return std::format("{} {}", index + 1, display_name(recent[index]));
}

std::optional<UiAction> recent_submenu(Ui& ui, Paths recent) {
    std::optional<UiAction> pick;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        // The id goes by the place in the list, so after a reorder the focus stays with the place
        // and not with the file.
        const Response row = add_row(ui, RECENT_MENU.with(i), recent_label(recent, i));
        show_tooltip(ui, row, path_text(recent[i]));
        if (row.clicked)
            pick = OpenRecent{recent[i]};
    }
    add_menu_separator(ui, MENU_STYLE.separator);
    if (add_row(ui, RECENT_MENU.with("clear"), translate("Clear List")).clicked)
        pick = ClearRecent{};
    return pick;
}

/// As wide as its longest row. In a narrow window it lies over the File menu, but never over all of it.
Popup recent_popup(const Ui& ui, Rect row, Paths recent) {
    constexpr float LEFT_UNCOVERED = 90;
    const Frame& frame = MENU_STYLE.frame;
    float width = row_width(ui.painter(), translate("Clear List"));
    for (std::size_t i = 0; i < recent.size(); ++i)
        width = std::max(width, row_width(ui.painter(), recent_label(recent, i)));
    // What lies to the right of the row's left edge, less the part to keep in sight and the frame
    // on both sides. With the row at 10, a screen 400 wide and an inset of 5, that is 400 − 10 −
    // 90 − 10 = 290.
    const float room = ui.screen_rect().right - row.left - LEFT_UNCOVERED - 2 * frame.inset();
    return {.id = RECENT_MENU,
            .owner = row.grown(frame.margin, frame.inset()),
            .side = Popup::Side::Right,
            .content_width = std::min(width, room),
            .frame = frame};
}

void paint_submenu_arrow(const Painter& painter, Rect row) {
    constexpr Vec2 SIZE{5, 8};
    const Rect box = row.grown(-2 * ROW_PADDING, 0).align(RIGHT_CENTER, SIZE);
    painter.polygon({box.at(LEFT_TOP), box.at(RIGHT_CENTER), box.at(LEFT_BOTTOM)}, MENU_STYLE.text);
}

/// One pass of the File menu's rows.
class FileMenu {
public:
    FileMenu(Ui& ui, Paths recent) : ui_(ui), recent_(recent) {}

    std::optional<UiAction> show() {
        add_command(OPEN);
        add_recent();
        add_command(CLOSE_VIDEO);
        add_menu_separator(ui_, MENU_STYLE.separator);
        add_command(EXIT);
        // Waits until all rows are laid out, since the pick may come from any of them or from the
        // submenu.
        if (pick_)
            ui_.close_all_popups();
        return pick_;
    }

private:
    /// A pointer that only rests on a row must not undo what the keyboard does.
    bool pointer_entered(const Response& row) {
        // Swaps the hover state into the memory and compares it with that of the last pass, so
        // this is true only when the pointer comes onto the row. Call it once a pass for each row:
        // a second call would already find the new state.
        return !std::exchange(ui_.memory<bool>(row.id.with("hovered")), row.hovered) && row.hovered;
    }

    void add_command(const CommandRow& entry) {
        const Response row = add_row(ui_, FILE_MENU.with(entry.label), translate(entry.label));
        ui_.painter().text(row.rect.grown(-ROW_PADDING, 0).at(RIGHT_CENTER), RIGHT_CENTER, entry.shortcut, MENU_FONT,
                           MENU_STYLE.weak_text);
        // Entering a command row closes the submenu that the Recent row may have opened.
        if (pointer_entered(row))
            ui_.close_own_popup();
        if (row.clicked)
            pick_ = entry.command;
    }

    void add_recent() {
        const Id id = FILE_MENU.with("recent");
        // An empty list gets a disabled row and no popup, so the submenu never has to deal with
        // one.
        if (recent_.empty()) {
            Ui faded = ui_.child(ui_.allocate(ROW_HEIGHT)).disabled();
            add_row(faded, id, translate("Recent"));
            return;
        }
        // Read before the row is drawn, which needs it for its fill, and before anything below
        // opens or closes the submenu.
        const bool open = ui_.is_popup_open(RECENT_MENU);
        const Response row = add_row(ui_, id, translate("Recent"), open);
        paint_submenu_arrow(ui_.painter(), row.rect);
        // `pointer_entered` has to stay first: it must run in each pass to keep its memory
        // current, and `||` would skip it after a true side. The Right key is consumed only when
        // this row has the focus.
        const bool wanted =
            pointer_entered(row) || row.held || row.clicked || (row.has_focus && ui_.consume_key(Key::Right));
        if (wanted && !open)
            ui_.open_popup(RECENT_MENU);
        else if (open && ui_.consume_key(Key::Left))
            ui_.close_own_popup();
        ui_.popup(recent_popup(ui_, row.rect, recent_), [&](Ui& rows) {
            // Stores only an actual pick, so an empty result cannot wipe out one from a row above.
            if (auto pick = recent_submenu(rows, recent_))
                pick_ = std::move(pick);
        });
    }

    Ui& ui_;
    Paths recent_;
    std::optional<UiAction> pick_;
};

float file_menu_width(const Painter& painter) {
    constexpr float SHORTCUT_GAP = 24;
    float width = 0;
    // Adds label and shortcut row by row and keeps the widest sum. The Recent row is not measured,
    // so its text and arrow have to fit into what these three need.
    for (const CommandRow& entry : {OPEN, CLOSE_VIDEO, EXIT})
        width = std::max(width, row_width(painter, translate(entry.label)) + row_width(painter, entry.shortcut));
    return width + SHORTCUT_GAP;
}

Response add_file_button(Ui& ui, Rect area, float alpha) {
    constexpr Vec2 MARGIN{4, 3};
    constexpr float PADDING = 10, RADIUS = 4;
    constexpr Color LIT_FILL = Color::white(30), PRESSED_FILL = Color::white(45);
    const Painter painter = ui.painter().faded(alpha);
    const Text label = painter.layout({translate("File"), MENU_FONT, TOP_STRIP_TEXT});
    // The height follows the strip, with 3 left free above and below.
    const Vec2 size{label.size.x + 2 * PADDING, TOP_STRIP_HEIGHT - 2 * MARGIN.y};
    const Response button =
        ui.interact(FILE_MENU.with("button"), Rect::anchored(area.at(LEFT_TOP) + MARGIN, LEFT_TOP, size));
    // Stays lit while the menu is open, even when the pointer has moved down into it.
    if (button.hovered || button.held || button.has_focus || ui.is_popup_open(FILE_MENU))
        painter.rect(button.rect, RADIUS, button.held ? PRESSED_FILL : LIT_FILL);
    painter.text(button.rect.center(), CENTER, label);
    return button;
}

} // namespace

MenuBarResult menu_bar(Ui& ui, Rect area, float alpha, Paths recent) {
    // Comes first because the button's rect places the menu. The alpha goes to the button alone
    // and is not passed on to the menu.
    const Response button = add_file_button(ui, area, alpha);
    if (button.clicked)
        ui.open_popup(FILE_MENU);
    MenuBarResult result;
    // Leaves before anything of the menu is measured, with the result at its defaults.
    if (!ui.is_popup_open(FILE_MENU))
        return result;
    const Popup menu{.id = FILE_MENU,
                     .owner = button.rect,
                     .content_width = file_menu_width(ui.painter()),
                     .frame = MENU_STYLE.frame};
    result.menu_shown = ui.darkened().popup(menu, [&](Ui& rows) { result.pick = FileMenu(rows, recent).show(); });
    return result;
}

} // namespace stillreel
