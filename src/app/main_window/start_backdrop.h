#pragma once

#include "kit/gui/painter.h"

namespace stillreel {

/// Fills `area` with a soft glow that fades to the dark of the windows.
void paint_start_backdrop(const gui::Painter& painter, gui::Rect area);

} // namespace stillreel
