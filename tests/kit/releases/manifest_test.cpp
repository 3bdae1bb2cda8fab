/*
 * Checks how an update manifest is parsed, which problems are reported, and how a site's answer
 * becomes an offer, no offer or an error. manifest_with() appends a member that overrides an
 * earlier one of the same key, so a case can spoil one value and keep the rest valid.
 * problems_of() gives the resulting complaints, or an empty list for a good manifest.
 */
#include "kit/releases/manifest.h"

#include <gmock/gmock.h>

#include <format>

namespace stillreel {
namespace {

using testing::ElementsAre;

// A constexpr string of static lifetime cannot keep memory from the heap, so this works only while
// the text fits inside the string object.
constexpr std::string BOM = "\xEF\xBB\xBF";

/// A valid manifest. A key given twice keeps its last value, so `more` can replace any member.
std::string manifest_with(std::string_view more) {
    // Doubled braces are literal ones for std::format. With nothing to add, an unknown member
    // follows the last comma, which keeps the JSON valid and shows that unknown keys are accepted.
    return std::format(R"({{"schema": 1, "platform": "windows", "target": "prod", "version": "0.1.22",
                            "file": "Setup-1.2_x64.exe", "size": 5, "sha256": "{}", {}}})",
                       std::string(64, 'a'), more.empty() ? R"("unknown": [])" : more);
}

std::vector<std::string> problems_of(std::string_view body) {
    return parse_manifest(body, "windows", "prod").error_or(std::vector<std::string>());
}

TEST(Manifest, IsReadWithItsNotesTrimmed) {
    // The size is the largest 64-bit value and would lose digits if read as a double. Blank notes
    // are dropped, even one holding only a no-break space, and an unknown language is ignored
    // though it is no list.
    const std::string body = manifest_with(
        R"("size": 18446744073709551615, "notes": {"en": ["  First ", "", "\u00a0", "Second"], "fr": 1})");
    const Manifest manifest = parse_manifest(BOM + body + "\n\t \r", "windows", "prod").value();
    EXPECT_EQ(manifest.version, "0.1.22");
    EXPECT_EQ(manifest.file, "Setup-1.2_x64.exe");
    EXPECT_EQ(manifest.size, 18446744073709551615u);
    EXPECT_EQ(manifest.sha256, std::string(64, 'a'));
    EXPECT_EQ(manifest.notes, (Notes{.en = {"First", "Second"}}));
}

