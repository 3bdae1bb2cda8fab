#pragma once

#include "app/store/settings_file.h"

#include <vector>

namespace stillreel {

/// What the start-up found before there was a window.
struct LaunchArgs {
    /// Names the data folder.
    SettingsFile settings_file;
    Settings settings;
    /// From the command line, absolute.
    std::vector<std::filesystem::path> files;
};

} // namespace stillreel
