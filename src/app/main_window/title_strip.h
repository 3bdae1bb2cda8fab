#pragma once

#include "kit/gui/painter.h"

namespace stillreel {

/// The dark strip along the top of `area`, with `name` between the File menu and the window buttons.
void paint_title_strip(const gui::Painter& painter, gui::Rect area, std::string_view name);

} // namespace stillreel
