#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace stillreel {

/// The files that the program's arguments name, made absolute: all but the first, which is the program's own name,
/// and those that begin with "-".
std::vector<std::filesystem::path> file_arguments(std::span<const wchar_t* const> arguments);

} // namespace stillreel
