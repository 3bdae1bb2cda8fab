#pragma once

#include "kit/base/app_identity.h"
#include "kit/base/environment.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// Where the program keeps its per-user files. Nothing here creates a folder or fails.
namespace stillreel {

using EnvPathLookup = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

/// The user's temporary folder.
std::filesystem::path temporary_folder();

/// The value of PREFIX_DATA_DIR, which moves both folders below, unless it is empty.
std::optional<std::filesystem::path> data_dir_override(const AppIdentity& identity, const EnvPathLookup& env);

/// %APPDATA%\Name
std::filesystem::path resolve_data_dir(const AppIdentity& identity, const EnvPathLookup& env = environment_path);

/// %LOCALAPPDATA%\Name\Logs
std::filesystem::path resolve_log_dir(const AppIdentity& identity, const EnvPathLookup& env = environment_path);

/// The entries of a folder, as far as it can be listed.
std::vector<std::filesystem::directory_entry> list_folder(const std::filesystem::path& folder);

} // namespace stillreel
