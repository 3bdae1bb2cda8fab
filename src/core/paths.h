#pragma once

#include <filesystem>
#include <string>

namespace stillreel {

/// The file name as a text, or the whole path when it has none (a root, or a path that ends in "..").
std::string display_name(const std::filesystem::path& path);

/// Equal component by component: separators and "." do not matter, letter case does.
bool same_components(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace stillreel
