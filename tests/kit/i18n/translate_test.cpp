/*
 * Checks the lookup of translated texts and the filling of their placeholders. The lookup depends
 * on state shared by the process, first the installed catalogs and then the selected language, so
 * the steps of the first test must keep their order. The other tests call functions that need
 * neither.
 */
#include "kit/i18n/language.h"
#include "kit/i18n/translate.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

// One test, because a process installs its catalogs once.
TEST(Translate, FollowsTheSelectedLanguageOfTheFirstInstalledSet) {
    // Before anything is installed English is the only language, so asking for uk yields en.
    EXPECT_EQ(select_language("uk"), "en");
    EXPECT_EQ(translate("Mute|legend"), "Mute");

    EXPECT_TRUE(
        install_catalogs({{.code = "uk", .table = R"({"Mute|legend": "Тиша", "{} of {}": "{} з {}"})"}}).empty());
    // The second set is refused with one issue, and the lookups below still find the texts of the
    // first.
    EXPECT_EQ(install_catalogs({{.code = "uk", .table = "broken"}}).size(), 1u);
    EXPECT_EQ(select_language("UK"), "uk");
    EXPECT_EQ(current_language_code(), "uk");
    EXPECT_EQ(translate("Mute|legend"), "Тиша");
    // The same word with another context is a different key. It has no translation, so the key
    // itself is shown without its context.
    EXPECT_EQ(translate("Mute|menu"), "Mute");
    // Braces inside an argument are not filled again.
    EXPECT_EQ(translate_fill("{} of {}", 3, std::string("{}")), "3 з {}");

    select_language("en");
    EXPECT_EQ(translate("Mute|legend"), "Mute");
}

// The last bar decides: in "a|b|c" it cuts off c, but in "a|b | c" it has spaces around it, so the
// whole key stays.
TEST(Translate, OnlyABarBetweenWordsBeginsAContext) {
    EXPECT_EQ(strip_context("a|b|c"), "a|b");
    for (const std::string_view key : {"", "|", "|a", "a|", "a |b", "a| b", "a\u00A0|b", "a|b | c"})
        EXPECT_EQ(strip_context(key), key);
}

// Plain braces count on their own, unmoved by numbered ones: {0}{}{}{} gives x, x, y and then
// nothing. An index without an argument gives nothing, but one too large for a number stays as
// text.
TEST(Fill, Braces) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {00}", "y x"}, {"{0}{}{}{}", "xxy"}, {"{5}", ""},
        {"{{}}", "{}"},      {"{{{}}}", "{x}"},    {"}{", "}{"},
        {"{a{}}", "{ax}"},   {"{+1}", "{+1}"},     {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(fill_braces(text, "x", 'y'), filled) << text;
}

// A doubled percent sign is no escape: the first stays and %d takes the 7. The second %@ has no
// argument left and vanishes.
TEST(Fill, Percent) {
    EXPECT_EQ(fill_percent("%@, %%d and %@ of 100%", "%d", 7), "%d, %7 and  of 100%");
}

TEST(Fill, DecimalsUseTheSeparatorOfTheLanguage) {
    EXPECT_EQ(format_decimal(1234.56, 1, "uk"), "1234,6");
    EXPECT_EQ(format_decimal(-12.345, 1, "EN_gb"), "-12.3");
    EXPECT_EQ(format_decimal(2, 2, "-en"), "2,00");
}

} // namespace
} // namespace stillreel
