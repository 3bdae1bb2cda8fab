/*
 * Paints the start screen and reads its clicks in the same pass. The backdrop goes first because
 * the rest lies over it; then come the legend, the open button, the recent files, the settings
 * button and the brand. Each part places itself from an anchor of the area, and those that can be
 * clicked report it to the entry function, which keeps a single action. The legend and the recent
 * files drop out when the area is too small for them.
 */
#include "app/main_window/start_screen.h"

#include "app/design/fonts.h"
#include "app/design/icons.h"
#include "app/design/menu_style.h"
#include "app/design/widgets.h"
#include "app/main_window/start_backdrop.h"
#include "app/product/product.h"
#include "core/paths.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;

namespace {

using Paths = std::span<const std::filesystem::path>;

constexpr Color SOFT_TEXT = Color::hex(0xB4B7BD);
/// Between the right edge and what stands in its corners.
constexpr float RIGHT_MARGIN = 16;

bool holds(Rect area, Vec2 size) {
    return area.width() >= size.x && area.height() >= size.y;
}

// The cap grows to the right with its text, to the text's width plus 16, so caps stacked in a
// column share their left edge.
void paint_key_cap(const Painter& painter, Vec2 left_center, std::string_view keys) {
    constexpr float HEIGHT = 22, PADDING = 8, RADIUS = 6;
    const Text text = painter.layout({keys, mono_font(12), DARK_PALETTE.TEXT_COLOR});
    const Rect cap = Rect::anchored(left_center, LEFT_CENTER, {text.size.x + 2 * PADDING, HEIGHT});
    painter.rect(cap, RADIUS, Color::black(70), DARK_PALETTE.control_border());
    painter.text(cap.center(), CENTER, text);
}

void paint_legend(const Painter& painter, Rect area) {
    // Offsets from the middle of the left edge. The tenth row lies at -113 + 9 * 28 = 139 and its
    // cap ends at 150, which balances the heading's top at -153.
    constexpr Vec2 SMALLEST_AREA{940, 380}, HEADING{24, -153}, FIRST_ROW{24, -113}, CAP_TO_ACTION{108, 0};
    constexpr float ROW_STEP = 28;
    if (!holds(area, SMALLEST_AREA))
        return;
    // Written by hand, apart from the code that reads the keys: a changed shortcut or seek length
    // has to be changed here too.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {translate("Space"), translate("Pause / Play")},
        {"← →", translate("Seek 5 s")},
        {"Shift ← →", translate("Seek 30 s")},
        {"↑ ↓", translate("Volume")},
        {"M", translate("Mute|legend")},
        {"F", translate("Full Screen")},
        {"Esc", translate("Exit Full Screen")},
        {"Ctrl+O", translate("Open File")},
        {"Ctrl+W", translate("Close Video")},
        {"Ctrl+,", translate("Settings")},
    };
    const Vec2 origin = area.at(LEFT_CENTER);
    painter.text(origin + HEADING, LEFT_TOP, translate("Keyboard Shortcuts"), pick_font(13, 600), SOFT_TEXT);
    Vec2 point = origin + FIRST_ROW;
    for (const auto& [keys, action] : rows) {
        paint_key_cap(painter, point, keys);
        // Measured from the cap's left edge, so the actions line up however wide the caps are.
        painter.text(point + CAP_TO_ACTION, LEFT_CENTER, action, pick_font(13, 400), SOFT_TEXT);
        point.y += ROW_STEP;
    }
}

/// Under the button, with which it shares the `x` of `anchor`.
void paint_shortcut_caption(const Painter& painter, Rect button, Anchor anchor, std::string_view keys) {
    constexpr float GAP = 8;
    // The anchor serves twice: it picks the `x` on the button and the point of the text that lands
    // there. CENTER_TOP centres the caption, RIGHT_TOP ends it at the button's right edge.
    painter.text({button.at(anchor).x, button.bottom + GAP}, anchor, translate_fill("or {}", keys), pick_font(13, 400),
                 SOFT_TEXT);
}

