"""The start screen, the menus and the about window of the real program."""

import json
import shutil

import pytest

from player import BLUE, ORANGE, is_near, make_clip
from wine import eventually, windows_path

ACCENT, MENU_FILL, NOTICE_FILL = (0xD9, 0x77, 0x57), (0x1C, 0x1C, 0x1C), (37, 18, 22)
FILE_BUTTON, RECENT_ROW, FIRST_IN_SUBMENU = (20, 14), (30, 65), (200, 65)
SECOND_ON_START_SCREEN = (480, 342)


@pytest.fixture
def recent_file(tmp_path):
    (tmp_path / "data").mkdir()
    return tmp_path / "data" / "recent.json"


def start_screen(player):
    eventually(lambda: is_near(player.pixel(390, 230), ACCENT))
    return player


def click_in_submenu(player, row_offset):
    player.click(*FILE_BUTTON)
    eventually(lambda: is_near(player.pixel(8, 100), MENU_FILL, tolerance=1))
    player.move(*RECENT_ROW)
    player.click(FIRST_IN_SUBMENU[0], FIRST_IN_SUBMENU[1] + row_offset)


def test_recent_files_open_leave_the_list_when_gone_and_are_cleared(launch, tmp_path, recent_file):
    gone = windows_path(tmp_path / "gone.mp4")
    blue, orange = (windows_path(shutil.copy(make_clip(c), tmp_path / f"{c[0]}.mp4")) for c in (BLUE, ORANGE))
    recent_file.write_text(json.dumps([gone, blue, orange]))
    player = start_screen(launch())

    def lists(*paths):
        return json.loads(recent_file.read_text()) == [*paths]

    click_in_submenu(player, 0)
    eventually(lambda: is_near(player.pixel(480, 41), NOTICE_FILL))
    assert lists(blue, orange)

    player.click(*SECOND_ON_START_SCREEN)
    eventually(lambda: player.shows(ORANGE))
    assert lists(orange, blue)

    player.key("ctrl+w")
    click_in_submenu(start_screen(player), 53)
    eventually(lists)
    assert player.complaints() == []


def test_the_context_menu_opens_the_about_window_and_quits(launch):
    player = start_screen(launch())
    sizes = []
    for closing_key in ["Escape", "alt+F4"]:
        player.focus()
        player.click(300, 60, button=3)
        player.click(340, 150)
        about = player.window("^About Stillreel$")
        eventually(lambda: about.size()[1] > 182 and is_near(about.pixel(5, 5), (255, 255, 255)))
        sizes.append(about.size())
        about.key(closing_key)
        eventually(lambda: not player.find_window("^About"))
    assert sizes[0] == sizes[1] and sizes[0][0] == 420

    player.focus()
    player.key("Menu", "Up", "Return")
    assert player.exit_code() == 0
    assert player.complaints() == []
