#pragma once

#include "kit/gui/context.h"
#include "kit/gui/painter.h"

namespace stillreel {

/// Makes Onest the face of every `gui::Font` that names none.
void install_fonts(gui::Context& context);

/// Onest at the nearest of the weights 400, 500 and 600; a tie goes to the lighter.
gui::Font pick_font(float size, std::uint16_t weight);

/// IBM Plex Mono.
gui::Font mono_font(float size);

/// One line, cut with "…" to `max_width` but never to less than 10 points.
gui::Text layout_ellipsized(const gui::Painter& painter, const gui::Span& text, float max_width);

} // namespace stillreel
