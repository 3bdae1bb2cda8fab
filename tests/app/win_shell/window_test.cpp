/*
 * Sends a native window the messages that the system would and checks what follows: its rectangle,
 * the cursor, the input it queued or the frames its listener counted. Each test gets a fresh,
 * undecorated window.
 */
#include "app/win_shell/aspect_hook.h"
#include "app/win_shell/monitor.h"
#include "idle_listener.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

/// The messages that Windows sends and Wine does not.
class Window : public testing::Test {
protected:
    // The window belongs to this thread, so its procedure has finished when this returns, and a
    // rectangle passed by pointer can be read back changed.
    LRESULT send(UINT message, WPARAM wparam = 0, const void* lparam = nullptr) {
        return SendMessageW(window->handle(), message, wparam, reinterpret_cast<LPARAM>(lparam));
    }

    // Declared before the window, which is given a reference to it and has to be destroyed first.
    IdleListener listener;
    const std::unique_ptr<NativeWindow> window =
        NativeWindow::create({.inner_size = {960, 540}, .decorated = false}, listener).value();
};

TEST_F(Window, ADraggedBorderIsCorrectedWhileARatioIsKept) {
    ASSERT_TRUE(install_aspect_hook(window->handle()));
    const auto corrected = [&](WPARAM edge) {
        // The rectangle is 700 by 400. At a ratio of 2, the right edge keeps the width and makes
        // the height 350, so the bottom moves to 550. The bottom edge keeps the height and makes
        // the width 800. The corner does the same but moves the left side, because the opposite
        // corner stays put.
        RECT dragged{300, 200, 1000, 600};
        send(WM_SIZING, edge, &dragged);
        return to_pixel_rect(dragged);
    };
    set_kept_aspect(2);
    EXPECT_EQ(corrected(WMSZ_RIGHT), PixelRect(300, 200, 1000, 550));
    EXPECT_EQ(corrected(WMSZ_BOTTOM), PixelRect(300, 200, 1100, 600));
    EXPECT_EQ(corrected(WMSZ_TOPLEFT), PixelRect(200, 200, 1000, 600));
    set_kept_aspect(std::nullopt);
    EXPECT_EQ(corrected(WMSZ_RIGHT), PixelRect(300, 200, 1000, 600));
}

TEST_F(Window, AnotherMonitorsScaleBringsTheSuggestedRectangle) {
    // 1440 by 810 is the window's 960 by 540 at 144 DPI, one and a half times the usual 96.
    const RECT suggested{10, 20, 1450, 830};
    send(WM_DPICHANGED, MAKEWPARAM(144, 144), &suggested);
    EXPECT_EQ(window_rect(window->handle()), to_pixel_rect(suggested));
}

TEST_F(Window, FullScreenOutlastsARatioThatWasOnItsWayAndAMoveByTheSystem) {
    const PixelRect windowed = window_rect(window->handle()), screen = monitor_of(window->handle())->rect;
    ASSERT_TRUE(install_aspect_hook(window->handle()));
    set_kept_aspect(2);
    window->execute(gui::window_command::Fullscreen{true});
    // Whatever the ratio left in the queue is delivered only now, with full screen already on, and
    // must not resize the window.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&message);
    set_kept_aspect(std::nullopt);
    EXPECT_EQ(window_rect(window->handle()), screen);

    place_window(window->handle(), {100, 100, 900, 700});
    EXPECT_EQ(window_rect(window->handle()), screen);
    // Leaving returns to the rectangle from before full screen, not to the one that was asked for
    // meanwhile.
    window->execute(gui::window_command::Fullscreen{false});
    EXPECT_EQ(window_rect(window->handle()), windowed);
}

TEST_F(Window, AHiddenPointerShowsBehindADialog) {
    window->set_cursor(gui::Cursor::None);
    for (const bool dialog : {false, true, false}) {
        listener.waits_for_dialog = dialog;
        SendMessageW(window->handle(), WM_SETCURSOR, 0, HTCLIENT);
        EXPECT_EQ(GetCursor() != nullptr, dialog);
    }
}

TEST_F(Window, FramesGoOnInsideTheSystemsSizingLoopOnly) {
    // Only the size and timer messages between entering and leaving the loop run a frame, which
    // makes two.
    for (const UINT message : {WM_SIZE, WM_ENTERSIZEMOVE, WM_SIZE, WM_TIMER, WM_EXITSIZEMOVE, WM_SIZE})
        send(message);
    EXPECT_EQ(listener.frames_run, 2);
}

TEST_F(Window, AReleaseThatNeverComesIsMadeUpForAwayFromEveryWidget) {
    send(WM_LBUTTONDOWN);
    // Takes the press out of the queue, so that only the made-up events are left to count.
    window->take_input();
    window->execute(gui::window_command::StartDrag{});
    const std::vector<gui::Event> events = window->take_input().events;
    ASSERT_EQ(events.size(), 2u);
    // The pointer leaves before the button is released, so no widget can take the release for a
    // click.
    EXPECT_EQ(std::get<gui::PointerMoved>(events[0]).position, std::nullopt);
    EXPECT_FALSE(std::get<gui::ButtonEvent>(events[1]).pressed);
}

TEST_F(Window, WhatIsPressedBehindADialogIsDropped) {
    listener.waits_for_dialog = true;
    send(WM_KEYDOWN, VK_SPACE);
    send(WM_LBUTTONDOWN);
    send(WM_LBUTTONUP);
    EXPECT_TRUE(window->take_input().events.empty());
}

} // namespace
} // namespace stillreel