bool add_open_button(Ui& ui, Rect area) {
    constexpr Vec2 SIZE{200, 44}, FROM_CENTER{0, -40};
    // Spans from 62 to 18 above the area's centre, which leaves space for the caption before the
    // recent files start 22 below the centre.
    const Rect rect = area.align(CENTER, SIZE).moved(FROM_CENTER);
    paint_shortcut_caption(ui.painter(), rect, CENTER_TOP, "Ctrl+O");
    return add_start_button(ui, Id("start-open"), DARK_PALETTE, rect, translate("Open File"), nullptr, true).clicked;
}

void settings_row_icon(const Painter& painter, Vec2 center, Color color) {
    paint_gear_icon(painter, center, 18, color);
}

bool add_settings_button(Ui& ui, Rect area) {
    constexpr Vec2 SIZE{172, 36}, FROM_CORNER{-RIGHT_MARGIN, 36};
    const Rect rect = area.align(RIGHT_TOP, SIZE).moved(FROM_CORNER);
    paint_shortcut_caption(ui.painter(), rect, RIGHT_TOP, "Ctrl+,");
    return add_start_button(ui, Id("start-settings"), DARK_PALETTE, rect, translate("Settings"), settings_row_icon,
                            false)
        .clicked;
}

Response add_recent_row(Ui& ui, Rect rect, Id id, std::string_view text, Color color) {
    constexpr float RADIUS = 8, PADDING = 12;
    // The input is read before anything is painted, because the hover fill has to lie under the
    // text.
    const Response row = ui.interact(id, rect);
    if (row.hovered)
        ui.painter().rect(rect, RADIUS, Color::white(22));
    paint_row_text(ui.painter(), rect, PADDING, {text, pick_font(14, 500), color});
    paint_focus_outline(ui.painter(), row, RADIUS);
    return row;
}

std::optional<UiAction> older_recent_popup(Ui& ui, Paths older) {
    std::optional<UiAction> pick;
    // Goes through all the rows even after a click, since the same loop paints them.
    for (std::size_t i = 0; i < older.size(); ++i) {
        const Response row = add_list_row(ui, Id("recent-older").with(i), DARK_PALETTE.ACCENT_SOFT);
        paint_row_text(ui.painter(), row.rect, LIST_ROW_PADDING,
                       {display_name(older[i]), pick_font(14, 400), DARK_PALETTE.TEXT_COLOR});
        show_tooltip(ui, row, path_text(older[i]));
        if (row.clicked)
            pick = OpenRecent{older[i]};
    }
    return pick;
}

std::optional<UiAction> add_previous_row(Ui& ui, Rect rect, Paths older) {
    constexpr Id POPUP("recent-older");
    constexpr float POPUP_WIDTH = 292, POPUP_RADIUS = 10, CHEVRON_ARM = 4.5f;
    // A click here only opens the popup. The action comes from a click on one of the popup's rows,
    // so the popup call below is made whether or not this row was clicked.
    if (add_recent_row(ui, rect, Id("recent-more"), translate("Previous"), SOFT_TEXT).clicked)
        ui.open_popup(POPUP);
    // The tip stands 13.5 from the right edge and both arms run back to the left, so the chevron
    // points to where the popup opens.
    const Vec2 tip = rect.at(RIGHT_CENTER) - Vec2{13.5f, 0};
    ui.painter().polyline({tip - Vec2{CHEVRON_ARM, CHEVRON_ARM}, tip, tip + Vec2{-CHEVRON_ARM, CHEVRON_ARM}},
                          {1.6f, SOFT_TEXT});

    const Frame frame = list_frame(DARK_PALETTE, POPUP_RADIUS);
    std::optional<UiAction> pick;
    // The frame's inset is taken off both sides so that the popup comes to 292 with its frame.
    // `pick` is filled through a reference to this function's local, so the callback has to run
    // before the return.
    ui.darkened().popup({POPUP, rect, Popup::Side::Right, POPUP_WIDTH - 2 * frame.inset(), frame},
                        [&](Ui& rows) { pick = older_recent_popup(rows, older); });
    return pick;
}

