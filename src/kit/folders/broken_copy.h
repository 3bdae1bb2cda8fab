#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace stillreel {

/// Saves the bytes of a file that cannot be used beside it, as "settings.broken-20261221-090507-1a2b3c4d.json" (the
/// time in UTC and a hash of the bytes), so that the user can retrieve them after the file is overwritten.
/// Gives the copy, which may be an earlier one of the same bytes; none, with nothing left behind, on any failure.
std::optional<std::filesystem::path> keep_broken_copy(const std::filesystem::path& path, std::string_view bytes);

} // namespace stillreel
