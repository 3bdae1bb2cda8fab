/*
 * Pins down how text and environment values behave at their edges: broken UTF-8, Unicode white
 * space, the limits of 64-bit numbers, variables that are empty rather than unset, and Windows
 * paths that are not valid UTF-16.
 */
#include "kit/base/environment.h"
#include "kit/base/text.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

// The number of replacement characters matters: a sequence cut short, F0 9F 98, becomes one, while
// the surrogate ED A0 80 becomes three, one for each byte.
TEST(Text, InvalidSequencesAreReplacedAndTheRestSurvives) {
    const std::pair<std::string, std::string> cases[] = {
        {"aї中😀", "aї中😀"},    {"a\xFFz", "a�z"},       {"\xC0\x80", "��"},
        {"\xED\xA0\x80", "���"}, {"z\xF0\x9F\x98", "z�"}, {"\xF4\x90\x80\x80", "����"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(to_valid_utf8(bytes), text);
        EXPECT_EQ(is_valid_utf8(bytes), bytes == text);
    }
}

TEST(Text, TrimsUnicodeWhiteSpaceButNoHalfCharacter) {
    EXPECT_EQ(trim("\u3000\t a b\u00A0\n"), "a b");
    EXPECT_EQ(trim(" \u2003 "), "");
    // The letter is D0 A0 and U+00A0 is C2 A0, so trimming by single bytes would cut the letter in
    // half.
    EXPECT_EQ(trim("Р"), "Р"); // ends in the same byte as U+00A0
}

TEST(Text, UnsignedNumbers) {
    EXPECT_EQ(parse_unsigned("+18446744073709551615"), UINT64_MAX);
    // The last number is 2 to the power of 64, one more than fits, and must be refused rather than
    // wrap to 0.
    for (const char* text : {"", "+", "++1", "-1", "1 ", "18446744073709551616"})
        EXPECT_EQ(parse_unsigned(text), std::nullopt) << text;
}

TEST(Environment, EmptyIsNotUnset) {
    for (const std::optional<std::string>& value : {std::optional<std::string>(), {""}, {"шлях"}}) {
        const ScopedEnvironment variable("STILLREEL_TEST", value);
        EXPECT_EQ(environment_text("STILLREEL_TEST"), value);
    }
}

#ifdef _WIN32
TEST(Text, APathWithAnUnpairedSurrogateConverts) {
    EXPECT_EQ(path_text(std::wstring{L'a', 0xD83D, L'b', 0xD83D, 0xDE00}), "a�b😀");
    EXPECT_EQ(path_from_text("ї😀").native(), L"ї😀");
}
#endif

} // namespace
} // namespace stillreel
