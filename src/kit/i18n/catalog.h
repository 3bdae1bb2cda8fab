#pragma once

#include "kit/base/result.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace stillreel {

/// Lets a map with `std::string` keys be searched without making one.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// English text to its translation, which is never empty.
using Catalog = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

/// Reads a JSON object of translations. An empty text means "not translated", and of a repeated key the last counts.
/// A translation may be an object of plural forms; nothing chooses a form by number, so its "other" form is kept.
Result<Catalog> read_catalog(std::string_view json);

} // namespace stillreel
