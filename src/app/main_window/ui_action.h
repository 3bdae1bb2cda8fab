#pragma once

#include "app/conductor/command.h"
#include "app/main_window/menu_command.h"

namespace stillreel {

struct ToggleEndAt {
    bool operator==(const ToggleEndAt&) const = default;
};

struct SetFullScreen {
    bool on;
    bool operator==(const SetFullScreen&) const = default;
};

struct ActualSize {
    bool operator==(const ActualSize&) const = default;
};

/// An entry of the recent files, whose file may be gone by now.
struct OpenRecent {
    std::filesystem::path path;
    bool operator==(const OpenRecent&) const = default;
};

struct ClearRecent {
    bool operator==(const ClearRecent&) const = default;
};

struct OpenLink {
    std::string url;
    bool operator==(const OpenLink&) const = default;
};

/// What a shortcut, a menu or the start screen asks of the application.
using UiAction = std::variant<ConductorCommand, ToggleEndAt, SetFullScreen, MenuCommand, ActualSize, OpenRecent,
                              ClearRecent, OpenLink>;

/// Of the arrow keys and the context menu, in seconds.
inline constexpr double SHORT_SEEK = 5;

} // namespace stillreel
