/*
 * Registers the Ukrainian texts embedded in the program, then selects the language of the run.
 */
#include "app/i18n/i18n.h"

#include "kit/base/log.h"

namespace stillreel {
namespace {

// The added zero makes the embedded bytes a C string, which the table can take by pointer.
constexpr char UKRAINIAN[] = {
#embed "uk.json" suffix(, '\0')
};

constexpr char UKRAINIAN_ABOUT_WINDOW[] = {
#embed "about.uk.json" suffix(, '\0')
};

} // namespace

std::string_view setup_i18n(const LanguagePreference& preference) {
    const LanguageTable ukrainian{
        .code = "uk",
        .name = "Українська",
        .aliases = {"ru"},
        .kit_tables = {UKRAINIAN_ABOUT_WINDOW},
        .table = UKRAINIAN,
    };
    // An issue is only logged, and the start-up goes on.
    for (const CatalogIssue& issue : install_catalogs({ukrainian}))
        log_error("stillreel::i18n", "{}", write_catalog_issue(issue));
    return select_language(preference);
}

} // namespace stillreel
