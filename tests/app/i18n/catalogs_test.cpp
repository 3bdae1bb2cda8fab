/*
 * Holds the translations against the program's own source code. A small scanner reads the source
 * files as text, collects the literals passed to the translating functions and looks each up in
 * the Ukrainian catalog; the scanner has a test of its own. Other tests check that the catalogs
 * install without a log line and that translations keep the placeholders of their keys.
 */
#include "app/i18n/i18n.h"
#include "kit/base/text.h"
#include "kit/i18n/translate.h"
#include "support/captured_log.h"

#include <fstream>
#include <regex>

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using testing::ElementsAre;

/// The literals in the first argument of a call. Adjacent ones are one text; each side of a `?:` is its own.
void collect_literals(std::string_view arguments, std::vector<std::string>& keys) {
    bool adjacent = false;
    // Stops at a comma outside inner parentheses or at the parenthesis that closes the call, which
    // takes the depth to -1. In `on(a, b) ? "A" : "B"` the inner comma is at depth 1 and is
    // passed. Code that ends before either makes `at` throw.
    for (int depth = 0, i = 0; depth >= 0 && !(depth == 0 && arguments.at(i) == ','); ++i) {
        const char c = arguments.at(i);
        if (c == '"') {
            if (!adjacent)
                keys.emplace_back();
            // Swallows the whole literal, so commas and parentheses inside it don't count. A
            // backslash is dropped and the character after it taken as it stands, which turns \"
            // into a plain quote.
            while (arguments.at(++i) != '"')
                keys.back() += arguments.at(arguments[i] == '\\' ? ++i : i);
        }
        // After a literal `c` is still its opening quote. White space keeps the state, and
        // anything else, such as the colon of a `?:`, ends it, so that the next literal begins a
        // new text.
        adjacent = c == '"' || (adjacent && is_white_space(c));
        depth += (c == '(') - (c == ')');
    }
}

std::vector<std::string> keys_looked_up(std::string_view code) {
    std::vector<std::string> keys;
    // The names include the parenthesis, so "translate(" doesn't match inside "translate_fill(".
    // Keys come out grouped by function and not in the order of the code.
    for (const std::string_view call : {"translate(", "translate_fill(", "translatable("})
        for (std::size_t at = 0; (at = code.find(call, at)) != code.npos;)
            collect_literals(code.substr(at += call.size()), keys);
    return keys;
}

std::vector<std::string> placeholders(const std::string& text) {
    // The whole forms, such as {} and {0}, are tried before a lone brace, so an unpaired brace
    // shows up as a difference. The order of the matches counts too.
    static const std::regex placeholder(R"(\{\d*\}|[{}]|%[@d])");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

const Catalog& ukrainian() {
    // The catalogs must be installed before one can be taken from them.
    setup_i18n("uk");
    return installed_catalogs().catalogs.at(1);
}

TEST(Catalogs, InstallWithoutAnIssue) {
    // Created before the setup, so that it catches what the setup logs.
    const CapturedLog log;
    EXPECT_EQ(setup_i18n("uk"), "uk");
    EXPECT_THAT(log.lines(), testing::IsEmpty());
    EXPECT_EQ(translate("Mute|legend"), "Без звуку");
    EXPECT_EQ(fill_percent(translate("About %@"), "Stillreel"), "Про Stillreel");
    EXPECT_EQ(resolve_language(installed_catalogs(), {}, {{"ru-RU"}}), 1u);
}

TEST(Catalogs, EveryTextKeepsThePlaceholdersOfItsKey) {
    for (const auto& [key, text] : ukrainian())
        EXPECT_EQ(placeholders(text), placeholders(key)) << key;
}

TEST(Catalogs, TheScanFindsKeysInEveryFormThatTheCodeUses) {
    // The "no" literals are in second arguments or outside a call and must be left out, and `key`
    // is a variable with nothing to collect.
    EXPECT_THAT(keys_looked_up(R"code(f(translate(on(a, b) ? "A" : "B, (b"), "no"); translate(key);
                                      translate_fill(
                                          "C \"{}\" "
                                          "D", "no"); {translatable("E"), "no"})code"),
                ElementsAre("A", "B, (b", "C \"{}\" D", "E"));
}

TEST(Catalogs, HoldEveryTextThatTheCodeLooksUp) {
    const Catalog& catalog = ukrainian();
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_from_text(SOURCE_FOLDER))) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        for (const std::string& key : keys_looked_up(std::string(std::istreambuf_iterator(file), {}))) {
            EXPECT_TRUE(catalog.contains(key)) << path_text(entry.path()) << ": " << key;
            ++found;
        }
    }
    // Without this, a wrong folder or a scanner that finds nothing would pass.
    EXPECT_GT(found, 0u);
}

} // namespace
} // namespace stillreel
