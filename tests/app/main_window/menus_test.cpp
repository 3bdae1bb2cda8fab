// The start screen and the menus, as the content shows them.
#include "app/main_window/shortcuts.h"
#include "app/product/product.h"
#include "content_driver.h"

#include <format>

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace gui;
using testing::ElementsAre;
using testing::IsEmpty;

using Picks = std::vector<UiAction>;

// Rows of the File menu lie 22 apart, with a wider step of 31 before the exit row. The first
// recent file is level with the row that opens its submenu.
constexpr Vec2 VIDEO{300, 48}, FILE_BUTTON{20, 14}, OPEN_ROW{30, 43}, RECENT_ROW{30, 65}, CLOSE_ROW{30, 87},
    EXIT_ROW{30, 118}, FIRST_RECENT{200, 65};

class Menus : public testing::Test, protected ContentDriver {
protected:
    // The view is handed over while the driver is being built, so that a derived fixture can begin
    // without any video.
    explicit Menus(ConductorView first_view = {.main = deck({640, 360})}) : ContentDriver{.view = first_view} {}

    // Replaces the list with "film 0", "film 1" and so on, then runs a frame so that the content
    // has seen the new list before the next input.
    void remember(int count, std::string_view name = "film") {
        recent.clear();
        for (int i = 0; i < count; ++i)
            recent.emplace_back(std::format("videos/{} {}.mp4", name, i));
        gui.frame();
    }

    // Looks the file up in the present list, so it must be called before that list is replaced; an
    // index beyond its end throws.
    UiAction opening(std::size_t index) const { return OpenRecent{recent.at(index)}; }

    Picks take_picks() { return std::exchange(picks, {}); }

    void press_keys(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            gui.key(key);
    }

    /// What the rows of the context menu pick, as far as the keyboard reaches them.
    Picks context_menu_picks() {
        // Every row needs a menu of its own, since a pick closes it. Row 0 takes one Down, row 1
        // takes two, and so on until Quit, the last row, has been picked. The limit of 20 ends the
        // loop if Quit never comes.
        for (std::size_t row = 0; row < 20; ++row) {
            gui.click(VIDEO, Button::Secondary);
            for (std::size_t step = 0; step <= row; ++step)
                gui.key(Key::Down);
            gui.key(Key::Enter);
            EXPECT_FALSE(gui.context.any_popup_open());
            // No pick at all in the first round means that the keyboard does not work, so further
            // rounds would tell nothing.
            if (picks.empty() || picks.back() == UiAction(MenuCommand::Quit))
                break;
        }
        return take_picks();
    }
};

TEST_F(Menus, TheContextMenuOffersWhatThePlaybackAllows) {
    using namespace command;

    // So small a window leaves the menu little height, yet the keyboard must still reach every
    // row.
    gui.input.size = {420, 280};
    EXPECT_EQ(context_menu_picks(), (Picks{TogglePlay{}, Seek{0}, SeekBy{-5}, SeekBy{5}, SetMuted{true}, ToggleEndAt{},
                                           SetFullScreen{true}, ActualSize{}, MenuCommand::Open, command::CloseVideo{},
                                           MenuCommand::Settings, MenuCommand::About, MenuCommand::Quit}));

    view.end_at.emplace();
    // Full screen turns its row into the way back and drops ActualSize; the plan adds ClearEndAt.
    view.muted = host.info.fullscreen = true;
    EXPECT_EQ(context_menu_picks(), (Picks{TogglePlay{}, Seek{0}, SeekBy{-5}, SeekBy{5}, SetMuted{false}, ToggleEndAt{},
                                           ClearEndAt{}, SetFullScreen{false}, MenuCommand::Open, command::CloseVideo{},
                                           MenuCommand::Settings, MenuCommand::About, MenuCommand::Quit}));

    // An insert is active but has no deck yet, so there is nothing to control and only the general
    // rows remain.
    view.insert_active = true;
    host.info.fullscreen = false;
    EXPECT_EQ(context_menu_picks(),
              (Picks{MenuCommand::Open, MenuCommand::Settings, MenuCommand::About, MenuCommand::Quit}));

    // With its deck the insert gets the playback rows and SkipInsert, but no end time and no
    // closing of the main video.
    view.insert = deck({640, 360});
    EXPECT_EQ(context_menu_picks(),
              (Picks{TogglePlay{}, Seek{0}, SeekBy{-5}, SeekBy{5}, SetMuted{false}, SetFullScreen{true}, SkipInsert{},
                     MenuCommand::Open, MenuCommand::Settings, MenuCommand::About, MenuCommand::Quit}));
}

