/*
 * Feeds keys, text, pastes and clicks to time fields and compares the seconds since midnight that
 * come out. Each test works on two fields in one window, so that it can also see focus pass from
 * one to the other or leave both. The driver draws the fields in each frame, and they write
 * straight into the numbers that the test reads.
 */
#include "app/design/time_input.h"

#include "support/gui_driver.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

using namespace gui;

constexpr std::uint32_t at(std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds) {
    return hours * 3600 + minutes * 60 + seconds;
}

// With the hours at 23 and the seconds at 0, a single step up or down shows that a part wraps
// without touching its neighbours.
constexpr std::uint32_t START = at(23, 42, 0);
constexpr KeyPress TAB{Key::Tab}, BACK_TAB{Key::Tab, {.shift = true}}, UP{Key::Up}, DOWN{Key::Down};

struct TwoFields {
    std::uint32_t first = START, second = START;
    // The callback holds `this` and writes to the numbers above, so the struct must not be moved.
    GuiDriver driver{[this](Ui& ui) {
        add_time_field(ui, Id("first"), {0, 0, 104, 36}, first);
        add_time_field(ui, Id("second"), {0, 50, 104, 86}, second);
    }};
};

TEST(TimeField, KeysEditOnePartAtATime) {
    const KeyPress backspace{Key::Backspace}, right{Key::Right}, left{Key::Left};
    // In "9x67" no hour can go on after 9, nor a minute after 6, so the next digit falls to the
    // next part, and the x is ignored. Moving right stops at the seconds, and a second backspace
    // in the cleared minutes goes back to the hours. After Enter or Escape the last UP does
    // nothing.
    const std::pair<std::vector<Event>, std::uint32_t> cases[] = {
        {{TextTyped{"093045"}}, at(9, 30, 45)},
        {{TextTyped{"9x67"}}, at(9, 6, 7)},
        {{TextTyped{"27"}}, at(23, 42, 0)},
        {{TextTyped{"1:5.3"}}, at(1, 5, 3)},
        {{UP, right, right, right, DOWN}, at(0, 42, 59)},
        {{left, right, backspace, backspace, DOWN}, at(22, 0, 0)},
        {{TextPasted{"7:05"}}, at(7, 5, 0)},
        {{TextPasted{"24:00"}}, START},
        {{UP, KeyPress{Key::Enter}, UP}, at(0, 42, 0)},
        {{UP, KeyPress{Key::Escape}, UP}, at(0, 42, 0)},
    };
    for (const auto& [events, expected] : cases) {
        TwoFields fields;
        // A frame of its own, so that the first field has the focus before the events arrive.
        fields.driver.frame({TAB});
        fields.driver.frame(events);
        EXPECT_EQ(fields.first, expected) << "case " << &events - &cases[0].first;
    }
}

TEST(TimeField, TabWalksThePartsAndComesBackAtTheSeconds) {
    TwoFields fields;
    // Hours, minutes up to 43, seconds, then the second field's hours down to 22. Going back
    // enters the first field at its seconds, which go up to 1.
    fields.driver.frame({TAB, TAB, UP, TAB, TAB, DOWN, BACK_TAB, UP});
    EXPECT_EQ(fields.first, at(23, 43, 1));
    EXPECT_EQ(fields.second, at(22, 42, 0));
}

TEST(TimeField, AClickPicksTheNearestPartAndOneElsewhereLeavesTheField) {
    TwoFields fields;
    // All three points are at the height of the second field. The first picks the minutes and the
    // second the seconds, while the third is outside and takes the focus away, so its UP changes
    // nothing.
    for (const Vec2 point : {Vec2{52, 68}, {100, 68}, {500, 68}}) {
        fields.driver.click(point);
        fields.driver.frame({UP});
    }
    EXPECT_EQ(fields.first, START);
    EXPECT_EQ(fields.second, at(23, 43, 1));
}

} // namespace
} // namespace stillreel
