/*
 * Drives the control bar over the video with a simulated pointer and keyboard, and compares the
 * commands it sends. The view does not react to those commands: a test that needs the effect of a
 * pause, an ended insert or a vanished video changes the view itself, in the middle of the
 * gesture. Most positions come from the layout of a 960 × 540 window, so they hold only at that
 * size.
 */
#include "content_driver.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace gui;
using namespace command;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 VIDEO{100, 200};

class Hud : public testing::Test, protected ContentDriver {
protected:
    // The bar pauses and resumes around a scrub only when the video was playing, so most tests
    // start from a playing one.
    Hud() { view.main->playing = true; }

    void start_insert() {
        view.insert = deck({640, 360});
        view.insert_active = true;
        gui.frame();
    }

    /// Lets the fade run out.
    void wait(double seconds) {
        gui.wait(Seconds(seconds));
        gui.wait(Seconds(0.25));
    }

    // The video lasts 100 seconds, so a ratio of 0.25 stands for second 25.
    Vec2 on_scrub(float ratio) const { return bar.scrub.at({ratio, 0.5f}); }
    bool paints_only_video() const { return gui.output.drawing.vertices.empty(); }

    const HudLayout bar = layout_hud({0, 0, 960, 540});
};

TEST_F(Hud, AClickOnAControlSendsItsCommandsAndIsNoClickOnTheVideo) {
    view.muted = true;
    // The view stays muted throughout. Raising the volume therefore unmutes as well, while setting
    // it to zero does not. The last two points send no command; the pick of the settings is
    // checked after the loop.
    const std::pair<Vec2, std::vector<ConductorCommand>> cases[] = {
        {{274, 443}, {SetMuted{false}}},
        {{332, 443}, {SetVolume{0.5}, SetMuted{false}}},
        {{288, 443}, {SetVolume{0}}},
        {{402, 443}, {Seek{0}}},
        {{440, 443}, {SeekBy{-10}}},
        {{480, 443}, {TogglePlay{}}},
        {{520, 443}, {SeekBy{10}}},
        {{399, 486}, {Pause{}, Seek{25}, Play{}}},
        {{682, 443}, {}},
        {{646, 443}, {}},
    };
    for (const auto& [point, commands] : cases) {
        gui.click(point);
        wait(0.6);
        EXPECT_EQ(take_commands(), commands) << point.x;
    }
    EXPECT_THAT(picks, ElementsAre(UiAction(MenuCommand::Settings)));
    EXPECT_THAT(host.commands, IsEmpty());
}

TEST_F(Hud, NothingActsUnderTheBanner) {
    over_banner = true;
    gui.click(bar.play.center());
    gui.click(bar.gear.center());
    EXPECT_THAT(picks, IsEmpty());
    EXPECT_THAT(take_commands(), IsEmpty());
}

TEST_F(Hud, AScrubCarriedOverTheBannerEndsWhereItIsReleased) {
    // This lies to the right of the scrub bar, so the position is held at the end, second 100.
    constexpr Vec2 BANNER{800, 30};
    for (const bool reaches_it_at_once : {false, true}) {
        over_banner = false;
        gui.press(on_scrub(0.25));
        // The place of the press is not sent by itself, as no Seek{25} is expected. The first seek
        // comes with the next movement, here either to second 50 or straight to the banner.
        if (!reaches_it_at_once)
            gui.move(on_scrub(0.5));
        over_banner = true;
        gui.move(BANNER);
        gui.release(BANNER);
        if (reaches_it_at_once)
            EXPECT_THAT(take_commands(), ElementsAre(Pause{}, Seek{100}, Play{}));
        else
            EXPECT_THAT(take_commands(), ElementsAre(Pause{}, Seek{50}, Seek{100}, Play{}));
        EXPECT_FALSE(state.hud.scrub);
    }
}

