/*
 * Builds and shows the popup menu that belongs to the video picture. The rows are made afresh from
 * the conductor's view as groups of items, each with a ready action, so labels, enabled states and
 * the set of rows follow the current state. The drawing code then walks the groups, parts them
 * with separators and hands back the action of the clicked row. Nothing here carries an action
 * out; that is left to the caller.
 */
#include "app/main_window/context_menu.h"

#include "app/design/fonts.h"
#include "app/design/menu_style.h"
#include "app/product/product.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr Id MENU("context-menu");

struct Item {
    /// Stays the same while the label changes and other rows come and go, so that a press or the focus keeps its row.
    std::string_view name;
    // A copy, so that a label put together on the fly may end with the call that adds it.
    std::string label;
    // Only shown, as nothing in the menu listens for the key. It is a view, so the text behind it
    // has to outlive the row.
    std::string_view shortcut;
    UiAction action;
    bool enabled = true;
};

/// The items between two separators.
struct Group {
    std::vector<Item> items;

    void add(std::string_view name, std::string_view label, std::string_view shortcut, UiAction action,
             bool enabled = true) {
        // Fills the item by position, so the order here must match the order of the fields in
        // Item.
        items.emplace_back(name, std::string(label), shortcut, std::move(action), enabled);
    }
};

Group playback_group(const ConductorView& view, const DeckView& deck) {
    Group group;
    group.add("play", translate(deck.playing ? "Pause" : "Play"), translate("Space"), command::TogglePlay{});
    group.add("start", translate("Back to Start"), "", command::Seek{0});
    // The 5 s in this label and the next is fixed text and does not follow SHORT_SEEK.
    group.add("back", translate("Back 5 s"), "←", command::SeekBy{-SHORT_SEEK});
    group.add("forward", translate("Forward 5 s"), "→", command::SeekBy{SHORT_SEEK});
    // Sends the state to reach, not a toggle: while the sound is muted, the row carries
    // SetMuted{false}.
    group.add("mute", translate(view.muted ? "Unmute" : "Mute"), "M", command::SetMuted{!view.muted});
    // Disabled during an insert, when toggle_end_at refuses to open the draft too.
    group.add("end-at", translate("End at…"), "E", ToggleEndAt{}, !view.insert_active);
    if (view.end_at)
        group.add("clear-end", translate("Clear End Time"), "", command::ClearEndAt{}, !view.insert_active);
    return group;
}

Group window_group(const ConductorView& view, bool fullscreen) {
    Group group;
    group.add("full-screen", translate(fullscreen ? "Exit Full Screen" : "Full Screen"), fullscreen ? "Esc" : "F",
              SetFullScreen{!fullscreen});
    group.add("actual-size", translate("Actual Size"), "", ActualSize{}, !fullscreen && !view.insert_active);
    if (view.insert_active)
        group.add("skip", translate("Skip Insert"), "", command::SkipInsert{});
    return group;
}

// Serves with and without a video. With no deck shown, Open File is its only row.
Group file_group(const ConductorView& view) {
    Group group;
    group.add("open", translate("Open File…"), "Ctrl+O", MenuCommand::Open);
    // Straight to the conductor: unlike its shortcut, this row never quits.
    if (view.shown_deck())
        group.add("close", translate("Close Video"), "Ctrl+W", command::CloseVideo{}, !view.insert_active);
    return group;
}

Group application_group() {
    Group group;
    group.add("settings", translate("Settings…"), "Ctrl+,", MenuCommand::Settings);
    // The name goes in after translation, so a translation may put it anywhere in the text.
    group.add("about", fill_percent(translate("About %@"), PRODUCT_NAME), "", MenuCommand::About);
    group.add("quit", translate("Quit Stillreel|context"), "Alt+F4", MenuCommand::Quit);
    return group;
}

// Each group has at least one row that is there in every state, so two separators never meet.
std::vector<Group> menu_groups(const ConductorView& view, bool fullscreen) {
    if (const DeckView* deck = view.shown_deck())
        return {playback_group(view, *deck), window_group(view, fullscreen), file_group(view), application_group()};
    return {file_group(view), application_group()};
}

/// Whether it was clicked.
bool add_item(Ui& ui, const Item& item) {
    constexpr float RADIUS = 7;
    const Palette& palette = DARK_PALETTE;
    const Id id = MENU.with(item.name);
    // A disabled row only takes up its room. It gets a bare Response with an id and a rect, so it
    // reports no click.
    const Response row =
        item.enabled ? add_list_row(ui, id, palette.ACCENT_SOFT, RADIUS) : Response{id, ui.allocate(LIST_ROW_HEIGHT)};
    const Rect content = row.rect.grown(-LIST_ROW_PADDING, 0);
    ui.painter().text(content.at(LEFT_CENTER), LEFT_CENTER, item.label, pick_font(14, 400),
                      item.enabled ? palette.TEXT_COLOR : palette.TOGGLE_OFF);
    ui.painter().text(content.at(RIGHT_CENTER), RIGHT_CENTER, item.shortcut, pick_font(13, 400), palette.MUTED_TEXT);
    return row.clicked;
}

std::optional<UiAction> add_groups(Ui& ui, const std::vector<Group>& groups) {
    std::optional<UiAction> picked;
    for (const Group& group : groups) {
        // Compares addresses, which works only while the loop goes by reference. A copy would
        // never be the front one, and a separator would stand above the first group.
        if (&group != &groups.front())
            add_menu_separator(ui, DARK_PALETTE.DIVIDER);
        for (const Item& item : group.items)
            if (add_item(ui, item))
                picked = item.action;
    }
    return picked;
}

} // namespace

std::optional<UiAction> video_context_menu(Ui& ui, const Response& picture, const ConductorView& view,
                                           bool fullscreen) {
    constexpr float WIDTH = 260, RADIUS = 12;
    // The menu key is consumed only if the picture was not clicked, since `||` stops at the first
    // true side.
    if (picture.secondary_clicked || ui.consume_key(Key::Menu))
        ui.open_popup(MENU);
    const Frame frame = list_frame(DARK_PALETTE, RADIUS);
    std::optional<UiAction> picked;
    // The frame comes on top of the content width, so its inset is taken off for both sides to
    // make the menu 260 wide in all.
    ui.darkened().popup({.id = MENU, .content_width = WIDTH - 2 * frame.inset(), .frame = frame},
                        [&](Ui& rows) { picked = add_groups(rows, menu_groups(view, fullscreen)); });
    return picked;
}

} // namespace stillreel
