/*
 * Pins down the JSON text of the settings and of the recent list in both directions. Writing has
 * one exact layout; reading is more lenient about order, unknown fields and missing settings, but
 * a wrong value fails the whole read with a reason. The cases are tables of text and expected
 * result, so a new rule is usually one more row.
 */
#include "app/store/recent_json.h"
#include "app/store/settings_json.h"

#include "kit/base/text.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace std::string_literals;

TEST(SettingsJson, HasAFixedLayout) {
    EXPECT_EQ(settings_to_json(default_settings()), R"({
  "inserts": [
    {
      "enabled": true,
      "time": 32400,
      "builtin": true,
      "path": ""
    }
  ],
  "idle": "Show",
  "insert_fit": "Fit",
  "rewind_at_end": true,
  "insert_muted": false,
  "check_updates": true,
  "keep_video_proportions": true,
  "language": "system"
})");
    EXPECT_THAT(*settings_to_json({}), testing::StartsWith("{\n  \"inserts\": [],\n"));
}

TEST(SettingsJson, ReadsBackEachChange) {
    // Each case departs from the defaults in one field, so a field that is lost or swapped on the
    // way shows. 4294967295 is the largest time that fits in 32 bits, and the path needs both
    // quotes and backslashes escaped.
    const Settings cases[] = {
        {.inserts = {{false, 4294967295, true, path_from_text("C:\\Відео\\\"a\".mp4")}, {true, 0, false}}},
        {.idle = IdleMode::Skip},
        {.insert_fit = InsertFit::Fill},
        {.rewind_at_end = false},
        {.insert_muted = true},
        {.check_updates = false},
        {.keep_video_proportions = false},
        {.language = "uk"},
    };
    for (const Settings& settings : cases)
        EXPECT_EQ(settings_to_json(settings).and_then(settings_from_json), settings);
}

TEST(SettingsJson, AcceptsOtherSpellings) {
    // Of a repeated key the last value counts, and the 7 before it does no harm. Structs may also
    // be arrays in the order of the fields, with missing ones at the end left at their defaults.
    // The deep case holds 100,000 nested arrays in an unknown field, which must be skipped without
    // exhausting the stack.
    const std::pair<std::string, Settings> cases[] = {
        {"\xEF\xBB\xBF{} \r\n", {}},
        {R"({"idle": 7, "idle": {"Skip": null}, "future": [1], "language": " System "})", {.idle = IdleMode::Skip}},
        {R"({"inserts": [{"time": 5, "enabled": true, "note": 1}, [false, 6, true]]})",
         {.inserts = {{true, 5}, {false, 6, true}}}},
        {R"([[], "Show", "Fill", false])", {.insert_fit = InsertFit::Fill, .rewind_at_end = false}},
        {R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "more": 1})", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(settings_from_json(text), expected) << text.substr(0, 100);
}

TEST(SettingsJson, AnyWrongValueFailsTheReadWithItsReason) {
    // The s suffix keeps the NUL inside the text; without it the string would end after "{}" and
    // be accepted. 4294967296 is one more than a time can hold.
    const std::pair<std::string, const char*> cases[] = {
        {"", "parse error"},
        {"{} x", "parse error"},
        {"{}\0x"s, "NUL"},
        {"{\"a\": \"\xFF\"}", "parse error"},
        {"7", "expected struct Settings"},
        {R"([[], "Show", "Fit", true, true, true, true, "uk", 9])", "invalid length 9"},
        {R"({"idle": "skip"})", "idle"},
        {R"({"idle": {"Skip": null, "Show": null}})", "idle"},
        {R"({"insert_fit": {"Fill": 1}})", "insert_fit"},
        {R"({"language": null})", "language"},
        {R"({"insert_muted": 1})", "insert_muted"},
        {R"({"inserts": {}})", "inserts"},
        {R"({"inserts": [null]})", "expected struct Insert"},
        {R"({"inserts": [[true]]})", "expected struct Insert with 4 elements"},
        {R"({"inserts": [{"time": 1}]})", "missing field `enabled`"},
        {R"({"inserts": [{"enabled": true}]})", "missing field `time`"},
        {R"({"inserts": [[true, 1.0]]})", "time"},
        {R"({"inserts": [[true, -1]]})", "time"},
        {R"({"inserts": [[true, 4294967296]]})", "time"},
        {R"({"inserts": [[true, 1, false, 2]]})", "path"},
    };
    for (const auto& [text, reason] : cases) {
        // A text that is read without an error turns into "accepted", which contains none of the
        // reasons.
        const std::string error = settings_from_json(text).error_or("accepted");
        EXPECT_THAT(error, testing::HasSubstr(reason)) << text;
        // Has to hold even for the input with the stray byte 0xFF.
        EXPECT_TRUE(is_valid_utf8(error)) << text;
    }
}

TEST(RecentJson, IsAnArrayOfPathsWithOnlyTheNecessaryEscapes) {
    const std::vector recent{path_from_text("C:\\v\\a.mp4"), path_from_text("/ї\t\x1F\x7F")};
    // Only the quote, the backslash and characters below 0x20 need an escape, so 0x7F, the slash
    // and the letter ї stay as they are.
    const std::string text = "[\n  \"C:\\\\v\\\\a.mp4\",\n  \"/ї\\t\\u001f\x7F\"\n]";
    EXPECT_EQ(recent_to_json(recent), text);
    EXPECT_EQ(recent_from_json(text), recent);
    EXPECT_EQ(recent_to_json({}), "[]");
    for (const char* broken : {"{}", R"("a")", R"(["a", 1])", "["})
        EXPECT_FALSE(recent_from_json(broken)) << broken;
}

} // namespace
} // namespace stillreel
