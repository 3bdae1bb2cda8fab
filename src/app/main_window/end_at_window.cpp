/*
 * Floats the End-at panel above the bar and turns its result into conductor commands. While the
 * draft is open, each pass sees to the time field's focus, runs the panel on the current clock and
 * deck, adds the tail and looks for a dismissal. Any result, from a button or from a dismissal,
 * closes the draft in that same pass. The draft belongs to the caller, so its values last from one
 * opening to the next.
 */
#include "app/main_window/end_at_window.h"

#include "app/design/palette.h"
#include "app/main_window/end_at_panel.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr Id TIME_FIELD("end-time");

// The bounds also set the height that the panel has to fit into, so the gap to the edges counts
// there as well.
Area window_area(const HudPass& pass) {
    constexpr float GAP_TO_BAR = 10, GAP_TO_EDGES = 4;
    return {
        .id = Id("end-window"),
        .point = pass.layout.panel.at(RIGHT_TOP) - Vec2{0, GAP_TO_BAR},
        .anchor = RIGHT_BOTTOM,
        .content_width = END_PANEL_WIDTH,
        .frame = {.fill = DARK_PALETTE.CONTROL_FILL,
                  .border = DARK_PALETTE.control_border(),
                  .radius = 12,
                  .margin = 16,
                  .shadow = {.offset = {0, 12}, .blur = 32, .color = Color::black(115)}},
        .bounds = pass.ui.rect().grown(-GAP_TO_EDGES),
    };
}

/// Gives the time field the keyboard in a window that has just opened. True when Enter is pressed in that field.
bool focus_time_field(Ui& ui, EndAtDraft& draft) {
    // Once the field has the focus the asking stops, so that the user can move on to another
    // control. Until then each pass uses up one of the counted frames.
    if (ui.has_focus(TIME_FIELD)) {
        draft.focus_frames = 0;
    } else if (draft.focus_frames > 0) {
        --draft.focus_frames;
        ui.request_focus(TIME_FIELD);
    }
    return ui.has_focus(TIME_FIELD) && ui.key_pressed(Key::Enter);
}

/// A plan starts a video that has ended over again.
double seconds_to_play(const DeckView& deck) {
    // Paused at 30 of 100 s, a video has 70 to play. Stopped at 100, it counts as the full 100.
    return deck.playing || deck.position < deck.duration ? deck.duration - deck.position : deck.duration;
}

void paint_tail(const Painter& painter, Rect window, Rect button) {
    constexpr float SIZE = 7, CORNER_ROOM = 20;
    // Aims at the button's centre but keeps 20 from either side. With a half width of 7 the tail
    // then starts 13 in, past the corner radius of 12.
    const Vec2 base{std::clamp(button.center().x, window.left + CORNER_ROOM, window.right - CORNER_ROOM),
                    window.bottom};
    const Vec2 left = base - Vec2{SIZE, 0}, right = base + Vec2{SIZE, 0}, tip = base + Vec2{0, SIZE};
    // Moves the fill up by one to cover the window's border, so that window and tail look like one
    // shape.
    const Vec2 over_border{0, -1};
    painter.polygon({left + over_border, right + over_border, tip + over_border}, DARK_PALETTE.CONTROL_FILL);
    painter.polyline({left, tip, right}, DARK_PALETTE.control_border());
}

bool is_dismissed(const HudPass& pass, Rect window) {
    const std::optional<ButtonEvent>& event = pass.ui.pointer().event;
    // A press on the button that the tail points to does not count, so what it does to the draft
    // is left to the button alone.
    const bool pressed_outside =
        event && event->pressed && !window.contains(event->position) && !pass.layout.end.contains(event->position);
    return pressed_outside || pass.ui.key_pressed(Key::Escape);
}

void show_open_window(const HudPass& pass, EndAtDraft& draft) {
    constexpr Seconds CLOCK_INTERVAL(0.5);
    const Area area = window_area(pass);
    std::optional<EndPanelResult> result;
    // Taken from inside the callback, so that the tail can be painted with the window's own
    // painter once the window's rect is known.
    Painter window_painter = pass.painter;
    const Rect window = pass.ui.darkened().area(area, [&](Ui& ui) {
        window_painter = ui.painter();
        const EndPanelInput input{
            .now = pass.clock.secs,
            .duration = pass.deck.duration,
            .remaining = seconds_to_play(pass.deck),
            .time_field_id = TIME_FIELD,
            .active = pass.view.end_at.has_value(),
            .enter = focus_time_field(ui, draft),
            .max_height = area.bounds->height() - 2 * area.frame.inset(),
        };
        result = end_at_panel(ui, draft, input);
    });
    // A window that reaches down over the bar gets no tail.
    if (window.bottom <= pass.layout.panel.top)
        paint_tail(window_painter, window, pass.layout.end);
    // Keeps the clock and the forecast moving while there is no input.
    pass.ui.request_repaint(CLOCK_INTERVAL);

    // Comes after the panel, so a dismissal overrides a button's result from the same pass.
    if (is_dismissed(pass, window))
        result = EndPanelResult::Cancel;
    // The day goes along because the target only counts seconds within a day.
    if (result == EndPanelResult::Start)
        pass.commands.push_back(command::EndAt{pass.clock.day, draft.target, draft.mode == EndMode::AdjustSpeed});
    if (result == EndPanelResult::Clear)
        pass.commands.push_back(command::ClearEndAt{});
    draft.open = !result;
}

} // namespace

void show_end_at_window(const HudPass& pass, EndAtDraft& draft) {
    if (draft.open)
        show_open_window(pass, draft);
    else if (pass.ui.has_focus(TIME_FIELD))
        pass.ui.drop_focus(); // Or it would reopen in the middle of an edit.
}

} // namespace stillreel
