/*
 * Clicks, presses and drags on the main window's content and checks what reaches the conductor and
 * the window, and which pictures are drawn. A click comes in two halves: the pointer input of the
 * driver and the system's own note with a time and a count, which tells single from double clicks.
 * Since a single click waits to see whether a second one follows, the tests let simulated time
 * pass before they look for its command.
 */
#include "content_driver.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using namespace gui;
using namespace gui::window_command;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::VariantWith;

// The close button lies in the strip at the top, and the corner is close enough to the window's
// edge to resize it.
constexpr Vec2 VIDEO{480, 200}, STRIP{700, 14}, CLOSE_BUTTON{940, 14}, CORNER{958, 2};

class Content : public testing::Test, protected ContentDriver {
protected:
    /// `count` is what the system makes of the press.
    void click(Vec2 at, std::uint32_t count = 1) {
        // The system's note goes in first with the time of the input, so that the content finds it
        // when the press arrives.
        host.clicks.push_back({.at = gui.input.time, .count = count});
        gui.click(at);
    }

    std::vector<ConductorCommand> commands_after_a_while() {
        // Longer than the host's double-click time of 0.5 seconds, so a click that was held back
        // has been acted on by then.
        gui.wait(Seconds(0.6));
        return take_commands();
    }

    std::vector<const VideoQuad*> quads() const {
        std::vector<const VideoQuad*> found;
        // Keeps the order of drawing, so a later quad lies over an earlier one.
        for (const Primitive& primitive : gui.output.drawing.primitives)
            if (const VideoQuad* quad = video_quad_of(primitive))
                found.push_back(quad);
        return found;
    }
};

TEST_F(Content, ASingleClickTogglesOnlyOnceNoSecondCanFollow) {
    click(VIDEO);
    gui.wait(Seconds(0.4));
    EXPECT_THAT(take_commands(), IsEmpty());
    // With 0.4 of the 0.5 seconds gone, the content must ask to be woken within the rest.
    // Otherwise the toggle would wait for some other input.
    EXPECT_LT(gui.output.repaint_delay.value(), Seconds(0.1));
    EXPECT_THAT(commands_after_a_while(), ElementsAre(command::TogglePlay{}));
}

TEST_F(Content, ADoubleClickFitsTheWindowOrInTheStripMaximisesItAndFurtherClicksDoNothing) {
    // The monitor is narrow, so its width limits the fit: 380 of its 400 pixels, and 380 * 360 /
    // 640 = 213.75 for the height.
    host.info.monitor_size = {400, 1000};
    for (const Vec2 point : {VIDEO, STRIP}) {
        // Four quick clicks. The first pair acts, and the second pair must neither repeat the
        // command nor toggle playback.
        for (const std::uint32_t count : {1, 2, 1, 2})
            click(point, count);
        EXPECT_THAT(commands_after_a_while(), IsEmpty());
    }
    EXPECT_THAT(host.commands, ElementsAre(VariantWith<InnerSize>(Field(&InnerSize::size, Vec2{380, 213.75f})),
                                           VariantWith<Maximized>(Field(&Maximized::on, true))));
}

TEST_F(Content, ADoubleClickInAnotherWindowIsNotTheVideos) {
    click(VIDEO);
    // A double click from a millisecond before the press belongs to no press here, so the press
    // after it must not be taken for a double one.
    host.clicks.push_back({.at = gui.input.time - Seconds(0.001), .count = 2});
    click(VIDEO);
    EXPECT_THAT(host.commands, IsEmpty());
}

TEST_F(Content, ButtonsBordersAndDragsAreNoClicksOnTheVideo) {
    click(STRIP);
    click(CLOSE_BUTTON);
    // A press on the corner starts a resize at once, and letting go over the video must not count
    // as a click there.
    gui.press(CORNER);
    gui.release(VIDEO);
    gui.press(VIDEO);
    // Ten pixels between press and release make this a drag of the window and not a click.
    gui.release(VIDEO + Vec2{10, 0});
    // From here on the clicks give nothing, not even on the close button: the list below holds a
    // single Close.
    over_banner = true;
    click(VIDEO);
    click(CLOSE_BUTTON);
    EXPECT_THAT(commands_after_a_while(), IsEmpty());
    EXPECT_THAT(host.commands,
                ElementsAre(VariantWith<Close>(testing::_),
                            VariantWith<BeginResize>(Field(&BeginResize::direction, ResizeDirection::NorthEast)),
                            VariantWith<StartDrag>(testing::_)));
}

