#pragma once

#include "kit/gui/color.h"

namespace stillreel {

/// The colours of one theme.
struct Palette {
    gui::Color WINDOW_FILL;
    gui::Color CONTROL_FILL;
    gui::Color CONTROL_STROKE;
    gui::Color DIVIDER;
    gui::Color TEXT_COLOR;
    gui::Color MUTED_TEXT;
    gui::Color ACCENT;
    gui::Color ACCENT_TEXT;
    gui::Color ACCENT_SOFT;
    gui::Color TOGGLE_OFF;
    gui::Color DANGER_TEXT;

    gui::Stroke control_border() const { return {1, CONTROL_STROKE}; }
};

/// What lies over the video is always dark.
extern const Palette DARK_PALETTE;

const Palette& palette_for(bool dark);

/// The fill of a control under the pointer.
gui::Color hover_tint(gui::Color fill, bool dark);

} // namespace stillreel
