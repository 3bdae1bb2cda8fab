#include "kit/i18n/translate.h"

#include "kit/base/text.h"
#include "kit/i18n/language.h"

namespace stillreel {

// The index is read before the set: an index other than English's means that the set is installed.

std::string_view translate(std::string_view key) {
    const std::size_t index = current_language_index();
    const Catalog& catalog = installed_catalogs().catalogs[index];
    const auto entry = catalog.find(key);
    return entry != catalog.end() ? entry->second : strip_context(key);
}

std::string_view current_language_code() {
    const std::size_t index = current_language_index();
    return installed_catalogs().languages[index].code;
}

std::string_view strip_context(std::string_view key) {
    const std::size_t bar = key.rfind('|');
    if (bar == key.npos)
        return key;
    const std::string_view text = key.substr(0, bar);
    const std::string_view context = key.substr(bar + 1);
    const bool joins_words =
        !text.empty() && !context.empty() && trim_end(text) == text && trim_start(context) == context;
    return joins_words ? text : key;
}

} // namespace stillreel
