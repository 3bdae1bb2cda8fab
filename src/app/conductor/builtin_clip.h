#pragma once

#include <filesystem>
#include <optional>

// The clip that comes with the program. Windows only.
namespace stillreel {

/// Its canonical path, in "../Resources" or else beside the program.
std::optional<std::filesystem::path> find_builtin_clip();

/// The same for a program in `program_folder`.
std::optional<std::filesystem::path> find_builtin_clip(const std::filesystem::path& program_folder);

/// Where the user is told that it belongs.
std::filesystem::path expected_builtin_clip();

} // namespace stillreel
