#include "app/update/banner_content.h"
#include "app/update/insert_near.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(InsertNear, LastsFromThreeMinutesBeforeUntilSixSecondsAfter) {
    const Insert inserts[] = {{.enabled = false, .time = 12 * SECONDS_PER_HOUR}, {.enabled = true, .time = 60}};
    const std::pair<double, bool> cases[] = {
        {SECONDS_PER_DAY - 120.5, false},
        {SECONDS_PER_DAY - 120, true},
        {0, true},
        {60, true},
        {66, true},
        {66.5, false},
        {12 * SECONDS_PER_HOUR, false},
    };
    for (const auto& [secs, is_near] : cases)
        EXPECT_EQ(insert_near(false, inserts, {.secs = secs}), is_near) << secs;

    const Insert before_midnight[] = {{.enabled = true, .time = SECONDS_PER_DAY - 1}};
    EXPECT_TRUE(insert_near(false, before_midnight, {.secs = 5}));
    EXPECT_TRUE(insert_near(/*insert_active=*/true, {}, {}));
}

TEST(Banner, FallsBackToTheNotesOfTheOtherLanguage) {
    const update_state::Available available{{.releases = {
                                                 {.version = "4", .notes = {.en = {"both"}, .uk = {"обидві"}}},
                                                 {.version = "3"},
                                                 {.version = "2", .notes = {.en = {"English"}}},
                                                 {.version = "1", .notes = {.uk = {"українська"}}},
                                             }}};
    std::vector<NoteGroup> expected = {{"4", {"both"}}, {"2", {"English"}}, {"1", {"українська"}}};
    EXPECT_EQ(banner_content(available, "0", 0, "en").value().notes, expected);
    expected[0].lines = {"обидві"};
    EXPECT_EQ(banner_content(available, "0", 0, "uk").value().notes, expected);
}

} // namespace
} // namespace stillreel
