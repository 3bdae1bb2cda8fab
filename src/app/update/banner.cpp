/*
 * Draws the update banner from a BannerContent and reports a click on one of its buttons. The
 * parts are laid out from top to bottom in one area: title, text, the notes and the progress if
 * there are any, and the row of buttons. Nothing is remembered between passes. The clicked action
 * travels from add_buttons through the response to the caller, who has to act on it.
 */
#include "app/update/banner.h"

#include "app/design/fonts.h"
#include "app/design/widgets.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"

#include <ranges>
#include <utility>

namespace stillreel {

using namespace gui;

namespace {

constexpr Id BANNER("update-banner");
constexpr float CONTENT_WIDTH = 340;
constexpr float FRAME_RADIUS = 14, FRAME_MARGIN = 16;
/// From the window's edges. The top one leaves the window buttons free.
constexpr float TOP_DISTANCE = 40, EDGE_DISTANCE = 16;
constexpr float SPACE_ABOVE_BUTTONS = 14;

void release_notes(Ui& ui, const Palette& palette, std::span<const NoteGroup> groups) {
    for (const NoteGroup& group : groups) {
        // Compares addresses, which works because `group` refers into the span itself. The gap
        // goes between groups and not above the first.
        if (&group != &groups.front())
            ui.add_space(8);
        ui.add_label(translate_fill("Version {}", group.version), pick_font(13, 600), palette.TEXT_COLOR);
        for (const std::string& line : group.lines) {
            ui.add_space(4);
            ui.add_label("•  " + line, pick_font(13, 400), palette.TEXT_COLOR);
        }
    }
}

/// They end above `bottom`.
void add_notes(Ui& ui, const Palette& palette, std::span<const NoteGroup> groups, float bottom) {
    constexpr float MOST_HEIGHT = 240, SCROLL_BAR_GUTTER = 10;
    const float top = ui.allocate(8).bottom;
    // The lower limit matters in a low window, where `bottom` can lie above `top`: 120 - 150 gives
    // 0 instead of a negative height. With 500 - 150 = 350 the area stops at 240, and the rest is
    // reached by scrolling.
    ui.scroll_area(Id("update-notes"), std::clamp(bottom - top, 0.0f, MOST_HEIGHT), SCROLL_BAR_GUTTER,
                   [&](Ui& notes) { release_notes(notes, palette, groups); });
}

std::string megabytes(std::uint64_t bytes) {
    // 1048576 bytes, so 5767168 bytes are shown as 5.5.
    constexpr double MEGABYTE = 1 << 20;
    return format_decimal(bytes / MEGABYTE, 1, current_language_code());
}

void add_progress(Ui& ui, const Palette& palette, DownloadProgress progress) {
    constexpr float BAR_HEIGHT = 6;
    // An unknown total of 0 gives an empty bar instead of a division by zero. With 3 of 12 bytes
    // the share is 0.25, which fills 85 of a track 340 wide. The share stays within 1 because
    // `received` never exceeds `total`.
    const float share = progress.total == 0 ? 0 : static_cast<float>(progress.received) / progress.total;
    ui.add_space(12);
    const Rect track = ui.allocate(BAR_HEIGHT);
    ui.painter().rect(track, BAR_HEIGHT / 2, palette.DIVIDER);
    ui.painter().rect(track.align(LEFT_TOP, {share * track.width(), BAR_HEIGHT}), BAR_HEIGHT / 2, palette.ACCENT);
    ui.add_space(6);
    ui.add_label(translate_fill("{} of {} MB", megabytes(progress.received), megabytes(progress.total)),
                 pick_font(12, 400), palette.MUTED_TEXT);
}

// An estimate from the number of characters, without measuring the font. A label of 11 characters
// gets 36 + 11 * 8 = 124, while one of 5 comes to 76 and is raised to 96.
float button_width(std::string_view label) {
    constexpr float PER_CHARACTER = 8, PADDING = 36, NARROWEST = 96;
    float width = PADDING;
    for (; !label.empty(); take_character(label))
        width += PER_CHARACTER;
    return std::max(width, NARROWEST);
}

std::optional<BannerAction> add_buttons(Ui& ui, std::span<const BannerButton> buttons) {
    constexpr float GAP = 8;
    Rect free = ui.allocate(CONTROL_HEIGHT);
    std::optional<BannerAction> clicked;
    // Placed from the right edge inwards, hence the reversed order: the last button ends at the
    // edge, and `free` then shrinks by its width and the gap. For Later and Download, Download
    // takes the rightmost 100 and Later ends 8 to the left of it.
    for (const BannerButton& button : buttons | std::views::reverse) {
        const Rect rect = free.align(RIGHT_TOP, {button_width(button.label), CONTROL_HEIGHT});
        // Named by its action: a press on Cancel must not end as a click on the Restart Now that took its place.
        const Id id = BANNER.with(std::to_underlying(button.action));
        if (add_button(ui, id, rect, button.label, button.primary ? ButtonStyle::Primary : ButtonStyle::Normal).clicked)
            clicked = button.action;
        free.right = rect.left - GAP;
    }
    return clicked;
}

} // namespace

BannerResponse show_update_banner(Ui& ui, const BannerContent& content) {
    const Palette& palette = palette_for(ui.dark());
    const Rect screen = ui.screen_rect();
    const Frame frame{palette.CONTROL_FILL, palette.control_border(), FRAME_RADIUS, FRAME_MARGIN};
    const Area area{BANNER, screen.at(RIGHT_TOP) + Vec2{-EDGE_DISTANCE, TOP_DISTANCE}, RIGHT_TOP, CONTENT_WIDTH, frame};
    // Counted up from the window's bottom edge: the margin, the frame, the row of buttons and the
    // space above it must all fit below the notes. A change to the layout under the notes has to
    // be repeated here.
    const float notes_bottom = screen.bottom - EDGE_DISTANCE - frame.inset() - CONTROL_HEIGHT - SPACE_ABOVE_BUTTONS;

    BannerResponse response;
    response.rect = ui.area(area, [&](Ui& body) {
        body.add_label(content.title, pick_font(14, 600), palette.TEXT_COLOR);
        body.add_space(4);
        body.add_label(content.text, pick_font(13, 400), palette.MUTED_TEXT);
        if (!content.notes.empty())
            add_notes(body, palette, content.notes, notes_bottom);
        if (content.progress)
            add_progress(body, palette, *content.progress);
        body.add_space(SPACE_ABOVE_BUTTONS);
        response.action = add_buttons(body, content.buttons);
    });
    return response;
}

} // namespace stillreel
