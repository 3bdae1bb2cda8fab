#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stillreel {

/// The value of an environment variable as the system holds it; none when it is not set.
std::optional<std::filesystem::path> environment_path(std::string_view name);

/// The same as a text; also none when the value is not valid Unicode.
std::optional<std::string> environment_text(std::string_view name);

} // namespace stillreel
