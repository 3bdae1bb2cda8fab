/*
 * Drives a small scene of overlapping widgets with a simulated pointer and keyboard, and compares
 * the log of what the widgets reported with the expected order. The scene is rebuilt in every
 * frame by body(), which calls menu() while the menu is shown; both report through widget(), and
 * tests collect the log with take_seen(). The animation test at the end uses a driver of its own.
 */
#include "support/gui_driver.h"

#include <gmock/gmock.h>

namespace stillreel::gui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A backdrop with a button and a slider on it, an area over it, and a menu with a submenu.
class Interaction : public testing::Test {
protected:
    // The area starts at x 290 with a margin of 10, so 295 hits the area but not its widget, while
    // 310 hits the widget. BACKDROP lies clear of everything else, and menus open there.
    static constexpr Vec2 BACKDROP{500, 400}, BUTTON{20, 20}, SLIDER{20, 60}, IN_AREA{310, 20}, AREA_MARGIN{295, 20};

    // Appends one entry for each thing that happened in this frame, in the fixed order of the
    // table, so tests can compare the plain list.
    Response widget(Ui& ui, std::string name, Rect rect, Sense sense = Sense::Click) {
        const Response response = ui.interact(Id(name), rect, sense);
        for (const auto& [happened, what] : {std::pair{response.clicked, " clicked"},
                                             {response.drag_started, " drag started"},
                                             {response.drag_stopped, " drag stopped"},
                                             {response.gained_focus, " focused"}})
            if (happened)
                seen.push_back(name + what);
        return response;
    }

    void menu(Ui& ui) {
        for (int i = 0; i < menu_rows; ++i) {
            const Response row = widget(ui, "row " + std::to_string(i), ui.allocate(30));
            if (i == 0 && row.clicked)
                ui.open_popup(Id("submenu"));
            // The popup is declared in every frame, open or not, because one that is no longer
            // declared gets closed. It needs the rectangle of row 0, which is known only here.
            if (i == 0)
                ui.popup({.id = Id("submenu"), .owner = row.rect, .side = Popup::Side::Right, .content_width = 50},
                         [&](Ui& submenu) { widget(submenu, "subrow", submenu.allocate(30)); });
        }
    }

    // The order matters: the backdrop covers the whole window and comes first, so the widgets
    // added after it lie on top and take the pointer.
    void body(Ui& ui) {
        if (widget(ui, "backdrop", ui.rect(), Sense::PointerOnly).secondary_clicked)
            ui.open_popup(Id("menu"));
        widget(ui, "button", {10, 10, 100, 40});
        widget(ui, "slider", {10, 50, 100, 80}, Sense::ClickAndDrag);
        ui.area({Id("area"), {290, 0}, LEFT_TOP, 100, {.margin = 10}},
                [&](Ui& area) { widget(area, "in area", area.allocate(30)); });
        if (shows_menu)
            ui.popup({.id = Id("menu"), .content_width = 100}, [&](Ui& rows) { menu(rows); });
    }

    // Also empties the log, so a test that runs in rounds compares each round by itself.
    std::vector<std::string> take_seen() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
    int menu_rows = 2;
    bool shows_menu = true;
    // Must stay the last member: constructing the driver runs body() at once, and that uses the
    // log, the row count and the menu flag, which have to be initialised by then.
    GuiDriver driver{[this](Ui& ui) { body(ui); }};
};

TEST_F(Interaction, AClickReachesOnlyTheTopmostWidgetHoweverQuickItIs) {
    for (const float scale : {1.0f, 1.5f}) {
        driver.input.pixels_per_point = scale;
        driver.frame();
        // Five clicks give four entries: the one on the margin of the area is swallowed there and
        // does not fall through to the backdrop.
        for (const Vec2 point : {BUTTON, BACKDROP, IN_AREA, AREA_MARGIN, BUTTON})
            driver.click(point);
        EXPECT_THAT(take_seen(),
                    ElementsAre("button clicked", "backdrop clicked", "in area clicked", "button clicked"));
    }
}

TEST_F(Interaction, ADragIsNoClickAndAPressThatLeavesIsNeither) {
    driver.press(SLIDER);
    driver.release(SLIDER + Vec2{20, 0});
    driver.press(BUTTON);
    driver.release(BACKDROP);
    EXPECT_THAT(take_seen(), ElementsAre("slider drag started", "slider drag stopped"));
}