TEST(Manifest, MustBeOneJsonObject) {
    const std::string valid = manifest_with("");
    // One byte order mark is allowed, two are not. The text after the null must be noticed, so the
    // body cannot be handled as a C string.
    for (const std::string& body : {std::string(), BOM + BOM + valid, valid + "x", valid + '\0' + "x",
                                    manifest_with("\"released\": \"\xFF\""), std::string(200'000, '[')})
        EXPECT_THAT(problems_of(body), ElementsAre("not JSON")) << body.substr(0, 300);
    // Closed brackets are valid JSON, so this depth has to be parsed to the end before the type is
    // refused.
    EXPECT_THAT(problems_of(std::string(200'000, '[') + std::string(200'000, ']')), ElementsAre("not a JSON object"));
    // All problems are reported together and in this order. Notes and the release date may be
    // absent.
    EXPECT_THAT(problems_of("{}"),
                ElementsAre("schema is not 1", "platform is not windows", "built for another target than prod",
                            "version does not parse", "file is not a plain file name", "size is not a positive integer",
                            "sha256 is not 64 lowercase hex digits"));
}

TEST(Manifest, RefusesEachBadValue) {
    const auto quoted = [](std::size_t count, char digit) { return '"' + std::string(count, digit) + '"'; };
    // 4294967297 is 2^32 + 1 and would pass as schema 1 if narrowed to 32 bits.
    // 18446744073709551616 is 2^64, one more than fits. Windows reserves device names such as nul
    // and Com1 in any case and even with an extension.
    const std::tuple<const char*, std::vector<std::string>, const char*> cases[] = {
        {"schema", {"1.0", R"("1")", "2", "-1", "true", "4294967297"}, "schema is not 1"},
        {"platform", {R"("Windows")", "null"}, "platform is not windows"},
        {"version",
         {R"("1.2")", R"("1.2.3.4")", R"("1..3")", R"("v1.2.3")", R"("1.2.3-")", R"("1.2.3-a b")", R"("1.2.3+b")",
          R"("+1.2.3")", R"("1.2.3\n")", R"("1.2.18446744073709551616")"},
         "version does not parse"},
        {"file",
         {R"("")", R"(".exe")", R"("_a.exe")", R"("a..b")", R"("a/b")", R"("a\\b")", R"("c:a")", R"("a b")", R"("ї")",
          R"("a\u0000b")", R"("nul")", R"("Com1.exe")", R"("LPT9.a.exe")"},
         "file is not a plain file name"},
        {"size", {"0", "-5", "1.5", "1e3", "18446744073709551616"}, "size is not a positive integer"},
        {"sha256", {quoted(64, 'A'), quoted(63, 'a'), quoted(65, 'a')}, "sha256 is not 64 lowercase hex digits"},
        {"notes", {R"({"en": ["a", 1]})", R"({"en": "a"})"}, "notes.en is not a list of strings"},
        {"notes", {R"({"uk": null})"}, "notes.uk is not a list of strings"},
        {"notes", {"[]", "null"}, "notes is not an object"},
        {"released", {"5", "null"}, "released is not a string"},
    };
    for (const auto& [key, values, problem] : cases)
        for (const std::string& value : values)
            EXPECT_THAT(problems_of(manifest_with(std::format("\"{}\": {}", key, value))), ElementsAre(problem))
                << value;
}

TEST(ManifestResponse, OffersOnlyANewerVersion) {
    // Parts compare as numbers, so 0.1.100 is newer than 0.1.21. A suffix ranks below the plain
    // version, but two suffixes on the same numbers count as equal: rc2 is not offered to rc. The
    // doubled backslash leaves a JSON escape for a tab, which is trimmed.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"0.1.21", "0.1.22", true},     {"0.1.21", "0.1.100", true},         {"1.99.99", " 02.0.0\\t", true},
        {"0.1.21-rc", "0.1.21", true},  {"0.1.20", "0.1.21-rc.1-fix", true}, {"0.1.21", "0.1.21", false},
        {"0.1.21", "0.1.21-rc", false}, {"0.1.21-rc", "0.1.21-rc2", false},  {"0.2.0", "0.1.99", false},
    };
    for (const auto& [running, published, offered] : cases) {
        const SiteAnswer answer{200, manifest_with(std::format(R"("version": "{}")", published))};
        EXPECT_EQ(read_manifest_response(answer, "windows", "prod", running).value().has_value(), offered)
            << published << " to " << running;
    }
}

TEST(ManifestResponse, TellsNoUpdateFromAFailure) {
    const auto read = [](std::optional<SiteAnswer> answer, const char* running = "0.1.21") {
        // Reduces an offer to a bool and leaves errors as they are, so no update (false) stays
        // distinct from a failure.
        return read_manifest_response(answer, "windows", "prod", running).transform([](const auto& offer) {
            return offer.has_value();
        });
    };
    // 404 means that nothing is published, even if the body is a valid manifest.
    EXPECT_EQ(read(SiteAnswer{404, manifest_with("")}), false);
    EXPECT_EQ(read(std::nullopt), std::unexpected(UpdateError::SiteUnavailable));
    EXPECT_EQ(read(SiteAnswer{206, manifest_with("")}), std::unexpected(UpdateError::BadAnswer));
    EXPECT_EQ(read(SiteAnswer{200, "{}"}), std::unexpected(UpdateError::BadAnswer));
    // The running version must parse too, or there is nothing to compare with.
    EXPECT_EQ(read(SiteAnswer{200, manifest_with("")}, "nightly"), std::unexpected(UpdateError::BadAnswer));
}

} // namespace
} // namespace stillreel
