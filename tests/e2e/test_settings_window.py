"""The settings window of the real program, by mouse and keyboard."""

import json
import shutil

import pytest

from player import BLUE, GREEN, ORANGE, insert_at, is_near, make_clip, run
from wine import PROGRAMS, eventually, registry_value, windows_path

LIGHT, DARK = (0xF3, 0xF2, 0xEE), (0x12, 0x13, 0x16)
THEME_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"

# Places in a window of the default width. The buttons and options lie there while there are no inserts.
HOURS_X, SOURCE_X, THUMBNAIL_X = 115, 300, 553
ADD_INSERT, MUTED, PROPORTIONS, LANGUAGE = (100, 137), (720, 403), (720, 459), (720, 677)

SAVED_TEXT = """{
  "inserts": [
    {
      "enabled": true,
      "time": %d,
      "builtin": false,
      "path": "%s"
    }
  ],
  "idle": "Show",
  "insert_fit": "Fit",
  "rewind_at_end": true,
  "insert_muted": false,
  "check_updates": false,
  "keep_video_proportions": true,
  "language": "system"
}"""


def row_y(row):
    return 103 + 106 * row


def open_settings(player):
    """Puts the two windows side by side. Wine may undo a move that comes before a window's first picture."""
    player.key("ctrl+comma")
    window = player.window("^Settings$")
    assert window.size() == (780, 640)
    eventually(lambda: has_fill(window, LIGHT))
    player.resize(640, 360)
    player.place(0, 0)
    window.place(780, 40)
    window.resize(780, 900)
    eventually(lambda: has_fill(window, LIGHT))
    return window


def has_fill(window, colour):
    return is_near(window.pixel(5, window.size()[1] - 5), colour, tolerance=1)


def pick(window, place, entry):
    window.click(*place)
    window.click(place[0], place[1] + 40 + 30 * entry)


def shows_thumbnail(window, row, colour):
    return is_near(window.pixel(THUMBNAIL_X, row_y(row) + 25), colour)


def says_no_frame(window, row):
    words = window.screenshot().crop((THUMBNAIL_X - 30, row_y(row) - 8, THUMBNAIL_X + 30, row_y(row) + 8))
    darkest, lightest = words.convert("L").getextrema()
    return darkest < 160 and lightest > 230


def saved(player):
    return json.loads((player.data_dir / "settings.json").read_bytes())


def test_an_insert_is_set_up_plays_at_its_time_and_outlives_the_run(launch):
    clip = make_clip(ORANGE, seconds=5)
    player = launch()
    window = open_settings(player)
    window.click(*ADD_INSERT)
    pick(window, (SOURCE_X, row_y(0)), 1)
    player.choose_file("^Video for the Insert$", clip)
    window.focus()
    eventually(lambda: shows_thumbnail(window, 0, ORANGE))

    window.click(HOURS_X, row_y(0))
    due = int(player.clock()) + 10
    window.type(f"{due // 3600:02}{due // 60 % 60:02}{due % 60:02}")
    text = SAVED_TEXT % (due, windows_path(clip).replace("\\", "\\\\"))
    eventually(lambda: (player.data_dir / "settings.json").read_bytes() == text.encode())
    window.key("Escape")
    eventually(lambda: not window.visible())
    eventually(lambda: player.shows(ORANGE))
    assert player.clock() > due - 1.5
    assert player.complaints() == []

    player.kill()
    window = open_settings(launch())
    eventually(lambda: shows_thumbnail(window, 0, ORANGE))


def test_options_and_the_system_theme_take_effect_at_once(launch):
    player = launch(make_clip(seconds=60))
    eventually(lambda: player.shows(BLUE))
    window = open_settings(player)

    window.click(*PROPORTIONS)
    eventually(lambda: saved(player).get("keep_video_proportions") is False)
    player.resize(640, 600)
    window.click(*PROPORTIONS)
    eventually(lambda: player.size()[0] / player.size()[1] == pytest.approx(16 / 9, abs=0.01))

    pick(window, LANGUAGE, 2)
    eventually(lambda: window.title() == "Налаштування")

    with registry_value(THEME_KEY, "AppsUseLightTheme", "REG_DWORD", "0"):
        run("wine", PROGRAMS / "announce_theme.exe")
        eventually(lambda: has_fill(window, DARK))
    run("wine", PROGRAMS / "announce_theme.exe")
    eventually(lambda: has_fill(window, LIGHT))


def test_neither_window_depends_on_what_happens_to_the_other(launch):
    player = launch(make_clip(seconds=120))
    eventually(lambda: player.shows(BLUE))
    player.key("space")
    window = open_settings(player)
    player.plays_on()

    window.minimise()
    player.plays_on()
    player.focus()
    player.key("ctrl+comma")
    eventually(window.visible)
    player.minimise()
    window.focus()
    window.click(*MUTED)
    eventually(lambda: saved(player).get("insert_muted") and is_near(window.pixel(710, MUTED[1]), (0xD9, 0x77, 0x57)))
    window.key("alt+F4")
    eventually(lambda: not window.visible())

    player.focus()
    eventually(lambda: player.shows(BLUE))
    player.plays_on()
    assert player.complaints() == []


def test_bad_clips_show_no_frame_and_closing_does_not_wait_for_thumbnails(launch, tmp_path):
    garbled = tmp_path / "garbled.mp4"
    garbled.write_bytes(b"no video" * 1000)
    good = [shutil.copy(make_clip(GREEN, seconds=60), tmp_path / f"{i}.mp4") for i in range(5)]
    inserts = [insert_at(0, clip) for clip in [tmp_path / "missing.mp4", garbled, make_clip(size="none"), *good]]
    player = launch(settings={"inserts": inserts})
    player.key("ctrl+comma")
    window = player.window("^Settings$")
    window.key("Escape")
    eventually(lambda: not window.visible())

    player.focus()
    window = open_settings(player)
    eventually(lambda: all(says_no_frame(window, row) for row in range(3)) and shows_thumbnail(window, 7, GREEN))
    window.click(58, row_y(7))
    inserts[7]["enabled"] = False
    eventually(lambda: saved(player)["inserts"] == inserts)


def test_a_broken_file_is_kept_and_each_run_of_failed_saves_is_logged_once(launch, tmp_path):
    file = tmp_path / "data" / "settings.json"
    file.parent.mkdir()
    file.write_text("{broken")
    player = launch(STILLREEL_UPDATE_BASE="http://127.0.0.1:1")
    window = open_settings(player)
    assert [copy.read_text() for copy in file.parent.glob("settings.broken-*.json")] == ["{broken"]

    def change_language(entry, title):
        pick(window, LANGUAGE, entry)
        eventually(lambda: window.title() == title)
        return sum("cannot be saved" in complaint for complaint in player.complaints())

    for runs in [1, 2]:
        file.unlink()
        file.mkdir()
        assert change_language(2, "Налаштування") == runs
        assert change_language(1, "Settings") == runs
        file.rmdir()
        assert change_language(2, "Налаштування") == runs
        assert (saved(player)["inserts"], saved(player)["language"]) == ([], "uk")
        change_language(1, "Settings")
