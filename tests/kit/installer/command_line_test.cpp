/*
 * Checks that a program and its arguments are joined into one Windows command line that splits
 * back into the same parts, and that what cannot be written so is refused.
 */
#include "kit/installer/command_line.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

// Backslashes are doubled only before a quote, the closing one included. Two of them before a
// quote become five: four for the pair and one for the quote.
TEST(CommandLine, QuotesAsWindowsUnquotes) {
    const std::pair<const char*, std::string> cases[] = {
        {R"(/LOG=C:\a\)", R"(/LOG=C:\a\)"},
        {R"(/LOG=C:\a b\)", R"("/LOG=C:\a b\\")"},
        {"", R"("")"},
        {"a\tb", "\"a\tb\""},
        {R"(a"b\\"c)", R"(a\"b\\\\\"c)"},
    };
    for (const auto& [argument, written] : cases)
        EXPECT_EQ(build_command_line(R"(C:\x y\setup.exe)", {"first", argument}),
                  R"("C:\x y\setup.exe" first )" + written);
}

TEST(CommandLine, RefusesWhatCannotBeWritten) {
    EXPECT_FALSE(build_command_line(R"(a" "b)", {}));
    EXPECT_FALSE(build_command_line(R"(C:\folder\)", {}));
    // A null character would end the command line early, so it is refused.
    EXPECT_FALSE(build_command_line("setup.exe", {std::string("a\0b", 3)}));
}

} // namespace
} // namespace stillreel