TEST_F(Menus, NoClickInOrBesideAMenuIsAClickOnTheVideo) {
    // The separator belongs to the menu but picks nothing. The click after it can pick Seek{0}
    // only if the menu has stayed open.
    const Vec2 elsewhere{800, 200}, border{958, 200}, separator = VIDEO + Vec2{50, 191},
                                                      back_to_start = VIDEO + Vec2{50, 52};
    for (const auto& clicks : {std::vector{elsewhere}, {border}, {separator, back_to_start}}) {
        gui.click(VIDEO, Button::Secondary);
        for (const Vec2 point : clicks)
            gui.click(point);
        gui.wait(Seconds(1));
    }
    // The three clicks end the File menu in different ways: beside it, on its own button again,
    // and on a row. Only the row adds a pick.
    for (const Vec2 point : {elsewhere, FILE_BUTTON, OPEN_ROW}) {
        gui.click(FILE_BUTTON);
        EXPECT_TRUE(state.file_menu_open);
        gui.click(point);
        gui.wait(Seconds(1));
        EXPECT_FALSE(state.file_menu_open);
    }
    EXPECT_EQ(picks, (Picks{command::Seek{0}, MenuCommand::Open}));
    EXPECT_THAT(take_commands(), IsEmpty());
    EXPECT_THAT(host.commands, IsEmpty());
}

TEST_F(Menus, ExitClosesTheWindowAndNothingIsPickedUnderTheBanner) {
    for (const bool covered : {true, false}) {
        over_banner = covered;
        // The button is clicked before each row because a pick closes the menu. Under the banner
        // none of the four clicks may have an effect.
        for (const Vec2 point : {FILE_BUTTON, CLOSE_ROW, FILE_BUTTON, EXIT_ROW})
            gui.click(point);
    }
    EXPECT_EQ(picks, Picks{MenuCommand::CloseVideo});
    // Exit goes to the window as a command and does not appear among the picks.
    EXPECT_THAT(host.commands, ElementsAre(testing::VariantWith<window_command::Close>(testing::_)));
}

TEST_F(Menus, TheSubmenuFollowsThePointer) {
    remember(2);
    const auto pick_after = [&](std::initializer_list<Vec2> path, Vec2 click) {
        gui.click(FILE_BUTTON);
        for (const Vec2 point : path)
            gui.move(point);
        gui.click(click);
        EXPECT_FALSE(gui.context.any_popup_open());
        return take_picks();
    };
    // Resting on the row opens the submenu without a click, and the second file lies 22 below the
    // first.
    EXPECT_EQ(pick_after({RECENT_ROW}, FIRST_RECENT + Vec2{0, 22}), Picks{opening(1)});
    // Moving on to another row closes the submenu, so the click where it was hits nothing and only
    // closes the menu.
    EXPECT_EQ(pick_after({RECENT_ROW, CLOSE_ROW}, FIRST_RECENT), Picks{});
    // Coming back opens it again. Below two files the clearing row is at 2 × 22 plus 9 for the
    // gap.
    EXPECT_EQ(pick_after({RECENT_ROW, OPEN_ROW, RECENT_ROW}, FIRST_RECENT + Vec2{0, 53}), Picks{ClearRecent{}});
    EXPECT_EQ(pick_after({RECENT_ROW}, CLOSE_ROW), Picks{MenuCommand::CloseVideo});

    // It never comes to lie under a pointer at the start of its row, and a click there leaves it open.
    gui.input.size = {420, 280};
    // Names far wider than the window leave the submenu no room beside the menu.
    remember(10, std::string(200, 'x'));
    for (const Vec2 point : {FILE_BUTTON, RECENT_ROW, RECENT_ROW, Vec2{200, 262}})
        gui.click(point);
    EXPECT_EQ(picks, Picks{ClearRecent{}});
}

