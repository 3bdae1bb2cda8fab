#pragma once

#include "kit/gui/ui.h"

namespace stillreel {

/// Covers the window while files are dragged over it.
void show_drop_hint(gui::Ui& ui);

} // namespace stillreel
