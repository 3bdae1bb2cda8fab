/*
 * Covers the path from JSON text to the set of catalogs: read_catalog() turns one table into a
 * catalog or a reason, and build_catalog_set() merges the tables of each language and gathers the
 * issues. A faulty table costs only its own texts, and the rest of the set is still built.
 */
#include "kit/i18n/catalog_set.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

// A later text replaces an earlier one with its spaces kept. A later empty text removes the key,
// so "b" is gone and does not fall back to "1".
TEST(Catalog, KeepsTheLastTextOfAKeyAndTheOtherFormOfAPlural) {
    EXPECT_EQ(read_catalog(R"( {"a": "1", "a": " 2 ", "b": "1", "b": "", "c": {"one": "file", "other": "files"}} )"),
              (Catalog{{"a", " 2 "}, {"c", "files"}}));
}

TEST(Catalog, SaysWhyATableCannotBeUsed) {
    const std::pair<const char*, const char*> cases[] = {
        {"", " at line 1 column 1"},
        {"{\n  \"a\": ?}", " at line 2 column 8"},
        {"{} x", " at line 1 column 4"},
        {"\xEF\xBB\xBF{}", "byte-order mark"},
        {R"([{"a": "b"}])", "a JSON object, English key -> translation (a string, or an object of plural forms)"},
        {R"({"a": 1e999})", "overflow"},
        {R"({"a": 3, "a": "b"})",
         R"("a": expected a string or an object of plural forms (zero, one, two, few, many, other), found a number)"},
        {R"({"a": ["b"]})", "found an array"},
        {R"({"a": null})", "found null"},
        {R"({"a": {"other": 1, "One": "b"}})",
         R"("a": unknown plural form "One" (expected zero, one, two, few, many, other))"},
        {R"({"a": {"other": true}})", R"("a": plural form "other" must be a string, found a boolean)"},
        {R"({"a": {"one": "b", "other": ""}})", R"("a": the plural forms need an "other" form)"},
    };
    for (const auto& [json, reason] : cases)
        EXPECT_THAT(read_catalog(json).error_or("accepted"), HasSubstr(reason)) << json;
}

// For uk the second kit table is dropped whole, so its good key "d" is missing too. The third
// overrides "b" and "c" of the first, and the language's own table wins last, giving 1, 3 and own.
// For de only its own table fails and the kit's text stays. English comes first, with an empty
// catalog.
TEST(CatalogSet, MergesTheTablesThatCanBeRead) {
    const auto [set, issues] = build_catalog_set({
        {.code = "uk",
         .kit_tables = {R"({"a": "1", "b": "1", "c": "1"})", R"({"d": "2", "e": 2})", R"({"b": "3", "c": "3"})"},
         .table = R"({"c": "own"})"},
        {.code = "de", .kit_tables = {R"({"a": "1"})"}, .table = "{"},
    });
    EXPECT_THAT(set.catalogs,
                ElementsAre(Catalog(), Catalog{{"a", "1"}, {"b", "3"}, {"c", "own"}}, Catalog{{"a", "1"}}));
    ASSERT_EQ(issues.size(), 2u);
    // Kit tables are numbered from 1 in the message, so this names the second one.
    EXPECT_THAT(write_catalog_issue(issues[0]), StartsWith(R"(translation table "uk": kit table 2: "e": expected)"));
    EXPECT_THAT(write_catalog_issue(issues[1]), StartsWith(R"(translation table "de": syntax error)"));
}

// Codes are compared after tidying, so " en_" means en and UK repeats uk. English may be listed,
// but not with a table. "posix" appears once and still gets the message of the repeated code,
// because it names no language.
TEST(CatalogSet, TakesEachLanguageOnce) {
    const auto [set, issues] = build_catalog_set({{.code = "EN"},
                                                  {.code = " en_", .table = "{}"},
                                                  {.code = "en-US"},
                                                  {.code = "uk"},
                                                  {.code = "UK"},
                                                  {.code = "posix"}});
    const auto code = [](std::string_view text) { return Field(&LanguageTable::code, text); };
    EXPECT_THAT(set.languages, ElementsAre(code("en"), code("en-US"), code("uk")));
    const auto twice = Field(&CatalogIssue::message, "the language code is empty or listed twice");
    EXPECT_THAT(issues, ElementsAre(Field(&CatalogIssue::message, EndsWith("takes no table")), twice, twice));
}

} // namespace
} // namespace stillreel
