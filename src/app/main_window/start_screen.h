#pragma once

#include "app/main_window/ui_action.h"
#include "kit/gui/ui.h"

namespace stillreel {

/// What shows while nothing is open. It offers the first eight of `recent`, and gives what was picked in this pass.
std::optional<UiAction> show_start_screen(gui::Ui& ui, gui::Rect area, std::span<const std::filesystem::path> recent);

} // namespace stillreel
