#pragma once

#include "core/settings.h"
#include "kit/base/result.h"

#include <filesystem>

namespace stillreel {

/// settings.json in a data folder. Save through the value that was loaded through: it remembers how that went.
struct SettingsFile {
    std::filesystem::path data_dir;
    /// The file holds something that was neither loaded nor copied, which a save would destroy.
    bool needs_copy = false;
};

/// `default_settings` when there is no file. One that cannot be read or used gives a warning and no inserts.
Settings load_settings(SettingsFile& file);

/// A failure leaves the file as it was. A file that could not be loaded is replaced only once a copy of it is kept.
Result<> save_settings(SettingsFile& file, const Settings& settings);

} // namespace stillreel
