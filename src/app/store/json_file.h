#pragma once

#include "kit/base/result.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>

// What the program's JSON files have in common. A file may begin with a UTF-8 byte-order mark; none is written.
namespace stillreel {

/// One value, and nothing but white space after it. The error is one line.
Result<nlohmann::json> parse_json_file(std::string_view bytes);

/// The file holds nothing but white space, and so nothing worth keeping.
bool is_blank_json_file(std::string_view bytes);

/// Indented by two spaces, without a line break at the end.
std::string print_json_file(const nlohmann::ordered_json& value);

/// Fails for a path that is not valid Unicode: it would be read back as another.
Result<std::string> storable_path(const std::filesystem::path& path);

} // namespace stillreel
