/*
 * Works a select, a button and a toggle through a driver that calls the widget code anew in each
 * frame. Results are gathered outside that code, so a pick or click in any frame of a gesture is
 * kept until the checks.
 */
#include "app/design/select.h"
#include "app/design/widgets.h"

#include "support/gui_driver.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace gui;

TEST(Widgets, ASelectIsPickedFromByPointerAndByKeyboard) {
    std::vector<std::size_t> picks;
    GuiDriver driver([&](Ui& ui) {
        constexpr std::string_view OPTIONS[] = {"one", "two", "three"};
        if (const auto pick = add_select(ui, "numbers", {0, 0, 200, 36}, "one", OPTIONS))
            picks.push_back(*pick);
    });
    const Vec2 box{50, 18}, first_row{50, 58};
    // Open, pick row 0, click where the closed list was, open, close by the box, click there
    // again. One pick comes of it.
    for (const Vec2 point : {box, first_row, first_row, box, box, first_row})
        driver.click(point);
    EXPECT_THAT(picks, testing::ElementsAre(0));

    // Enter opens the list at "one", Down and Enter pick 1. The select is still given "one" as its
    // value, so Space opens it there again, and Up wraps round to the last row, 2.
    for (const Key key : {Key::Tab, Key::Enter, Key::Down, Key::Enter, Key::Space, Key::Up, Key::Space})
        driver.key(key);
    EXPECT_THAT(picks, testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(driver.context.any_popup_open());
}

TEST(Widgets, ADisabledButtonIsSkippedByPointerAndKeyboard) {
    bool clicked = false, on = false;
    GuiDriver driver([&](Ui& ui) {
        // The `|=` keeps a click from any frame, as the callback runs many times.
        clicked |= add_button_at(ui, Id("button"), {0, 0, 96, 36}, "Start", ButtonStyle::Primary, false);
        add_toggle(ui, Id("toggle"), Rect::anchored({0, 50}, LEFT_TOP, TOGGLE_SIZE), on);
    });
    driver.click({10, 10});
    // One Tab must reach the toggle, past the disabled button, for Space to switch it on.
    driver.key(Key::Tab);
    driver.key(Key::Space);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(on);
}

} // namespace
} // namespace stillreel
