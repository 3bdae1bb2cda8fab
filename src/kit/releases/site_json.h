#pragma once

#include "kit/releases/notes.h"

#include <nlohmann/json.hpp>

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the readers of the manifest and of the release list share.
namespace stillreel {

/// One JSON value, after at most one byte order mark and before nothing but white space.
std::optional<nlohmann::json> parse_site_json(std::string_view body);

/// None when the member is absent or not a string.
std::optional<std::string> text_member(const nlohmann::json& object, std::string_view key);

/// The member "released": empty when it is absent, none when it is not a string.
std::optional<std::string> read_released(const nlohmann::json& object);

/// The member "notes", which may be absent; or everything that is wrong with it.
std::expected<Notes, std::vector<std::string>> read_notes(const nlohmann::json& object);

} // namespace stillreel
