#pragma once

#include "kit/i18n/language.h"

namespace stillreel {

/// Installs the program's catalogs and selects the language of this run, whose code it gives.
/// A catalog that cannot be read is logged, and its texts stay English.
std::string_view setup_i18n(const LanguagePreference& preference);

} // namespace stillreel