TEST_F(Content, WhereADragWasPressedDecidesBetweenMovingAndResizing) {
    const auto moves = ElementsAre(VariantWith<StartDrag>(testing::_));
    const auto resizes = ElementsAre(VariantWith<BeginResize>(Field(&BeginResize::direction, ResizeDirection::East)));
    // The first drag starts inside the window and ends at the edge, the third starts at the edge
    // and goes inwards. Each time the press decides, and the second shows the same at the top.
    const std::tuple<Vec2, Vec2, testing::Matcher<std::vector<WindowCommand>>> cases[] = {
        {{952, 300}, {959, 300}, moves},
        {{480, 8}, {480, 1}, moves},
        {{957, 300}, {900, 300}, resizes},
    };
    for (const auto& [pressed, dragged_to, expected] : cases) {
        gui.press(pressed);
        gui.move(dragged_to);
        gui.release(dragged_to);
        EXPECT_THAT(std::exchange(host.commands, {}), expected) << pressed.x << ' ' << pressed.y;
    }
}

TEST_F(Content, InFullScreenTheWholeWindowIsVideo) {
    // In full screen the strip, the button and the resize border give way, so clicks there toggle
    // playback as on the video.
    host.info.fullscreen = true;
    for (const Vec2 point : {STRIP, CLOSE_BUTTON, CORNER}) {
        click(point);
        EXPECT_THAT(commands_after_a_while(), ElementsAre(command::TogglePlay{}));
    }
    EXPECT_THAT(host.commands, IsEmpty());
}

TEST_F(Content, AnErrorShowsOnceEvenAfterANoticeOfOurOwn) {
    view.error = {1, "broken"};
    gui.frame();
    // A notice lasts five seconds: it is still there after 4.9 and gone 0.1 later.
    gui.wait(Seconds(4.9));
    EXPECT_EQ(state.notice.text, "broken");
    gui.wait(Seconds(0.1));
    EXPECT_EQ(state.notice.text, std::nullopt);

    // The view still holds error 1, which has been shown and must not push this notice aside. A
    // new serial does.
    state.notice.post("gone", gui.input.time);
    gui.frame();
    EXPECT_EQ(state.notice.text, "gone");
    view.error = {2, "broken again"};
    gui.frame();
    EXPECT_EQ(state.notice.text, "broken again");
}

TEST_F(Content, AnotherVideoReplacesThePictureThoughItsSerialIsTheSameOrItHasNone) {
    // The same serial with a new picture object: going by the serial alone would leave the old
    // picture on the screen.
    view.main = deck({640, 360});
    gui.frame();
    ASSERT_EQ(quads().size(), 1u);
    EXPECT_EQ(quads()[0]->picture, view.main->picture);

    // A video without a picture must clear the one before it.
    view.main = DeckView{.name = "music.mp4"};
    gui.frame();
    EXPECT_THAT(quads(), IsEmpty());
}

TEST_F(Content, AnInsertThatFillsIsCroppedAndLiesOverTheMainVideo) {
    view.insert = deck({1920, 540});
    view.insert_active = true;
    view.insert_alpha = 0.5;
    insert_fit = InsertFit::Fill;
    gui.frame();
    ASSERT_EQ(quads().size(), 2u);
    EXPECT_EQ(quads()[1]->slot, VideoSlot::Insert);
    // The insert is twice as wide for its height as a 16:9 picture, so filling keeps the middle
    // half of its width, from 0.25 to 0.75, and all of its height.
    EXPECT_EQ(quads()[1]->uv, Rect(0.25, 0, 0.75, 1));
    EXPECT_EQ(quads()[1]->alpha, 0.5);
}

} // namespace
} // namespace stillreel
