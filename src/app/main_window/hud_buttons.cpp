/*
 * Runs the bar's row of buttons for one pass. Each button registers its rectangle with the Ui, and
 * the response decides both the glyph's color and whether a command joins the pass's list. The
 * gear's click goes back to the caller instead, and the End-at button changes the draft rather
 * than queue a command. Skip and End-at exclude each other: the first shows during an insert, the
 * second otherwise.
 */
#include "app/main_window/hud_buttons.h"

#include "app/design/fonts.h"
#include "app/design/icons.h"
#include "app/design/widgets.h"
#include "app/main_window/hud_icons.h"
#include "app/main_window/status_pill.h"
#include "kit/i18n/translate.h"

namespace stillreel {

using namespace gui;

namespace {

constexpr double BUTTON_SEEK = 10;

/// What the caller needs to paint the glyph and to act.
struct HudButton {
    Vec2 center;
    Color color;
    bool clicked;
};

// The glyph is left to the caller, who gets the color that the hover state calls for. The name
// becomes the Id, so each button needs its own.
HudButton add_hud_button(const HudPass& pass, std::string_view name, Rect rect) {
    const Response button = pass.ui.interact(Id(name), rect);
    paint_focus_outline(pass.painter, button, HUD_BUTTON_RADIUS);
    return {rect.center(), button.hovered ? Color::white() : HUD_ICON, button.clicked};
}

// Commands are queued in the order of the calls, and the glyph still has to be painted from the
// returned button.
HudButton add_command_button(const HudPass& pass, std::string_view name, Rect rect, ConductorCommand command) {
    const HudButton button = add_hud_button(pass, name, rect);
    if (button.clicked)
        pass.commands.push_back(std::move(command));
    return button;
}

// The middle glyph follows the deck: pause while it plays, play while it stands still, so it shows
// what a click would do.
void show_playback_buttons(const HudPass& pass) {
    const HudLayout& layout = pass.layout;
    const HudButton rewind = add_command_button(pass, "hud-rewind", layout.rewind, command::SeekBy{-BUTTON_SEEK});
    const HudButton play = add_command_button(pass, "hud-play", layout.play, command::TogglePlay{});
    const HudButton forward = add_command_button(pass, "hud-forward", layout.forward, command::SeekBy{BUTTON_SEEK});
    const HudButton start = add_command_button(pass, "hud-start", layout.start, command::Seek{0});
    paint_skip_icon(pass.painter, rewind.center, Pointing::Left, rewind.color);
    (pass.deck.playing ? paint_pause_icon : paint_play_icon)(pass.painter, play.center, play.color);
    paint_skip_icon(pass.painter, forward.center, Pointing::Right, forward.color);
    paint_jump_icon(pass.painter, start.center, Pointing::Left, start.color);
}

void paint_end_at_hint(const Painter& painter, const HudLayout& layout) {
    constexpr float PADDING = 12, HEIGHT = 26, GAP = 6;
    const Text text = painter.layout({translate("End at…"), pick_font(12.5f, 500), DARK_PALETTE.TEXT_COLOR});
    // Anchored by its top edge, 6 + 26 = 32 above the panel, which leaves a gap of 6 below the
    // box. The width follows the translated text.
    const Rect box = Rect::anchored({layout.end.center().x, layout.panel.top - GAP - HEIGHT}, CENTER_TOP,
                                    {text.size.x + 2 * PADDING, HEIGHT});
    painter.rect(box, HUD_BUTTON_RADIUS, DARK_PALETTE.CONTROL_FILL, DARK_PALETTE.control_border());
    painter.text(box.center(), CENTER, text);
}

void show_end_at_button(const HudPass& pass, EndAtDraft& end_at) {
    constexpr Color OPEN_FILL = Color::white(36), IN_FORCE_FILL{60, 33, 24, 71};
    const Response button = pass.ui.interact(Id("hud-end"), pass.layout.end);
    if (button.clicked) {
        toggle_end_at(end_at, pass.view, pass.clock.secs);
        // The Enter that opens the window must not confirm it as well.
        pass.ui.consume_key(Key::Enter);
    }

    // The fill goes first, since the icon lies on top of it.
    const auto paint_lit = [&](Color fill, Color icon) {
        pass.painter.rect(button.rect, HUD_BUTTON_RADIUS, fill);
        paint_clock_icon(pass.painter, button.rect.center(), icon);
    };
    // Read after the click was handled, so the look matches the draft as it now stands. An open
    // window wins over an end time in force, which hides the pill meanwhile; the hint needs
    // neither of them.
    if (end_at.open) {
        paint_lit(OPEN_FILL, Color::white());
    } else if (pass.view.end_at) {
        paint_lit(IN_FORCE_FILL, DARK_PALETTE.ACCENT_TEXT);
        paint_status_pill(pass.painter, pass.layout.panel, *pass.view.end_at, pass.deck.playing);
    } else {
        paint_clock_icon(pass.painter, button.rect.center(), HUD_ICON);
        if (button.hovered)
            paint_end_at_hint(pass.painter, pass.layout);
    }
    // Painted last, so that no fill covers it.
    paint_focus_outline(pass.painter, button, HUD_BUTTON_RADIUS);
}

} // namespace

bool show_hud_buttons(const HudPass& pass, EndAtDraft& end_at) {
    constexpr float GEAR_SIZE = 20;
    show_playback_buttons(pass);
    const HudButton gear = add_hud_button(pass, "hud-gear", pass.layout.gear);
    paint_gear_icon(pass.painter, gear.center, GEAR_SIZE, gear.color);
    if (pass.view.insert_active) {
        const HudButton skip = add_command_button(pass, "hud-skip", pass.layout.skip, command::SkipInsert{});
        paint_jump_icon(pass.painter, skip.center, Pointing::Right, skip.color);
    } else {
        show_end_at_button(pass, end_at);
    }
    return gear.clicked;
}

} // namespace stillreel
