/*
 * Checks two pieces of input logic without the whole window: which actions a key press gives, and
 * with what time and mode the end-time draft opens. The first runs the shortcut reader in a frame
 * of its own for each case; the second calls the toggle on a fresh draft each time, so no state
 * passes from one call to the next.
 */
#include "app/main_window/shortcuts.h"

#include "app/main_window/end_at_draft.h"
#include "support/gui_driver.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

using namespace gui;

TEST(Shortcuts, MatchByCtrlAndTolerateShiftAndAlt) {
    constexpr Modifiers CTRL{.ctrl = true}, SHIFT{.shift = true}, ALT{.alt = true};
    const struct {
        KeyPress press;
        std::vector<UiAction> actions;
        bool fullscreen = false;
    } cases[] = {
        {{Key::Space, SHIFT}, {command::TogglePlay{}}},
        {{Key::Space, CTRL}, {}},
        {{Key::Down}, {command::SetVolume{0.95f}}},
        {{Key::M}, {command::SetMuted{true}}},
        {{Key::E}, {ToggleEndAt{}}},
        {{Key::Right}, {command::SeekBy{5}}},
        {{Key::Right, ALT}, {command::SeekBy{30}}},
        {{Key::Left, SHIFT}, {command::SeekBy{-30}}},
        {{Key::Left, CTRL}, {}},
        {{Key::Enter, CTRL}, {SetFullScreen{true}}},
        {{Key::F}, {SetFullScreen{false}}, true},
        {{Key::Escape}, {SetFullScreen{false}}, true},
        {{Key::Escape}, {}},
        {{Key::W}, {}},
        {{Key::W, CTRL}, {MenuCommand::CloseVideo}},
        {{Key::Comma, {.ctrl = true, .shift = true}}, {MenuCommand::Settings}},
    };
    for (const auto& each : cases) {
        std::vector<UiAction> actions;
        GuiDriver driver([&](Ui& ui) { actions.append_range(read_shortcuts(ui, {}, each.fullscreen)); });
        KeyPress repeated = each.press;
        repeated.repeat = true;
        // The same key arrives twice in one frame, the second time as a repeat, and must still
        // give no more than one action.
        driver.frame({each.press, repeated});
        EXPECT_EQ(actions, each.actions) << "case " << &each - cases;
    }
}

TEST(EndAtDraft, OpensOnTheNextWholeMinuteOfTodayOrOnThePlanInForce) {
    ConductorView view;
    const auto opened_at = [&](double now) {
        EndAtDraft draft;
        toggle_end_at(draft, view, now);
        return draft.open ? std::optional(std::pair(draft.target, draft.mode)) : std::nullopt;
    };
    EXPECT_EQ(opened_at(0), std::nullopt);
    view.main = DeckView{.position = 100, .duration = 400.5};
    // 300.5 seconds remain, so the video would end at 36'320.5; the next whole minute is 36'360,
    // or 10:06:00.
    EXPECT_EQ(opened_at(36020), std::pair(36360u, EndMode::StopVideo));
    // Here the end would fall after midnight, so the draft stops at the last second of the day,
    // 86'399.
    EXPECT_EQ(opened_at(86300), std::pair(86399u, EndMode::StopVideo));
    // A plan in force wins over the calculation and brings its mode along.
    view.end_at = EndAtView{.target_secs = 66600, .adjust_speed = true};
    EXPECT_EQ(opened_at(36020), std::pair(66600u, EndMode::AdjustSpeed));
    view.insert_active = true;
    EXPECT_EQ(opened_at(36020), std::nullopt);
}

} // namespace
} // namespace stillreel
