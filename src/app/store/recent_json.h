#pragma once

#include "kit/base/result.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// The text of recent.json: an array of paths.
namespace stillreel {

/// Every path of the file, in its order.
Result<std::vector<std::filesystem::path>> recent_from_json(std::string_view bytes);

Result<std::string> recent_to_json(std::span<const std::filesystem::path> recent);

} // namespace stillreel
