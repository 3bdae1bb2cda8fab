/*
 * Checks how the language of the interface is chosen: the user's preference is tried first, then
 * the system's languages in their order, and English is the last resort. The matching of tags
 * beneath that is tested separately, by index into a list of available tags.
 */
#include "kit/i18n/language.h"
#include "kit/i18n/language_tag.h"
#include "kit/i18n/system_languages.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

// The alias lets a system set to ru-RU get uk, but only in its turn, so en-GB before it wins. As a
// preference "ru" matches nothing and the system decides, just as with the unknown "xx".
TEST(Language, ThePreferenceComesFirstAndAliasesServeOnlyTheSystem) {
    const CatalogSet set = build_catalog_set({{.code = "uk", .aliases = {"ru"}}}).set;
    const struct {
        LanguagePreference preference;
        std::vector<std::string> system;
        std::string_view chosen;
    } cases[] = {
        {{}, {"uk-UA", "en-US"}, "uk"},
        {{}, {"de-DE", "ru-RU"}, "uk"},
        {{}, {"en-GB", "ru-RU"}, "en"},
        {{}, {"fr-FR"}, "en"},
        {{}, {}, "en"},
        {"en", {"uk-UA"}, "en"},
        {" UK ", {"en-US"}, "uk"},
        {"ru", {"en-US"}, "en"},
        {"xx", {"uk_UA.UTF-8"}, "uk"},
    };
    for (const auto& [preference, system, chosen] : cases)
        EXPECT_EQ(set.languages[resolve_language(set, preference, system)].code, chosen)
            << preference.value_or("none") << testing::PrintToString(system);
}

// A missing script follows from the region: sr-ME takes the Latin table, sr-RS the plain one,
// zh-HK the traditional one. A table in another script is no substitute, so sr-Latn gets nothing
// from sr-Cyrl, though plain sr will do. Among regions the plain language is preferred, so es-MX
// takes es.
TEST(Language, MatchesByScriptAndThenByRegion) {
    const struct {
        std::vector<std::string_view> available;
        std::string_view wanted;
        std::optional<std::size_t> index;
    } cases[] = {
        {{"sr", "sr-Latn"}, "sr-Latn-RS", 1},
        {{"sr", "sr-Latn"}, "sr-ME", 1},
        {{"sr-Latn", "sr"}, "sr-RS", 1},
        {{"sr-Cyrl"}, "sr-Latn", {}},
        {{"sr-Cyrl", "sr"}, "sr-Latn", 1},
        {{"zh-Hans", "zh-Hant"}, "zh-HK", 1},
        {{"zh-Hant", "zh-Hans"}, "zh", 1},
        {{"es-ES", "es", "es-419"}, "es-Latn-419", 1},
        {{"es-ES", "es", "es-419"}, "es-419-x", 2},
        {{"es-ES", "es", "es-419"}, "es-MX", 1},
        {{"", "pt-BR", "pt-AO"}, "pt", 1},
        {{"C", "-"}, "c", {}},
    };
    for (const auto& [codes, wanted, index] : cases) {
        // A code that cannot be parsed keeps its place as nullopt, so the result still indexes the
        // original list: pt-BR is 1 although the entry before it is empty.
        std::vector<std::optional<LanguageTag>> available;
        for (const std::string_view code : codes)
            available.push_back(parse_language_tag(code));
        EXPECT_EQ(match_language_tag(wanted, available), index) << wanted;
    }
}

// Blank text and the word System both mean no preference, that is, to follow the system. Comparing
// two preferences ignores case but not the region, so uk and uk-UA differ.
TEST(Language, Preferences) {
    EXPECT_EQ(parse_language_preference(" System "), std::nullopt);
    EXPECT_EQ(parse_language_preference("  "), std::nullopt);
    EXPECT_EQ(parse_language_preference(" uk "), "uk");
    EXPECT_TRUE(same_language({}, {}));
    EXPECT_TRUE(same_language("EN", "en"));
    EXPECT_FALSE(same_language({}, "uk"));
    EXPECT_FALSE(same_language("uk", "uk-UA"));
}

#ifdef _WIN32
TEST(Language, WindowsNamesItsLanguagesByTag) {
    const auto names = detect_ui_languages();
    ASSERT_FALSE(names.empty());
    // value() throws if a reported name is not a language tag, which fails the test as well.
    for (const std::string& name : names)
        EXPECT_THAT(parse_language_tag(name).value().language(), testing::SizeIs(testing::AnyOf(2, 3))) << name;
}
#endif

} // namespace
} // namespace stillreel
