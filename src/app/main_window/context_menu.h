#pragma once

#include "app/conductor/view.h"
#include "app/main_window/ui_action.h"
#include "kit/gui/ui.h"

namespace stillreel {

/// The menu that a secondary click on `picture` or the menu key opens. Gives what was picked in this pass.
std::optional<UiAction> video_context_menu(gui::Ui& ui, const gui::Response& picture, const ConductorView& view,
                                           bool fullscreen);

} // namespace stillreel
