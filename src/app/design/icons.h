#pragma once

#include "kit/gui/painter.h"

namespace stillreel {

/// Fits a square of the side `size`.
void paint_gear_icon(const gui::Painter& painter, gui::Vec2 center, float size, gui::Color color);

void paint_clock_icon(const gui::Painter& painter, gui::Vec2 center, gui::Color color);

/// An open polyline with round ends.
void paint_round_stroke(const gui::Painter& painter, gui::Points points, gui::Stroke stroke);

} // namespace stillreel
