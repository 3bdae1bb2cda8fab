#pragma once

#include "core/settings.h"
#include "kit/base/result.h"
#include "kit/folders/broken_copy.h"

#include <filesystem>

namespace stillreel {

/// settings.json in a data folder. Save through the value that was loaded through: it remembers how that went.
struct SettingsFile {
    std::filesystem::path data_dir;
    /// The file holds something that was neither loaded nor copied, which a save would destroy.
    bool needs_copy = false;
};

/// `keep_broken_copy`, which a test can make fail.
using CopyKeeper = decltype(keep_broken_copy)&;

/// `default_settings` when there is no file. One that cannot be read or used gives a warning and no inserts.
Settings load_settings(SettingsFile& file, CopyKeeper keeper = keep_broken_copy);

/// A failure leaves the file as it was. A file that could not be loaded is replaced only once a copy of it is kept.
Result<> save_settings(SettingsFile& file, const Settings& settings, CopyKeeper keeper = keep_broken_copy);

} // namespace stillreel
