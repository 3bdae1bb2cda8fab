/*
 * Defines the colours of the two themes and picks between them. Both share the same `ACCENT`, but
 * accented text has its own shade in each, lighter on dark and darker on light, to stay readable.
 */
#include "app/design/palette.h"

namespace stillreel {

using gui::Color;

constexpr Palette DARK_PALETTE{
    .WINDOW_FILL = Color::hex(0x121316),
    .CONTROL_FILL = Color::hex(0x1C1D21),
    .CONTROL_STROKE = Color::hex(0x2E3036),
    .DIVIDER = Color::hex(0x26282D),
    .TEXT_COLOR = Color::hex(0xECEBE7),
    .MUTED_TEXT = Color::hex(0x9A9DA4),
    .ACCENT = Color::hex(0xD97757),
    .ACCENT_TEXT = Color::hex(0xEE9E80),
    .ACCENT_SOFT = Color::hex(0x3A2620),
    .TOGGLE_OFF = Color::hex(0x44464D),
    .DANGER_TEXT = Color::hex(0xF5A3A3),
};

constexpr Palette LIGHT_PALETTE{
    .WINDOW_FILL = Color::hex(0xF3F2EE),
    .CONTROL_FILL = Color::hex(0xFFFFFF),
    .CONTROL_STROKE = Color::hex(0xE4E2DC),
    .DIVIDER = Color::hex(0xEFEDE8),
    .TEXT_COLOR = Color::hex(0x1B1D22),
    .MUTED_TEXT = Color::hex(0x5F636B),
    .ACCENT = Color::hex(0xD97757),
    .ACCENT_TEXT = Color::hex(0xA84E2C),
    .ACCENT_SOFT = Color::hex(0xFBEDE7),
    .TOGGLE_OFF = Color::hex(0xD3D0C8),
    .DANGER_TEXT = Color::hex(0x8A2B2B),
};

const Palette& palette_for(bool dark) {
    // Both palettes last as long as the program, so the reference may be kept.
    return dark ? DARK_PALETTE : LIGHT_PALETTE;
}

Color hover_tint(Color fill, bool dark) {
    // Moves away from the theme's own ground: lighter in the dark theme, darker in the light one,
    // whose `CONTROL_FILL` is already white and could not get lighter.
    return dark ? mix(fill, Color::white(), 0.06f) : mix(fill, Color::black(), 0.04f);
}

} // namespace stillreel
