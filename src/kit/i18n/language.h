#pragma once

#include "kit/i18n/catalog_set.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The choice of the interface language.
namespace stillreel {

/// A language code; none follows the system.
using LanguagePreference = std::optional<std::string>;

/// The preference that a stored text stands for: none when it is blank or "system".
LanguagePreference parse_language_preference(std::string_view text);

bool same_language(const LanguagePreference& a, const LanguagePreference& b);

/// An index into the set's languages: the preferred one, else the first system language that the set serves, else
/// English. Aliases count for the system languages only.
std::size_t resolve_language(const CatalogSet& set, const LanguagePreference& preference,
                             std::span<const std::string> system_languages);

/// Sets the language of every later lookup, on all threads, and gives its code.
std::string_view select_language(const LanguagePreference& preference);

/// Where the language in use stands in `installed_catalogs()`.
std::size_t current_language_index();

} // namespace stillreel