// Four Tabs visit button, slider and area and come round to the button; Shift+Tab steps back to
// the area. The backdrop senses only the pointer, so Tab skips it. Clicking it drops the focus,
// and the second Enter finds nothing to click.
TEST_F(Interaction, TabGoesRoundAllLayersAndEnterClicksUntilAPressDropsTheFocus) {
    driver.frame(std::vector<Event>(4, KeyPress{Key::Tab}));
    driver.key(Key::Tab, {.shift = true});
    driver.key(Key::Enter);
    driver.click(BACKDROP);
    driver.key(Key::Enter);
    EXPECT_THAT(take_seen(), ElementsAre("button focused", "slider focused", "in area focused", "button focused",
                                         "in area focused", "in area clicked", "backdrop clicked"));
}

TEST_F(Interaction, TheClickThatClosesAMenuDoesNothingElse) {
    // The first point, 450 by 350, is bare backdrop outside the menu. None of the three targets
    // may report the click that closes the menu.
    for (const Vec2 point : {BACKDROP - Vec2{50, 50}, BUTTON, IN_AREA}) {
        driver.click(BACKDROP, Button::Secondary);
        ASSERT_TRUE(driver.context.any_popup_open());
        driver.click(point);
        EXPECT_FALSE(driver.context.any_popup_open());
    }
    EXPECT_THAT(take_seen(), IsEmpty());
}

// The menu opens with its corner at the pointer and its rows are 100 wide, so 110 to the right
// lies in the submenu. The first Escape closes only the submenu, as row 0 can be clicked again
// without reopening the menu. The click on row 1 counts although the submenu is open again.
TEST_F(Interaction, AMenuStaysAliveUnderItsSubmenuAndEscapeClosesOneAtATime) {
    driver.click(BACKDROP, Button::Secondary);
    driver.click(BACKDROP + Vec2{10, 10});
    driver.click(BACKDROP + Vec2{110, 10});
    driver.key(Key::Escape);
    driver.click(BACKDROP + Vec2{10, 10});
    driver.click(BACKDROP + Vec2{10, 40});
    EXPECT_THAT(take_seen(), ElementsAre("row 0 clicked", "subrow clicked", "row 0 clicked", "row 1 clicked"));
    driver.key(Key::Escape);
    EXPECT_FALSE(driver.context.any_popup_open());
}

// Thirty rows take 900 points, more than the window has, so the menu is moved up to the window's
// top. There y 530 falls on row 17, which spans 510 to 540. Scrolled to the end, the same point
// hits row 29. After scrolling back, Up focuses the last row, which brings it into view under that
// point again.
TEST_F(Interaction, AMenuTooHighForTheWindowScrollsByWheelAndByFocus) {
    menu_rows = 30;
    const Vec2 lowest{BACKDROP.x + 10, 530};
    driver.click(BACKDROP, Button::Secondary);
    driver.click(lowest);
    driver.frame({WheelTurned{-100}});
    driver.click(lowest);
    driver.frame({WheelTurned{100}});
    driver.key(Key::Up);
    driver.click(lowest);
    EXPECT_THAT(take_seen(), ElementsAre("row 17 clicked", "row 29 clicked", "row 29 focused", "row 29 clicked"));
}

// Up has focused row 29, but moving the pointer takes that away, so Enter clicks nothing. After
// reopening, y 40 hits row 1, which spans 30 to 60; a menu that had kept its scroll position would
// give a later row.
TEST_F(Interaction, AMenuOpensAtItsTopAndThePointerTakesOverFromTheKeyboard) {
    menu_rows = 30;
    driver.click(BACKDROP, Button::Secondary);
    driver.key(Key::Up);
    driver.move(BACKDROP + Vec2{10, 10});
    driver.key(Key::Enter);
    driver.key(Key::Escape);
    driver.click(BACKDROP, Button::Secondary);
    driver.click({BACKDROP.x + 10, 40});
    EXPECT_THAT(take_seen(), ElementsAre("row 29 focused", "row 1 clicked"));
}

TEST_F(Interaction, AMenuThatIsNoLongerShownCloses) {
    driver.click(BACKDROP, Button::Secondary);
    shows_menu = false;
    driver.frame();
    EXPECT_FALSE(driver.context.any_popup_open());
}

TEST(Animation, TakesItsWholeTimeAfterALongRestAndTurnsBackFromWhereItIs) {
    bool on = false;
    float value = -1;
    GuiDriver driver([&](Ui& ui) { value = ui.animate_bool(Id("fade"), on, Seconds(1)); });
    EXPECT_EQ(driver.output.repaint_delay, std::nullopt);
    on = true;
    driver.wait(Seconds(60));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(driver.output.repaint_delay, Seconds(0));
    on = false;
    driver.wait(Seconds(0.5));
    driver.wait(Seconds(0.25));
    EXPECT_NEAR(value, 0.25, 0.001);
}

} // namespace
} // namespace stillreel::gui