TEST_F(Hud, ScrubbingPausesFollowsThePointerAndResumesOnlyWhatPlayed) {
    for (const bool playing : {true, false}) {
        view.main->playing = playing;
        gui.press(on_scrub(0));
        gui.move(on_scrub(0.25));
        // Plays the part of the Pause taking effect. Whether to resume must be remembered from the
        // start of the drag, because by the release the video is paused in both rounds.
        view.main->playing = false;
        wait(3);
        gui.move({2000, 0});
        gui.release({2000, 0});
        if (playing)
            EXPECT_THAT(take_commands(), ElementsAre(Pause{}, Seek{25}, Seek{100}, Play{}));
        else
            EXPECT_THAT(take_commands(), ElementsAre(Seek{25}, Seek{100}));
    }
}

TEST_F(Hud, ADragEndsWithItsVideo) {
    start_insert();
    gui.press(on_scrub(0));
    gui.move(on_scrub(0.5));
    EXPECT_THAT(take_commands(), ElementsAre(Seek{50}));
    // The insert ends while the button is still down. The rest of the drag must not seek in the
    // main video that takes its place.
    view.insert_active = false;
    gui.move(on_scrub(1));
    gui.release(on_scrub(1));
    EXPECT_THAT(take_commands(), IsEmpty());

    gui.press(on_scrub(0));
    gui.move(on_scrub(0.5));
    // Now the main video disappears during the drag. When it returns, the old drag must neither
    // seek nor send the Play that would have closed it.
    const auto video = std::exchange(view.main, std::nullopt);
    gui.release(VIDEO);
    view.main = video;
    wait(2);
    EXPECT_THAT(take_commands(), ElementsAre(Pause{}, Seek{50}));
    EXPECT_TRUE(paints_only_video());
}

TEST_F(Hud, ItHidesWithThePointerAfterTwoSecondsUnlessThatRestsOnIt) {
    HudState hud;
    HudResult result;
    GuiDriver window([&](Ui& ui) { result = show_hud(ui, hud, state.end_at, {view, {}}); });
    // The first wait lets the two seconds pass or not, and the second gives a fade that has begun
    // the time to finish. Every call moves to a new point, which starts the count afresh.
    const auto rest = [&](Vec2 point, double seconds) {
        window.move(point);
        window.wait(Seconds(seconds));
        window.wait(Seconds(0.25));
        return std::pair(result.alpha, result.hide_pointer);
    };
    EXPECT_EQ(rest(VIDEO, 1.9), std::pair(1.0f, false));
    EXPECT_EQ(rest(VIDEO * 2, 2.01), std::pair(0.0f, true));
    EXPECT_THAT(window.output.drawing.primitives, IsEmpty());
    // A point 12 outside the panel's corner still counts as resting on the bar, even for a minute.
    EXPECT_EQ(rest(bar.panel.at(LEFT_TOP) - Vec2{12, 12}, 60), std::pair(1.0f, false));
    // While paused the bar still hides, but the pointer stays visible.
    view.main->playing = false;
    EXPECT_EQ(rest(VIDEO, 2.01), std::pair(0.0f, false));
}

TEST_F(Hud, TabWakesItAndReachesEveryControlAndEnterLeavesTheSlidersAlone) {
    host.info.fullscreen = true;
    start_insert();
    view.insert->playing = true;
    wait(2);
    ASSERT_TRUE(paints_only_video());
    gui.key(Key::Tab);
    wait(0);
    // The first Tab only brings the bar back. Any later picture with more vertices than this one
    // must contain the focus outline.
    const std::size_t without_outline = gui.output.drawing.vertices.size();
    constexpr int CONTROLS = 9;
    for (int i = 0; i < CONTROLS; ++i) {
        gui.key(Key::Tab);
        EXPECT_GT(gui.output.drawing.vertices.size(), without_outline) << i;
        gui.key(Key::Enter);
    }
    // Nine controls give six commands, because Enter on the others, the sliders among them, sends
    // none.
    EXPECT_THAT(take_commands(), testing::UnorderedElementsAre(SetMuted{true}, SeekBy{-10}, TogglePlay{}, SeekBy{10},
                                                               Seek{0}, SkipInsert{}));
}

} // namespace
} // namespace stillreel
