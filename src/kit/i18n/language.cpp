/*
 * Chooses the interface language and keeps the choice as an index that all threads share. The
 * stored preference is tried first, then the system's languages in order, then English. Catalogs
 * must be installed before `select_language` runs: until then English is the only choice, and a
 * later installation doesn't repeat the selection.
 */
#include "kit/i18n/language.h"

#include "kit/base/text.h"
#include "kit/i18n/language_tag.h"
#include "kit/i18n/system_languages.h"

#include <atomic>

namespace stillreel {
namespace {

constexpr std::size_t ENGLISH_INDEX = 0;

std::atomic<std::size_t> language_index = ENGLISH_INDEX;

} // namespace

LanguagePreference parse_language_preference(std::string_view text) {
    text = trim(text);
    if (text.empty() || equals_ignoring_ascii_case(text, "system"))
        return std::nullopt;
    return std::string(text);
}

bool same_language(const LanguagePreference& a, const LanguagePreference& b) {
    return a && b ? equals_ignoring_ascii_case(*a, *b) : a == b;
}

std::size_t resolve_language(const CatalogSet& set, const LanguagePreference& preference,
                             std::span<const std::string> system_languages) {
    std::vector<std::optional<LanguageTag>> available;
    std::vector<LanguageAlias> aliases;
    for (const LanguageTable& language : set.languages) {
        // A code that can't be parsed still takes a slot, so that an index here is also an index
        // into `set.languages`.
        available.push_back(parse_language_tag(language.code));
        for (const std::string_view alias : language.aliases)
            aliases.push_back({alias, language.code});
    }
    if (const auto index = match_language_tag(preference.value_or(""), available))
        return *index;
    // The order of the system's list outweighs the quality of a match: a loose match for the first
    // language beats an exact one for the second.
    for (const std::string& language : system_languages)
        if (const auto index = match_language_tag(language, available, aliases))
            return *index;
    return ENGLISH_INDEX;
}

std::string_view select_language(const LanguagePreference& preference) {
    const CatalogSet& set = installed_catalogs();
    const std::size_t index = resolve_language(set, preference, detect_ui_languages());
    language_index = index;
    return set.languages[index].code;
}

std::size_t current_language_index() {
    return language_index;
}

} // namespace stillreel
