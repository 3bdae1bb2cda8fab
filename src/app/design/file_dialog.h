#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace stillreel {

/// Shows the system's dialog for choosing a video, and waits for it. None when it is cancelled. Windows only.
std::optional<std::filesystem::path> pick_video_file(std::string_view title);

} // namespace stillreel
