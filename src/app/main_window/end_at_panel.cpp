/*
 * Draws and edits the End-at form for one pass. It first works out a preview from the draft, then
 * fits the rows into the height at hand, and only then lays them out from top to bottom. The time
 * field and the mode switch write straight into the draft, while a pressed button comes back as a
 * result for the caller to act on. Fitting and drawing share the same row heights, so a row that
 * is added or resized has to change in both.
 */
#include "app/main_window/end_at_panel.h"

#include "app/design/fonts.h"
#include "app/design/time_input.h"
#include "app/design/widgets.h"
#include "app/main_window/end_at_preview.h"
#include "app/main_window/formats.h"
#include "kit/i18n/translate.h"

#include <cmath>

namespace stillreel {

using namespace gui;

namespace {

constexpr float HEADER_HEIGHT = 18, MODE_HEIGHT = 38, SPEED_LINE_HEIGHT = 18, SPEED_SCALE_HEIGHT = 43;
constexpr Color PREVIEW_TEXT = Color::hex(0xC9CBD1);

/// The rows that vary, and the room between all of them.
struct PanelLayout {
    // Already wrapped to the panel's width, because its height must be known before the gaps can
    // be set.
    Text sentence;
    bool speed_line = false;
    // True only together with `speed_line`.
    bool speed_scale = false;
    float gap = 0;
};

// Takes the fixed rows off the height, keeps the scale only if it fits with the tightest gaps, and
// spreads the rest over the gaps. With 83 to spare and five gaps the scale stays, as it needs 43 +
// 5 × 4 = 63, and the remaining 40 make gaps of 8. With 60 to spare the scale goes and the gaps
// become 12.
PanelLayout layout_panel(const Ui& ui, EndMode mode, const EndAtPreview& preview, float max_height) {
    constexpr float ROOMY_GAP = 14, TIGHT_GAP = 4;
    const Font font = pick_font(13, 400);
    const Span pieces[] = {{preview.warning, font, CLAMP_MARK}, {preview.outcome, font, PREVIEW_TEXT}};
    PanelLayout layout{ui.painter().layout(pieces, ui.rect().width()), mode == EndMode::AdjustSpeed && preview.ahead};

    // One gap stands above each row after the header: time, mode, sentence and buttons, and the
    // speed line where there is one.
    const float gaps = layout.speed_line ? 5 : 4;
    float spare = max_height - HEADER_HEIGHT - MODE_HEIGHT - 2 * CONTROL_HEIGHT - std::ceil(layout.sentence.size.y) -
                  (layout.speed_line ? SPEED_LINE_HEIGHT : 0);
    layout.speed_scale = layout.speed_line && spare >= SPEED_SCALE_HEIGHT + gaps * TIGHT_GAP;
    spare -= layout.speed_scale ? SPEED_SCALE_HEIGHT : 0;
    layout.gap = std::clamp(std::floor(spare / gaps), TIGHT_GAP, ROOMY_GAP);
    return layout;
}

void paint_caption(const Painter& painter, Vec2 point, Anchor anchor, std::string_view text) {
    painter.text(point, anchor, text, pick_font(12.5f, 400), DARK_PALETTE.MUTED_TEXT);
}

void paint_header(const Painter& painter, Rect row, const EndPanelInput& input) {
    painter.text(row.at(LEFT_CENTER), LEFT_CENTER, translate("End at"), pick_font(14, 600), DARK_PALETTE.TEXT_COLOR);
    paint_caption(painter, row.at(RIGHT_CENTER), RIGHT_CENTER,
                  translate_fill("now {} · video {}", format_time_of_day(input.now), format_duration(input.duration)));
}

// Tells whether the time was edited in this pass.
bool add_time_row(Ui& ui, Rect row, Id id, std::uint32_t& target) {
    constexpr float FIELD_WIDTH = 140, GAP = 12;
    const Rect field = row.align(LEFT_CENTER, {FIELD_WIDTH, CONTROL_HEIGHT});
    paint_caption(ui.painter(), field.at(RIGHT_CENTER) + Vec2{GAP, 0}, LEFT_CENTER, translate("today"));
    return add_time_field(ui, id, field, target).changed;
}

void add_mode_control(Ui& ui, Rect row, EndMode& mode) {
    constexpr float INSET = 4, GAP = 3, RADIUS = 10, SEGMENT_RADIUS = 7;
    const Painter& painter = ui.painter();
    const Rect inside = row.grown(-INSET);
    const auto add_segment = [&](EndMode own, Anchor side, std::string_view label) {
        // In a panel 286 wide, the inside measures 278 and each half gets (278 − 3) / 2 = 137.5.
        const Rect rect = inside.align(side, {(inside.width() - GAP) / 2, inside.height()});
        const Response segment = ui.interact(Id("end-mode").with(std::to_underlying(own)), rect);
        // Comes before the painting, so that a clicked segment lights up in the same pass.
        if (segment.clicked)
            mode = own;
        if (mode == own)
            painter.rect(rect, SEGMENT_RADIUS, DARK_PALETTE.ACCENT_SOFT);
        painter.text(rect.center(), CENTER, label, pick_font(13.5f, 500),
                     mode == own ? DARK_PALETTE.ACCENT_TEXT : DARK_PALETTE.MUTED_TEXT);
        return segment;
    };
    painter.rect(row, RADIUS, DARK_PALETTE.WINDOW_FILL, DARK_PALETTE.control_border());
    // Both segments are painted before either outline, so no segment's fill can cover the focus
    // outline of the other.
    for (const Response& segment : {add_segment(EndMode::StopVideo, LEFT_CENTER, translate("Stop video")),
                                    add_segment(EndMode::AdjustSpeed, RIGHT_CENTER, translate("Adjust speed"))})
        paint_focus_outline(painter, segment, SEGMENT_RADIUS);
}

// At a limit this shows two speeds: the one that would be needed, then the one that the video
// gets.
void paint_speed_line(const Painter& painter, Rect row, const EndAtForecast& forecast) {
    const bool clamped = forecast.clamp != RateClamp::None;
    const std::string need = clamped ? std::format("{} {} · ", translate("needs"), format_speed(forecast.needed)) : "";
    paint_caption(painter, row.at(LEFT_CENTER), LEFT_CENTER, translate("Speed"));
    painter.text(row.at(RIGHT_CENTER), RIGHT_CENTER, need + format_speed(forecast.rate), mono_font(14),
                 clamped ? CLAMP_MARK : DARK_PALETTE.TEXT_COLOR);
}

void paint_speed_scale(const Painter& painter, Rect row, const EndAtForecast& forecast) {
    constexpr Vec2 TICK_SIZE{1, 10};
    constexpr float MARKER_RADIUS = 4, HALO_RADIUS = 6, LABEL_HEIGHT = 13;
    // Inset by the halo's radius, so that the marker stays within the row at both ends of the
    // scale.
    const Rect track{row.left + HALO_RADIUS, row.top + 13, row.right - HALO_RADIUS, row.top + 17};
    painter.rect(track, track.height() / 2, DARK_PALETTE.CONTROL_STROKE);
    painter.rect(track.align(CENTER, TICK_SIZE), 0, DARK_PALETTE.MUTED_TEXT);

    // Gives 0 at the lowest rate, 1 at the highest, and 0.5 halfway, right on the tick. Nothing
    // here clamps it, so the rate must already lie within the limits.
    const auto share = static_cast<float>((forecast.rate - MIN_END_AT_RATE) / (MAX_END_AT_RATE - MIN_END_AT_RATE));
    const Vec2 marker = track.at({share, CENTER.y});
    // The halo has the fill of the window behind it, which sets the marker off from the track.
    painter.disc(marker, HALO_RADIUS, DARK_PALETTE.CONTROL_FILL);
    painter.disc(marker, MARKER_RADIUS, forecast.clamp == RateClamp::None ? DARK_PALETTE.ACCENT : CLAMP_MARK);

    const Rect labels = row.align(LEFT_BOTTOM, {row.width(), LABEL_HEIGHT});
    // The anchor's x is both the place of a label and its share of the range, so text and position
    // cannot drift apart.
    for (const Anchor anchor : {LEFT_CENTER, CENTER, RIGHT_CENTER}) {
        const std::string label = std::format("{:.1f}×", std::lerp(MIN_END_AT_RATE, MAX_END_AT_RATE, anchor.x));
        painter.text(labels.at(anchor), anchor, label, pick_font(11, 400), DARK_PALETTE.MUTED_TEXT);
    }
}

std::optional<EndPanelResult> add_buttons(Ui& ui, Rect row, const EndPanelInput& input, bool ahead) {
    constexpr float CLEAR_WIDTH = 84, CANCEL_WIDTH = 92, START_WIDTH = 96, GAP = 8;
    const Rect clear = row.align(LEFT_CENTER, {CLEAR_WIDTH, CONTROL_HEIGHT});
    const Rect start = row.align(RIGHT_CENTER, {START_WIDTH, CONTROL_HEIGHT});
    const Rect cancel = row.align(RIGHT_CENTER, {CANCEL_WIDTH, CONTROL_HEIGHT}).moved({-START_WIDTH - GAP, 0});

    std::optional<EndPanelResult> result;
    // Without a plan there is nothing to clear, and the button is left out.
    if (input.active && add_button(ui, Id("end-clear"), clear, translate("Clear"), ButtonStyle::Danger).clicked)
        result = EndPanelResult::Clear;
    if (add_button(ui, Id("end-cancel"), cancel, translate("Cancel"), ButtonStyle::Normal).clicked)
        result = EndPanelResult::Cancel;
    // Enter stands in for Start, but only for a time still to come. Being last, Start wins over
    // the other two within a pass.
    if (add_button_at(ui, Id("end-start"), start, translate("Start"), ButtonStyle::Primary, ahead) ||
        (input.enter && ahead))
        result = EndPanelResult::Start;
    return result;
}

} // namespace

std::optional<EndPanelResult> end_at_panel(Ui& ui, EndAtDraft& draft, const EndPanelInput& input) {
    const Painter& painter = ui.painter();
    // An edit shows in the next pass, since the rows above it move when those below change.
    const EndAtPreview preview = preview_end_at(draft, input.now, input.remaining);
    const PanelLayout layout = layout_panel(ui, draft.mode, preview, input.max_height);
    const auto next_row = [&](float height) {
        ui.add_space(layout.gap);
        return ui.allocate(height);
    };

    paint_header(painter, ui.allocate(HEADER_HEIGHT), input);
    // The preview and the layout still belong to the old time, so the pass that shows the new one
    // is asked for at once.
    if (add_time_row(ui, next_row(CONTROL_HEIGHT), input.time_field_id, draft.target))
        ui.request_repaint();
    add_mode_control(ui, next_row(MODE_HEIGHT), draft.mode);
    if (layout.speed_line)
        paint_speed_line(painter, next_row(SPEED_LINE_HEIGHT), preview.forecast);
    // Follows its line without a gap, just as layout_panel counts it.
    if (layout.speed_scale)
        paint_speed_scale(painter, ui.allocate(SPEED_SCALE_HEIGHT), preview.forecast);
    painter.text(next_row(std::ceil(layout.sentence.size.y)).at(LEFT_TOP), LEFT_TOP, layout.sentence);
    // Compares the time again instead of using `preview.ahead`, which dates from before the time
    // field could change the draft.
    return add_buttons(ui, next_row(CONTROL_HEIGHT), input, draft.target > input.now);
}

} // namespace stillreel