TEST_F(Menus, TheFileMenuWorksByKeyboardWhereverThePointerRests) {
    using enum Key;
    remember(3);
    // The pointer rests where a row will appear. It must not take the selection away from the
    // keys.
    gui.move(CLOSE_ROW);
    gui.key(Tab, {.shift = true});
    // Enter opens the menu on its first row, Down goes to the recent files, Right enters them at
    // index 0, and Down leads to index 1. The focus returns to the button afterwards, so the next
    // sequence can start with Enter.
    press_keys({Enter, Down, Right, Down, Enter});
    // Enter also opens the submenu, and Up from its first row wraps to the clearing row at the
    // end.
    press_keys({Enter, Down, Enter, Up, Enter});
    gui.move(RECENT_ROW);
    press_keys({Enter, Down, Right, Left, Up, Enter});
    // Escape closes only the submenu; the next Down goes on from its row to the closing of the
    // video.
    press_keys({Enter, Down, Right, Escape, Down, Enter});
    EXPECT_EQ(take_picks(), (Picks{opening(1), ClearRecent{}, MenuCommand::Open, MenuCommand::CloseVideo}));

    // Without recent files their row is skipped, so a single Down gets to the closing of the
    // video.
    remember(0);
    press_keys({Enter, Down, Enter});
    EXPECT_EQ(picks, Picks{MenuCommand::CloseVideo});
}

class StartScreen : public Menus {
protected:
    StartScreen() : Menus(ConductorView()) {}
};

TEST_F(StartScreen, TabReachesEveryControl) {
    using enum Key;
    remember(10);
    for (int control = 0; control < 4; ++control)
        press_keys({Tab, Enter});
    // The fifth control opens a popup with the files from index 3. Enter there picks that file; on
    // the second opening Up wraps to the last row, index 7. So eight of the ten files are offered.
    press_keys({Tab, Enter, Enter, Enter, Up, Enter, Tab, Enter, Tab, Enter});
    EXPECT_EQ(picks, (Picks{MenuCommand::Open, opening(0), opening(1), opening(2), opening(3), opening(7),
                            MenuCommand::Settings, OpenLink{std::format("{}/uk/", PRODUCT_SITE)}}));
}

TEST_F(StartScreen, OffersAsManyFilesAsThereAreAndAsFit) {
    const auto picks_with = [&](int files, Vec2 size) {
        // The size is set first, because the frame that remember runs then lays the screen out for
        // it.
        gui.input.size = size;
        remember(files);
        for (const float y : {38, 72, 106, 140})
            gui.click(size / 2 + Vec2{0, y});
        // The popup's first row, beside the "Previous" row or pushed back over it.
        gui.click(size / 2 + Vec2{160, 146});
        gui.wait(Seconds(1));
        return take_picks().size();
    };
    // Clicks on places without a file pick nothing, so the count is the number of files offered.
    // One unit of height decides: at 420 all four can be reached, at 419 none.
    EXPECT_EQ(picks_with(0, {960, 540}), 0u);
    EXPECT_EQ(picks_with(3, {960, 540}), 3u);
    EXPECT_EQ(picks_with(4, {960, 540}), 4u);
    EXPECT_EQ(picks_with(4, {420, 420}), 4u);
    EXPECT_EQ(picks_with(4, {960, 419}), 0u);
}

TEST(MenuKeys, AnOpenMenuKeepsTheArrowsAndEscapeFromTheShortcuts) {
    Picks actions;
    GuiDriver driver([&](Ui& ui) {
        // Shortcuts are read before the popup is shown in the same frame, so they have to leave
        // the keys of an open menu alone by themselves. The last argument says that the window is
        // in full screen.
        actions.append_range(read_shortcuts(ui, {}, true));
        if (ui.consume_key(Key::Menu))
            ui.open_popup(Id("menu"));
        ui.popup({.id = Id("menu"), .content_width = 100}, [](Ui& rows) { rows.add_space(30); });
    });
    // Down and Right change neither volume nor position while the menu is open, but M still mutes.
    // Escape closes the menu instead of leaving full screen, after which Left seeks again.
    for (const Key key : {Key::Menu, Key::Down, Key::Right, Key::M, Key::Escape, Key::Left})
        driver.key(key);
    EXPECT_EQ(actions, (Picks{command::SetMuted{true}, command::SeekBy{-5}}));
}

} // namespace
} // namespace stillreel
