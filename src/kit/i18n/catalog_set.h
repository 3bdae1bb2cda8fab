#pragma once

#include "kit/i18n/catalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stillreel {

/// One language as the program hands it over. Its texts must live as long as the process.
struct LanguageTable {
    std::string_view code;
    /// The language's own name for itself.
    std::string_view name;
    /// System languages that select this one when nothing else matches.
    std::vector<std::string_view> aliases;
    /// The catalogs that other kits supply, as JSON. A later one wins, and `table` wins over them all.
    std::vector<std::string_view> kit_tables;
    std::optional<std::string_view> table;
};

/// Why a language or one of its tables was left out.
struct CatalogIssue {
    std::string code;
    std::string message;
};

std::string write_catalog_issue(const CatalogIssue& issue);

/// Two parallel lists, English first.
struct CatalogSet {
    std::vector<LanguageTable> languages;
    std::vector<Catalog> catalogs;
};

struct BuiltCatalogSet {
    CatalogSet set;
    std::vector<CatalogIssue> issues;
};

/// English and whatever can be used of `tables`.
BuiltCatalogSet build_catalog_set(const std::vector<LanguageTable>& tables);

/// Builds a set and makes it the process's, unless there is one already.
std::vector<CatalogIssue> install_catalogs(const std::vector<LanguageTable>& tables);

/// English alone until `install_catalogs` has run. A set is never changed or freed, so any thread may read it.
const CatalogSet& installed_catalogs();

} // namespace stillreel
