#pragma once

#include "app/conductor/view.h"
#include "app/main_window/ui_action.h"
#include "kit/gui/ui.h"

namespace stillreel {

/// Takes the main window's shortcuts out of this pass's input, so that no widget sees them.
/// An open menu keeps the arrows and Escape.
std::vector<UiAction> read_shortcuts(gui::Ui& ui, const ConductorView& view, bool fullscreen);

} // namespace stillreel
