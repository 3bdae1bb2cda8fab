#pragma once

#include "kit/base/result.h"

#include <filesystem>

namespace stillreel {

/// Starts the installer silently, as a process that outlives this one, and does not wait for it.
/// It writes "setup.log" in `update_folder`.
Result<> run_installer(const std::filesystem::path& installer, const std::filesystem::path& update_folder);

} // namespace stillreel
