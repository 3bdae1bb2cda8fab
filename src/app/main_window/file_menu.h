#pragma once

#include "app/main_window/ui_action.h"
#include "kit/gui/ui.h"

namespace stillreel {

struct MenuBarResult {
    std::optional<UiAction> pick;
    bool menu_shown = false;
};

/// The File button at the top left of `area`, and its menu. `recent` is listed whole, files that are gone included.
MenuBarResult menu_bar(gui::Ui& ui, gui::Rect area, float alpha, std::span<const std::filesystem::path> recent);

} // namespace stillreel
