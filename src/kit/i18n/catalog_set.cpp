/*
 * Builds the list of languages with their merged catalogs and publishes it once for the whole
 * process. Bad input never stops the build: a language or table that can't be used is skipped and
 * reported as an issue. The finished set is handed over through one atomic pointer, and readers
 * get a set with English alone while that pointer is null.
 */
#include "kit/i18n/catalog_set.h"

#include "kit/i18n/language_tag.h"

#include <algorithm>
#include <atomic>
#include <format>
#include <memory>

namespace stillreel {
namespace {

constexpr std::string_view ENGLISH = "en";

std::atomic<const CatalogSet*> installed_set = nullptr;

bool is_new_code(const CatalogSet& set, std::string_view code) {
    return parse_language_tag(code) && std::ranges::none_of(set.languages, [&](const LanguageTable& language) {
               return same_language_tag(language.code, code);
           });
}

Catalog merge_tables(const LanguageTable& language, std::vector<CatalogIssue>& issues) {
    Catalog merged;
    const auto merge = [&](std::string_view json, const std::string& issue_prefix) {
        auto catalog = read_catalog(json);
        if (!catalog) {
            issues.push_back({std::string(language.code), issue_prefix + catalog.error()});
            return;
        }
        // A later table overwrites an earlier one key by key. Empty texts were already dropped by
        // `read_catalog`, so an untranslated key in a later table leaves the earlier translation
        // standing.
        for (auto& [key, text] : *catalog)
            merged[key] = std::move(text);
    };
    for (std::size_t i = 0; i < language.kit_tables.size(); ++i)
        merge(language.kit_tables[i], std::format("kit table {}: ", i + 1));
    if (language.table)
        merge(*language.table, "");
    return merged;
}

} // namespace

std::string write_catalog_issue(const CatalogIssue& issue) {
    return std::format(R"(translation table "{}": {})", issue.code, issue.message);
}

BuiltCatalogSet build_catalog_set(const std::vector<LanguageTable>& tables) {
    CatalogSet set{.languages = {{.code = ENGLISH, .name = "English"}}, .catalogs = {Catalog()}};
    std::vector<CatalogIssue> issues;
    for (const LanguageTable& language : tables) {
        if (same_language_tag(language.code, ENGLISH)) {
            if (language.table)
                issues.push_back({std::string(language.code), "English is the key and takes no table"});
        } else if (!is_new_code(set, language.code)) {
            issues.push_back({std::string(language.code), "the language code is empty or listed twice"});
        } else {
            // Both lists grow together, since one index serves both. A language whose tables all
            // failed still gets its place, with an empty catalog.
            set.languages.push_back(language);
            set.catalogs.push_back(merge_tables(language, issues));
        }
    }
    return {std::move(set), std::move(issues)};
}

std::vector<CatalogIssue> install_catalogs(const std::vector<LanguageTable>& tables) {
    BuiltCatalogSet built = build_catalog_set(tables);
    auto set = std::make_unique<const CatalogSet>(std::move(built.set));
    // The exchange succeeds only while no set is installed. The winner is released on purpose,
    // because readers hold references to it for good; a losing set is freed here, though its
    // issues are still returned.
    if (const CatalogSet* none = nullptr; installed_set.compare_exchange_strong(none, set.get()))
        std::ignore = set.release();
    return std::move(built.issues);
}

const CatalogSet& installed_catalogs() {
    if (const CatalogSet* set = installed_set)
        return *set;
    // Not destroyed at exit, so a thread that is still running then can go on reading it.
    [[clang::no_destroy]] static const CatalogSet english_alone = build_catalog_set({}).set;
    return english_alone;
}

} // namespace stillreel