std::optional<UiAction> add_recent_files(Ui& ui, Rect area, Paths recent) {
    // Rows are 32 high and 34 apart. Three files and the "Previous" row end at 22 + 3 * 34 + 32 =
    // 156 below the centre, inside the 210 that the smallest area has there.
    constexpr Vec2 SMALLEST_AREA{420, 420}, ROW_SIZE{280, 32}, FIRST_ROW{0, 22}, ROW_STEP{0, 34};
    constexpr std::size_t MAX_DIRECT = 3, MAX_OLDER = 5;
    if (!holds(area, SMALLEST_AREA))
        return std::nullopt;
    // Ten files give 3 direct and 5 older ones, and the last two are left out. Two files give 2
    // and 0, and then there is no "Previous" row. `direct` is never above the size, so the
    // subtraction cannot wrap.
    const std::size_t direct = std::min(recent.size(), MAX_DIRECT), older = std::min(recent.size() - direct, MAX_OLDER);

    std::optional<UiAction> pick;
    Rect rect = Rect::anchored(area.center() + FIRST_ROW, CENTER_TOP, ROW_SIZE);
    for (std::size_t i = 0; i < direct; ++i, rect = rect.moved(ROW_STEP)) {
        const Response row =
            add_recent_row(ui, rect, Id("recent").with(i), display_name(recent[i]), DARK_PALETTE.TEXT_COLOR);
        show_tooltip(ui, row, path_text(recent[i]));
        if (row.clicked)
            pick = OpenRecent{recent[i]};
    }
    // The loop has already moved `rect` one step past the last direct row, which is where this row
    // belongs.
    const auto older_pick = older > 0 ? add_previous_row(ui, rect, recent.subspan(direct, older)) : std::nullopt;
    return older_pick ? older_pick : pick;
}

/// The version, and beside it the product's name as a link. Whether that was clicked.
bool add_brand(Ui& ui, Rect area, std::string_view link) {
    constexpr Vec2 FROM_CORNER{-RIGHT_MARGIN, -13}, NAME_GAP{8, 0}, UNDERLINE_GAP{0, 1};
    constexpr float REACH = 4, RADIUS = 4;
    const Painter& painter = ui.painter();
    // Laid out from right to left: the version is painted first because its rectangle tells where
    // the name ends.
    const Rect version =
        painter.text(area.at(RIGHT_BOTTOM) + FROM_CORNER, RIGHT_BOTTOM, PRODUCT_VERSION, mono_font(12), SOFT_TEXT);
    const Font font = pick_font(13, 600);
    const Rect name =
        Rect::anchored(version.at(LEFT_CENTER) - NAME_GAP, RIGHT_CENTER, painter.measure(PRODUCT_NAME, font));

    // The clickable area reaches 4 beyond the name, half of the gap of 8, so it does not touch the
    // version.
    const Response brand = ui.interact(Id("brand"), name.grown(REACH));
    const Color color = brand.hovered ? DARK_PALETTE.TEXT_COLOR : SOFT_TEXT;
    if (brand.hovered) {
        ui.set_cursor(Cursor::PointingHand);
        painter.line(name.at(LEFT_BOTTOM) + UNDERLINE_GAP, name.at(RIGHT_BOTTOM) + UNDERLINE_GAP, {1, color});
    }
    painter.text(name.at(LEFT_TOP), LEFT_TOP, PRODUCT_NAME, font, color);
    // Close around the name, because the version stands right beside it.
    if (brand.has_focus)
        painter.outline(brand.rect, RADIUS, {2, DARK_PALETTE.ACCENT});
    show_tooltip(ui, brand, link);
    return brand.clicked;
}

} // namespace

std::optional<UiAction> show_start_screen(Ui& ui, Rect area, Paths recent) {
    paint_start_backdrop(ui.painter(), area);
    paint_legend(ui.painter(), area);

    // Every part is called whatever the earlier ones returned, because the calls also paint. If
    // several report a click in one pass, the last one wins.
    std::optional<UiAction> pick;
    if (add_open_button(ui, area))
        pick = MenuCommand::Open;
    if (auto file = add_recent_files(ui, area, recent))
        pick = std::move(file);
    if (add_settings_button(ui, area))
        pick = MenuCommand::Settings;
    // The string is declared in the condition so that it outlives the view given to the brand and
    // can still be copied into the action.
    if (const std::string link = std::format("{}/uk/", PRODUCT_SITE); add_brand(ui, area, link))
        pick = OpenLink{link};
    return pick;
}

} // namespace stillreel
