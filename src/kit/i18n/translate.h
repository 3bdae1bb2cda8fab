#pragma once

#include "kit/i18n/fill.h"

#include <string>
#include <string_view>

// Interface texts are written in English and looked up under that text. Any thread may call.
// Hand each key over as a literal, or mark it `translatable`: a test checks those against the catalogs.
namespace stillreel {

/// The text in the language in use, or `strip_context(key)` where that has none. Not ended by a NUL.
std::string_view translate(std::string_view key);

/// `translate_fill("File not found: {}", name)`
template <class... Arguments>
std::string translate_fill(std::string_view key, const Arguments&... arguments) {
    return fill_braces(translate(key), arguments...);
}

/// Marks a key that is kept, as in a table, and translated later.
constexpr const char* translatable(const char* key) {
    return key;
}

/// The English text of a key: "Mute" for "Mute|legend", whose suffix tells equal English texts apart.
std::string_view strip_context(std::string_view key);

/// The code of the language in use, such as "en" or "uk".
std::string_view current_language_code();

} // namespace stillreel
