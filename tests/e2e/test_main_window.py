"""The main road through the real program: a video in its window, driven by keys and clicks."""

import json
import re
import shutil
import subprocess
import time

import pytest

from player import BLACK, BLUE, GREEN, NOON, ORANGE, insert_at, is_near, make_clip, xdotool
from wine import PATIENCE, PROGRAMS, eventually, registry_value, windows_path

SCREEN = (0, 0, 1600, 1000)
VIDEO_POINT = (480, 130)
MINIMISE, MAXIMISE, CLOSE = (-115, 14), (-69, 14), (-23, 14)
NOTICE_FILL = (37, 18, 22)


@pytest.fixture(scope="module")
def film():
    return make_clip(seconds=60)


def start_on(launch, clip, colour=BLUE, **options):
    player = launch(clip, **options)
    eventually(lambda: player.shows(colour))
    return player


def stands_at(player, seconds):
    return abs(player.progress() * 60 - seconds) < 0.3


def press_window_button(player, place):
    """The buttons fade with the overlay bar, so the pointer wakes them first."""
    player.move(place[0] + 1, place[1])
    eventually(lambda: not is_near(player.pixel(place[0] - 15, place[1]), BLUE))
    player.click(*place)


def shows_notice(player):
    return is_near(player.pixel(480, 41), NOTICE_FILL, tolerance=20)


def test_keys_drive_the_video_and_alt_f4_leaves_a_clean_journal(launch, film):
    player = start_on(launch, film)
    assert player.box() == (320, 230, 960, 540)
    eventually(lambda: player.title() == film.name)
    assert player.settled_progress() == 0
    for key, seconds in [("Right", 5), ("shift+Right", 35), ("Left", 30), ("alt+Left", 0)]:
        player.key(key)
        eventually(lambda: stands_at(player, seconds))

    player.key("space")
    player.plays_on()
    for key, box in [("f", SCREEN), ("Escape", (320, 230, 960, 540))]:
        player.key(key)
        eventually(lambda: player.box() == box)
    player.plays_on()

    player.key("alt+F4")
    assert player.exit_code() == 0
    assert player.complaints() == []
    assert not (player.data_dir / "Logs" / "running").exists()
    assert json.loads((player.data_dir / "recent.json").read_text()) == [windows_path(film)]


def test_the_pointer_plays_moves_and_sizes(launch, film):
    player = start_on(launch, film)
    player.click(*VIDEO_POINT)
    player.plays_on()

    before = player.box()
    # It opens over the middle of the screen.
    assert before == ((SCREEN[2] - 960) // 2, (SCREEN[3] - 540) // 2, 960, 540)
    player.drag(*VIDEO_POINT, step=(-10, 0), until=lambda: player.box().x < before.x - 40 and player.plays_on())
    player.drag(-2, 300, step=(10, 0), until=lambda: player.box().width > before.width + 40)
    player.click(*VIDEO_POINT, times=2)
    eventually(lambda: player.size() == (640, 360))

    restored = player.box()
    for box in [SCREEN, restored]:
        press_window_button(player, MAXIMISE)
        eventually(lambda: player.box() == box)
    player.plays_on()
    press_window_button(player, CLOSE)
    assert player.exit_code() == 0


def test_paused_it_paints_five_frames_a_second_and_minimised_none(launch, film):
    player = start_on(launch, film, STILLREEL_STATS="1")
    rates = lambda: [float(rate) for rate in re.findall(r"stats: frames ([\d.]+)/s", player.log())]
    eventually(lambda: any(4 <= rate <= 6 for rate in rates()[1:]))

    press_window_button(player, MINIMISE)
    eventually(lambda: not player.visible())
    time.sleep(0.5)
    reports = len(rates())
    time.sleep(2)
    assert len(rates()) == reports
    player.focus()
    eventually(lambda: len(rates()) > reports and player.shows(BLUE))


def test_files_come_by_dialog_and_by_drop_and_a_bad_one_leaves_the_video_playing(launch, film, tmp_path):
    player = start_on(launch, film)
    same_size = tmp_path / ("Фільм 电影 " + "long " * 25 + ".mp4")
    shutil.copy(make_clip(GREEN, seconds=60), same_size)
    player.move(*VIDEO_POINT)
    drag = subprocess.Popen(["wine", PROGRAMS / "drag_file.exe", windows_path(same_size)], stdin=subprocess.PIPE)
    eventually(lambda: is_near(player.pixel(12, 270), (0xD9, 0x77, 0x57)))
    drag.stdin.close()
    assert drag.wait(PATIENCE) == 0
    eventually(lambda: player.shows(GREEN))

    player.focus()
    player.key("space")
    garbled = tmp_path / "garbled.mp4"
    garbled.write_bytes(b"no video" * 1000)
    player.key("ctrl+o")
    player.choose_file("^Open$", garbled)
    eventually(lambda: shows_notice(player))
    player.plays_on()
    eventually(lambda: not shows_notice(player))

    player.focus()
    player.key("ctrl+o")
    player.choose_file("^Open$", make_clip(ORANGE, size="480x360"))
    eventually(lambda: player.size() == (831, 623) and player.shows(ORANGE))

    player.focus()
    player.key("ctrl+w")
    eventually(lambda: player.title() == "Stillreel")
    xdotool("key", "ctrl+w")
    assert player.exit_code() == 0


@pytest.mark.parametrize("fit, beside_insert", [("Fit", BLACK), ("Fill", ORANGE)])
def test_an_insert_fades_in_over_the_video_which_then_resumes_where_it_stood(launch, film, fit, beside_insert):
    due = NOON + 9
    clip = make_clip(ORANGE, seconds=3, size="360x360")
    player = start_on(launch, film, settings={"inserts": [insert_at(due, clip)], "insert_fit": fit})
    player.key("space")
    player.plays_on()

    seen = []  # the film's position, or None while the clip hides it
    blended = False
    while len(seen) < 2 or seen[-1] is None or None not in seen:
        assert player.clock() < due + PATIENCE
        picture = player.screenshot()
        middle = picture.getpixel((480, 350))
        if is_near(middle, ORANGE, tolerance=3):
            assert is_near(picture.getpixel((30, 350)), beside_insert)
            seen.append(None)
        elif is_near(middle, BLUE):
            seen.append(player.progress(picture) * 60)
        else:
            blended = True
    assert blended
    assert seen[-1] == pytest.approx(seen[seen.index(None) - 1], abs=1)
    player.plays_on()


@pytest.mark.parametrize("variables", [{}, {"STILLREEL_D3D": "warp"}, {"STILLREEL_DIRECT_VIDEO": "1"}], ids=str)
def test_every_way_of_painting_plays_at_144_dpi(launch, film, variables):
    with registry_value(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", "144"):
        player = start_on(launch, film, **variables)
    assert player.size() == (1440, 810)
    player.key("space")
    eventually(lambda: is_near(player.pixel(720, 10), BLUE))
    player.plays_on()
    assert player.complaints() == []
