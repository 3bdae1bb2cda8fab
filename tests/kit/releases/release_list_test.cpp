/*
 * Checks how the published list of releases is read and how the notes between the running and the
 * offered version are gathered. One unreadable entry is skipped alone, while an unusable answer
 * fails as a whole.
 */
#include "kit/releases/release_list.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

using Texts = std::vector<std::string>;

TEST(ReleaseList, SkipsWhatItCannotRead) {
    // A missing date or missing notes are fine, but a wrong type in either drops the entire entry.
    // Notes stay untrimmed here, unlike those of a manifest.
    const std::vector<Release> releases = parse_release_list({200, R"([
        {"version": "1", "released": "today", "notes": {"en": [" as given ", ""]}},
        {"released": "no version"}, "text", {"version": 2}, {"version": "3", "released": 3},
        {"version": "4", "notes": []}, {"version": "5", "notes": {"uk": [5]}},
        {"version": "6"}])"})
                                              .value();
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(releases[0].released, "today");
    EXPECT_EQ(releases[0].notes, (Notes{.en = {" as given ", ""}}));
    EXPECT_EQ(releases[1].version, "6");

    for (const SiteAnswer& unusable : {SiteAnswer{204, "[]"}, {200, "{}"}, {200, "[1,]"}, {200, ""}})
        EXPECT_FALSE(parse_release_list(unusable)) << unusable.body;
}

TEST(ReleaseNotes, RunFromTheOfferDownToTheRunningVersion) {
    struct Case {
        const char* running;
        const char* offered;
        Texts listed;
        /// "*" marks the entry made from the manifest.
        Texts shown;
    };
    // Newest come first, above the running version and up to the numbers of the offer, so 0.1.23
    // is shown for 0.1.23-rc. Versions that compare equal appear once, as first listed: 0.1.22-b
    // hides 0.1.22-a. The manifest adds an entry only if the list has none with the offer's
    // numbers.
    const Case cases[] = {
        {"0.1.21", "0.1.23", {}, {"0.1.23*"}},
        {"0.1.21", "0.1.23", {"0.1.20", "0.1.21", "0.1.22", "x", "0.1.23", "0.1.24-rc"}, {"0.1.23", "0.1.22"}},
        {"0.1.21", "0.1.23", {"0.1.21-rc", "0.1.22-rc", "0.1.22"}, {"0.1.23*", "0.1.22", "0.1.22-rc"}},
        {"0.1.21", "0.1.23", {"0.1.22-b", "0.1.22-a", " 0.1.22", "0.1.22"}, {"0.1.23*", " 0.1.22", "0.1.22-b"}},
        {"0.1.21", "0.1.23", {"0.1.23-rc"}, {"0.1.23-rc"}},
        {"0.1.21-rc", "0.1.23-rc", {"0.1.21", "0.1.23"}, {"0.1.23", "0.1.21"}},
    };
    for (const auto& [running, offered, listed, shown] : cases) {
        std::vector<Release> list;
        for (const std::string& version : listed)
            list.push_back({version});
        // Listed releases have no notes here, so equal notes identify the entry made from the
        // manifest.
        const Manifest manifest{.version = offered, .notes = {.uk = {"*"}}};
        Texts collected;
        for (const Release& release : collect_release_notes(manifest, parse_release_version(running).value(), list))
            collected.push_back(release.version + (release.notes == manifest.notes ? "*" : ""));
        EXPECT_EQ(collected, shown);
    }
}

} // namespace
} // namespace stillreel
