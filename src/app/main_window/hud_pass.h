#pragma once

#include "app/conductor/command.h"
#include "app/conductor/view.h"
#include "app/main_window/hud_layout.h"
#include "core/clock.h"
#include "kit/gui/ui.h"

// What the pieces of the overlay bar share.
namespace stillreel {

struct HudPass {
    gui::Ui& ui;
    /// Fades with the bar.
    gui::Painter painter;
    HudLayout layout;
    const ConductorView& view;
    /// The view's shown deck.
    const DeckView& deck;
    ClockReading clock;
    /// What the user has asked for so far in this pass.
    std::vector<ConductorCommand>& commands;
};

inline constexpr gui::Color HUD_ICON{208, 210, 220, 255};
inline constexpr gui::Color HUD_MUTED_TEXT{142, 147, 170, 255};
inline constexpr float HUD_BUTTON_RADIUS = 8;

/// The translucent body of the bar and of the status pill.
inline void paint_hud_plate(const gui::Painter& painter, gui::Rect rect, float radius) {
    painter.shadow(rect, radius, {.offset = {0, 8}, .blur = 28, .color = gui::Color::black(90)});
    painter.rect(rect, radius, {46, 51, 74, 226}, {1, gui::Color::white(46)});
}

} // namespace stillreel
