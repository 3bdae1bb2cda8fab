/*
 * Checks the end-time feature from its wording up to its window: formatted times, preview
 * sentences, the chips of the status pill, and then the panel driven by keys and clicks. The
 * window tests share a fixture that sets the clock to ten, and they open the draft, type a time
 * and compare the commands that come out with the expected ones. Reading the commands also removes
 * them, so a later check sees only what was sent since.
 */
#include "app/main_window/end_at_preview.h"
#include "app/main_window/formats.h"
#include "app/main_window/status_pill.h"
#include "content_driver.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace gui;
using enum EndMode;
using command::EndAt;
using testing::ElementsAre;
using testing::IsEmpty;

// Times of day are seconds since midnight: 10 × 3600 is 36'000, and 1800 more make half past ten.
constexpr std::int64_t TODAY = 700'000;
constexpr std::uint32_t TEN = 36'000, HALF_PAST_TEN = 37'800;

// Fractions are cut, not rounded, so 3599.9 stays at 59:59. Negative and undefined durations show
// as zero. A time of day wraps after 86'400 seconds: 90'061 leaves 3661, which is 01:01:01.
TEST(Formats, CutToWholeSeconds) {
    EXPECT_EQ(format_duration(3599.9), "59:59");
    EXPECT_EQ(format_duration(3605), "1:00:05");
    EXPECT_EQ(format_duration(-1), "00:00");
    EXPECT_EQ(format_duration(std::nan("")), "00:00");
    EXPECT_EQ(format_time_of_day(90'061.9), "01:01:01");
}

TEST(EndAtPreview, SaysWhatWillHappen) {
    // There are 30 minutes until the target. 27 minutes of video need 27 / 30 = 0.90×. 40 would
    // need 1.33×, are held at 1.20× and get through 36, so 4 are left. 20 would need 0.67×, are
    // held at 0.80× and take 25.
    const std::tuple<EndMode, double, std::string> cases[] = {
        {AdjustSpeed, 27, "|Plays at 0.90× so the video ends at 10:30:00. Pauses and seeks are taken into account."},
        {AdjustSpeed, 40, "Too short for the video. |Plays at 1.20× and stops at 10:30:00, 04:00 before the end."},
        {AdjustSpeed, 20, "Too long for the video. |Plays at 0.80× and ends at 10:25:00, before the end time."},
        {StopVideo, 40, "|Plays at 1.00× and stops at 10:30:00, 10:00 before the end."},
        {StopVideo, 20, "|The video ends at 10:20:00, before the end time."},
    };
    for (const auto& [mode, minutes, sentence] : cases) {
        const EndAtPreview preview = preview_end_at({.target = HALF_PAST_TEN, .mode = mode}, TEN, minutes * 60);
        EXPECT_EQ(preview.warning + "|" + preview.outcome, sentence);
    }
    // A target equal to the present moment already counts as passed.
    EXPECT_EQ(preview_end_at({.target = TEN}, TEN, 60).warning, "That time has passed.");
}

TEST(StatusPill, SaysHowTheVideoWillEnd) {
    const auto pill = [](bool adjust_speed, RateClamp clamp, double rate, bool playing) {
        // In the case that ends early, 36'000 − 125.4 gives 35'874.6, which is cut to 09:57:54.
        const EndAtView plan{{.ends_early_by = 125.4, .clamp = clamp}, rate, TODAY, TEN, adjust_speed};
        std::string line;
        for (const PillChip& chip : status_chips(plan, playing)) {
            for (const auto& [text, style] : chip)
                line += (style == PillSegment::Style::Warning ? "!" : "") + text;
            line += "|";
        }
        return line;
    };
    EXPECT_EQ(pill(false, RateClamp::None, 1, false), "Paused|Stops at 10:00:00|");
    EXPECT_EQ(pill(true, RateClamp::None, 1.05, true), "Ends 10:00:00|1.05×|");
    EXPECT_EQ(pill(true, RateClamp::None, 1.05, false), "Paused|plays at 1.05× to end at 10:00:00|");
    EXPECT_EQ(pill(true, RateClamp::High, 1.2, true), "Stops at 10:00:00|!1.20× at most|");
    EXPECT_EQ(pill(true, RateClamp::Low, 0.8, true), "Ends early at 09:57:54|!0.80× at least|");
}

class EndAtWindow : public testing::Test, protected ContentDriver {
protected:
    EndAtWindow() { clock = {TODAY, TEN}; }

    /// As the shortcut does, with the typing in the same frame.
    void open_and_type(std::string time) {
        toggle_end_at(state.end_at, view, clock.secs);
        gui.type(std::move(time));
    }

    void press_after_tabs(int tabs) {
        for (int i = 0; i < tabs; ++i)
            gui.key(Key::Tab);
        gui.key(Key::Enter);
    }

    const Vec2 end_button = layout_hud({0, 0, 960, 540}).end.center();
};

TEST_F(EndAtWindow, TakesTypingAtOnceOverAHiddenBarAndStartsOnlyATimeAhead) {
    gui.wait(Seconds(3));
    gui.wait(Seconds(1));
    open_and_type("1030");
    gui.key(Key::Enter);
    EXPECT_THAT(take_commands(), ElementsAre(EndAt{TODAY, HALF_PAST_TEN, false}));

    // Nine lies before the clock's ten, so Enter sends nothing and the panel stays open for a
    // correction.
    open_and_type("0900");
    gui.key(Key::Enter);
    EXPECT_TRUE(state.end_at.open);
    EXPECT_THAT(take_commands(), IsEmpty());
}

TEST_F(EndAtWindow, TabLeadsFromTheSecondsThroughTheModesToEveryButton) {
    view.end_at = EndAtView{{}, 1, TODAY, TEN + 60, false};
    const std::vector<ConductorCommand> outcomes[] = {{command::ClearEndAt{}}, {}, {EndAt{TODAY, HALF_PAST_TEN, true}}};
    for (int tabs = 1; const auto& commands : outcomes) {
        open_and_type("103000");
        // Six digits leave the focus on the seconds. Two Tabs pass the first mode and reach the
        // second, which Enter selects; hence the true in the last outcome.
        press_after_tabs(2);
        press_after_tabs(tabs++);
        EXPECT_EQ(take_commands(), commands);
        EXPECT_FALSE(state.end_at.open);
    }
}

TEST_F(EndAtWindow, TheEnterThatOpensItStartsNothing) {
    // Tries Enter on one control after another until the panel opens, at most 20 times. Controls
    // passed on the way may send commands of their own, so only EndAt is ruled out below.
    for (int tabs = 0; tabs < 20 && !state.end_at.open; ++tabs)
        press_after_tabs(1);
    EXPECT_TRUE(state.end_at.open);
    EXPECT_THAT(take_commands(), testing::Not(testing::Contains(testing::VariantWith<EndAt>(testing::_))));
}

TEST_F(EndAtWindow, ClosesWithoutACommandAndReopensAtTheHours) {
    const std::function<void()> ways[] = {
        [&] { gui.key(Key::Escape); },      [&] { gui.click({100, 200}); }, [&] { gui.click(end_button); },
        [&] { view.insert_active = true; }, [&] { view.main.reset(); },     [&] { gui.key(Key::Escape); },
    };
    for (const auto& close : ways) {
        open_and_type("1030");
        EXPECT_EQ(state.end_at.target, HALF_PAST_TEN);
        close();
        gui.wait(Seconds(0.6));
        EXPECT_FALSE(state.end_at.open);
        // Undoes the ways that started an insert or took the video away, since the panel does not
        // open in either state.
        view = {.main = deck({640, 360})};
        gui.wait(Seconds(0.6));
    }
    EXPECT_THAT(take_commands(), IsEmpty());
}

TEST_F(EndAtWindow, IsWholeInTheSmallestWindow) {
    gui.input.size = {420, 280};
    // Set before opening, as the draft keeps its mode when there is no plan to take one from.
    state.end_at.mode = AdjustSpeed;
    open_and_type("1030");
    // This click lands on the hours, so 11 replaces 10 while the minutes stay: 11:30 is 3600
    // seconds after 10:30.
    gui.click({140, 60});
    gui.type("11");
    gui.click({340, 250});
    EXPECT_THAT(take_commands(), ElementsAre(EndAt{TODAY, HALF_PAST_TEN + 3600, true}));
}

} // namespace
} // namespace stillreel
