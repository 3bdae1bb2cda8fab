#pragma once

#include "app/conductor/command.h"
#include "app/conductor/view.h"
#include "app/main_window/menu_command.h"
#include "kit/gui/ui.h"

namespace stillreel {

struct ToggleEndAt {
    bool operator==(const ToggleEndAt&) const = default;
};

struct SetFullScreen {
    bool on;
    bool operator==(const SetFullScreen&) const = default;
};

/// What a shortcut asks for.
using UiAction = std::variant<ConductorCommand, ToggleEndAt, SetFullScreen, MenuCommand>;

inline constexpr double SHORT_SEEK = 5;

/// Takes the main window's shortcuts out of this pass's input, so that no widget sees them.
std::vector<UiAction> read_shortcuts(gui::Ui& ui, const ConductorView& view, bool fullscreen);

} // namespace stillreel
