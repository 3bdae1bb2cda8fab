#pragma once

#include "kit/base/result.h"

#include <filesystem>
#include <vector>

// The recently opened videos, and their file recent.json.
namespace stillreel {

inline constexpr std::size_t MAX_RECENT_FILES = 10;

/// Newest first, and no two of them the `same_path`.
using RecentFiles = std::vector<std::filesystem::path>;

/// The paths differ in their separators and "." components only, or in letter case only.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

/// Removes any entry for the same file.
void forget_recent(RecentFiles& recent, const std::filesystem::path& path);

/// Puts the path first, in place of any entry for the same file, and drops the oldest beyond the limit.
void push_recent(RecentFiles& recent, std::filesystem::path path);

/// The entries that are files at this moment.
RecentFiles keep_existing_recent(RecentFiles recent);

/// Empty when the file is missing, unreadable or broken. A copy of a broken one is kept.
RecentFiles load_recent(const std::filesystem::path& data_dir);

Result<> save_recent(const RecentFiles& recent, const std::filesystem::path& data_dir);

} // namespace stillreel
