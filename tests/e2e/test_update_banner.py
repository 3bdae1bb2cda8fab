"""Updating through the real program's banner."""

import threading
import time

import pytest

from player import NOON
from update_site import INSTALLER_PATH, cut, held
from wine import eventually

# In the light theme, which a new prefix has.
FILL, ACCENT = (0xFF, 0xFF, 0xFF), (0xD9, 0x77, 0x57)
CONTENT_WIDTH, BAR_Y = 340, 61
RELEASES = [{"version": "9.0.0", "notes": {"en": [f"Change {number}" for number in range(30)]}}]


class Banner:
    """The inside of the banner in one screenshot."""

    def __init__(self, player):
        picture = player.screenshot()
        right = picture.width - 33
        margin = [picture.getpixel((right - CONTENT_WIDTH - 8, y)) for y in range(picture.height)]
        self.bottom = next(y for y in range(50, picture.height) if margin[y] != FILL)
        self.picture = picture.crop((right - CONTENT_WIDTH, 50, right, self.bottom))

    def shown(self):
        return self.picture.height > 60

    def has_notes(self):
        return self.picture.height > 240

    def progress(self):
        """How much of the bar is filled; 0 without a bar, or while that is empty."""
        if not self.shown():
            return 0
        row = [self.picture.getpixel((x, BAR_Y)) for x in range(CONTENT_WIDTH)]
        return row.count(ACCENT) / CONTENT_WIDTH

    def last_button_width(self):
        """Of a primary button, whose label decides it."""
        if not self.shown():
            return 0
        row = self.picture.crop((0, self.picture.height - 46, CONTENT_WIDTH, self.picture.height - 10))
        return sum(ACCENT in row.crop((x, 0, x + 1, row.height)).getdata() for x in range(CONTENT_WIDTH))


def offers(player, label):
    """Waits for a primary button of the label's width."""
    return eventually(lambda: (banner := Banner(player)).last_button_width() == 8 * len(label) + 36 and banner)


def press(player, label):
    player.click(-60, offers(player, label).bottom - 30)
    player.move(10, 100)


@pytest.fixture
def start(launch, site, installer):
    site.publish(installer.content, RELEASES)
    return lambda **settings: launch(
        settings={"check_updates": True, "language": "en"} | settings, STILLREEL_UPDATE_BASE=site.url(), **installer.environment
    )


def download(player):
    press(player, "Download")
    offers(player, "Restart Now")


def test_notes_failure_progress_and_the_installer_at_alt_f4(start, site, installer):
    site.answers[INSTALLER_PATH] = cut(installer.content)
    player = start()
    assert offers(player, "Download").has_notes()
    press(player, "Download")
    offers(player, "Try Again")

    go_on = threading.Event()
    site.answers[INSTALLER_PATH] = held(installer.content, go_on)
    press(player, "Try Again")
    eventually(lambda: 0.45 < Banner(player).progress() < 0.51)
    go_on.set()
    offers(player, "Restart Now")
    assert not installer.has_run()

    player.key("alt+F4")
    assert player.exit_code() == 0
    installer.assert_started_silently()


def test_restart_now_installs(start, installer):
    player = start()
    download(player)
    press(player, "Restart Now")
    assert player.exit_code() == 0
    installer.assert_started_silently()


def test_nothing_is_installed_by_the_close_button_or_near_an_insert(start, installer):
    player = start()
    download(player)
    # The second run gets ample time for the same steps before its insert comes near.
    near_from = NOON + int(3 * (player.clock() - NOON)) + 3
    player.click(-23, 14)
    assert player.exit_code() == 0

    player = start(inserts=[{"enabled": True, "time": near_from + 180, "builtin": True}])
    download(player)
    time.sleep(max(near_from - player.clock(), 0))
    eventually(lambda: not Banner(player).shown())
    player.key("alt+F4")
    assert player.exit_code() == 0
    assert not installer.update_folder.exists() and not installer.has_run()
