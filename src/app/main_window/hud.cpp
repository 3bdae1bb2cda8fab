#include "app/main_window/hud.h"

#include "app/main_window/end_at_window.h"
#include "app/main_window/hud_buttons.h"
#include "app/main_window/title_strip.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr Seconds IDLE_TIMEOUT(2), FADE_TIME(0.2), LABEL_INTERVAL(0.25);
constexpr float HOVER_MARGIN = 12, BAR_RADIUS = 20, POINTER_HIDING_ALPHA = 0.05f;

/// Neither the End-at window nor a drag may pass from one video to another, or outlast its own.
void drop_what_lost_its_video(HudState& state, EndAtDraft& end_at, const ConductorView& view) {
    if (view.insert_active || !view.main)
        end_at.open = false;
    if (state.scrub && (!view.shown_deck() || state.scrub->on_insert != view.insert_active))
        state.scrub.reset();
}

/// Tab counts, since it could never reach the controls of a hidden bar.
bool user_is_active(const Ui& ui) {
    const Pointer& pointer = ui.pointer();
    return pointer.moved || pointer.any_down || pointer.event || ui.key_pressed(Key::Tab);
}

/// True when the gear was clicked.
bool show_bar(const HudPass& pass, HudState& state, EndAtDraft& end_at) {
    paint_hud_plate(pass.painter, pass.layout.panel, BAR_RADIUS);
    show_volume(pass);
    const bool gear_clicked = show_hud_buttons(pass, end_at);
    show_scrub_bar(pass, state.scrub);
    paint_title_strip(pass.painter, pass.ui.rect(), pass.deck.name);
    return gear_clicked;
}

} // namespace

HudResult show_hud(Ui& ui, HudState& state, EndAtDraft& end_at, const HudInput& input) {
    const Instant now = ui.input().time;
    if (!state.last_activity || user_is_active(ui))
        state.last_activity = now;
    drop_what_lost_its_video(state, end_at, input.view);
    const DeckView* deck = input.view.shown_deck();
    if (!deck)
        return {};

    const HudLayout layout = layout_hud(ui.rect());
    const bool hovered = ui.pointer().within(layout.panel.grown(HOVER_MARGIN));
    const bool wanted =
        input.file_menu_open || hovered || end_at.open || state.scrub || now - *state.last_activity < IDLE_TIMEOUT;
    HudResult result{.alpha = ui.animate_bool(Id("hud-shown"), wanted, FADE_TIME)};
    result.hide_pointer = deck->playing && result.alpha < POINTER_HIDING_ALPHA && !hovered;
    if (deck->playing)
        ui.request_repaint(LABEL_INTERVAL);

    const HudPass pass{ui, ui.painter().faded(result.alpha), layout, input.view, *deck, input.clock, result.commands};
    if (result.alpha > 0)
        result.open_settings = show_bar(pass, state, end_at);
    // The window does not wait for the fade: what is typed right after its shortcut belongs to it.
    show_end_at_window(pass, end_at);
    // So that the bar does not vanish under somebody who works it with Enter.
    if (!result.commands.empty())
        state.last_activity = now;
    return result;
}

} // namespace stillreel
