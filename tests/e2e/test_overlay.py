"""The overlay bar and the End-at window in the real program, at its first size of 960 by 540."""

import subprocess
import time

import pytest

from player import BLUE, is_near, make_clip, xdotool
from wine import eventually

PLAY, END_AT, BAR_BACKGROUND = (480, 443), (646, 443), (480, 502)
SCRUB_LEFT, SCRUB_WIDTH, SCRUB_Y = 318, 324, 486
ADJUST_SPEED, START = (620, 278), (643, 368)
ACCENT = (0xD9, 0x77, 0x57)


@pytest.fixture
def start(launch):
    def start(seconds):
        player = launch(make_clip(seconds=seconds), settings={"rewind_at_end": False})
        eventually(lambda: player.shows(BLUE))
        return player

    return start


def bar_shows(player):
    return not is_near(player.pixel(*BAR_BACKGROUND), BLUE)


def wake_bar(player):
    player.move(*BAR_BACKGROUND)
    eventually(lambda: bar_shows(player))


def can_start(player):
    return is_near(player.pixel(START[0] - 35, START[1]), ACCENT)


def plan_in_force(player):
    """The End-at button is tinted red."""
    red, _, blue = player.pixel(END_AT[0] - 10, END_AT[1] - 8)
    return red > blue * 0.8


def plays_past(player, share):
    eventually(lambda: player.progress() > share)


def time_text(seconds):
    return time.strftime("%H:%M:%S", time.gmtime(seconds))


def test_scrubbing_follows_the_pointer_and_resumes_and_then_the_bar_hides(start):
    player = start(60)
    wake_bar(player)
    player.click(*PLAY)
    plays_past(player, 0.02)

    player.move(SCRUB_LEFT, SCRUB_Y)
    xdotool("mousedown", 1)
    try:
        for share in [0.75, 0.25]:
            player.move(SCRUB_LEFT + int(SCRUB_WIDTH * share), SCRUB_Y)
            eventually(lambda: player.settled_progress() == pytest.approx(share, abs=0.006))
    finally:
        xdotool("mouseup", 1)
    plays_past(player, 0.27)

    left_at = time.monotonic()
    player.move(100, 300)
    eventually(lambda: not bar_shows(player))
    assert time.monotonic() - left_at >= 2


def test_a_time_typed_with_corrections_stops_the_video_also_after_a_pause_and_a_seek(start):
    player = start(120)
    wake_bar(player)
    player.key("e")
    eventually(lambda: can_start(player))
    player.key("BackSpace")
    eventually(lambda: not can_start(player))
    player.type("13")
    player.key("Left", "Up", "Down", "Down", "Right")

    end = int(player.clock()) + 12
    player.type(time_text(end)[3:].replace(":", ""))
    player.key("Return")
    eventually(lambda: plan_in_force(player))
    player.key("space", "shift+Right", "space")
    plays_past(player, 0.26)

    eventually(lambda: not plan_in_force(player))
    assert end - 0.1 < player.clock() < end + 3
    assert player.settled_progress() < 0.4


def test_a_pasted_time_and_the_mouse_make_the_video_end_on_time_also_after_a_pause_and_a_seek(start):
    player = start(30)
    wake_bar(player)
    player.click(*END_AT)
    eventually(lambda: can_start(player))
    player.type("00")
    eventually(lambda: not can_start(player))

    # Of the 30 s, 5 are skipped. At normal speed the rest would be over some 4 s too early, and at top speed it
    # still fits after 9 s of delay.
    end = int(player.clock()) + 31
    clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE, text=True)
    try:
        clipboard.stdin.write(time_text(end))
        clipboard.stdin.close()
        eventually(lambda: player.key("ctrl+v") or can_start(player))
    finally:
        clipboard.kill()
        clipboard.wait()
    player.click(*ADJUST_SPEED)
    player.click(*START)
    eventually(lambda: plan_in_force(player))
    player.click(*PLAY)
    player.key("Right")
    time.sleep(0.5)
    player.click(*PLAY)

    eventually(lambda: not plan_in_force(player))
    assert end - 1 < player.clock() < end + 3
    assert player.settled_progress() > 0.97
