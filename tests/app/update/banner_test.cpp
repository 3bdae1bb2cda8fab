/*
 * Tests when an insert counts as near, what the update banner says, and how its buttons react. The
 * ShownBanner fixture turns an update state into content, draws it in a small window, and collects
 * the actions that the banner returns. It clicks by distance from the corner of the rectangle last
 * drawn, so show() has to run before any click.
 */
#include "app/update/banner.h"
#include "app/update/insert_near.h"
#include "support/gui_driver.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(InsertNear, LastsFromThreeMinutesBeforeUntilSixSecondsAfter) {
    // The insert at 60 is near from 60 - 180 = -120, which is 120 seconds before the previous
    // midnight, until 60 + 6 = 66. The disabled one at noon never counts.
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

    // The end wraps as well: 5 seconds after midnight is exactly 6 after this insert.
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
    // Version 3 has no notes and gets no group. In Ukrainian only the first group changes, as the
    // others have one language each.
    std::vector<NoteGroup> expected = {{"4", {"both"}}, {"2", {"English"}}, {"1", {"українська"}}};
    EXPECT_EQ(banner_content(available, "0", 0, "en").value().notes, expected);
    expected[0].lines = {"обидві"};
    EXPECT_EQ(banner_content(available, "0", 0, "uk").value().notes, expected);
}

class ShownBanner : public testing::Test {
protected:
    void show(const UpdateState& state) {
        content = banner_content(state, "1.0.0", 0, "en").value();
        driver.frame();
    }

    gui::Vec2 last_button() const { return rect.at(gui::RIGHT_BOTTOM) - gui::Vec2{40, 35}; }

    BannerContent content;
    gui::Rect rect;
    std::vector<BannerAction> actions;
    GuiDriver driver{[this](gui::Ui& ui) {
                         const BannerResponse response = show_update_banner(ui, content);
                         rect = response.rect;
                         if (response.action)
                             actions.push_back(*response.action);
                     },
                     {420, 280}};
};

TEST_F(ShownBanner, KeepsItsButtonsInTheSmallestWindowUnderLongNotes) {
    // The notes are 40 lines of 99 letters, far more than 420 x 280 can show.
    show(update_state::Available{{.releases = {{.version = "2.0.0", .notes = {.en = {40, std::string(99, 'w')}}}}}});
    // Equal to its own intersection with the window, so no part of the banner lies outside.
    EXPECT_EQ(rect, rect.intersection({0, 0, 420, 280}));
    driver.click(last_button());
    driver.click(last_button() - gui::Vec2{110, 0});
    EXPECT_EQ(actions, (std::vector{BannerAction::Download, BannerAction::Later}));
}

TEST_F(ShownBanner, APressOnCancelDoesNotRestartWhenTheDownloadEndsUnderIt) {
    show(update_state::Downloading{});
    driver.press(last_button());
    // The content changes while the button is held down, so press and release meet different
    // buttons at the same place. Only the full click afterwards may restart.
    show(update_state::Ready{});
    driver.release(last_button());
    EXPECT_TRUE(actions.empty());
    driver.click(last_button());
    EXPECT_EQ(actions, std::vector{BannerAction::RestartNow});
}

} // namespace
} // namespace stillreel
