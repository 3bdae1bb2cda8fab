"""Somebody who presses, clicks, drags, opens and closes at random, in whichever of the player's windows is there."""

import random
import re
import time
from collections import Counter

from player import Window, xdotool
from wine import eventually, windows_path

KEYS = """space space Left Right shift+Left alt+Right Up Down m e e f ctrl+Return Escape Return Tab Tab shift+Tab Menu
    Home End Prior Next BackSpace 0 1 2 5 9 ctrl+a ctrl+comma ctrl+o ctrl+w""".split()
FILE_DIALOGS = ("Open", "Відкрити", "Video for the Insert", "Відео для вставки")


class RandomUser:
    """A seed fixes the dice, but not what they meet: that also depends on the player's timing."""

    def __init__(self, seed, files, landmarks):
        """`files` are opened at random. The two `landmarks` are good videos that are opened to see an answer."""
        self.dice = random.Random(seed)
        self.files = files
        self.landmarks = landmarks
        self.done = Counter()

    def use(self, player, until):
        """Returns at that moment of the monotonic clock, or when the player has ended. Fails if it hangs."""
        try:
            while time.monotonic() < until:
                for _ in range(40):
                    self.act(player)
                self.expect_an_answer(player)
        except AssertionError:
            if player.process.poll() is None:
                raise

    def act(self, player):
        windows = windows_of(player)
        for window, title in windows.items():
            if title in FILE_DIALOGS:
                return self.answer(Window(window))
        window = Window(self.dice.choice([*windows] or [player.id]))
        xdotool("windowactivate", window.id)
        weights = {self.press: 8, self.click: 10, self.drag: 3, self.scroll: 1, self.resize: 1}
        [action] = self.dice.choices([*weights], weights.values())
        action(window)
        self.done[action.__name__] += 1
        self.done["in " + ("the main window" if window.id == player.id else windows[window.id])] += 1

    def press(self, window):
        window.key(*self.dice.choices(KEYS, k=self.dice.randint(1, 3)))

    def point(self, window):
        """Half of the time into the overlay bar or the title strip, where most of the controls are."""
        size = re.search(r"(\d+)x(\d+)", xdotool("getwindowgeometry", window.id))
        if not size:
            return
        width, height = map(int, size.groups())
        anywhere = (self.dice.randrange(width), self.dice.randrange(height))
        in_bar = (width // 2 + self.dice.randint(-220, 220), height - self.dice.choice([54, 97]))
        in_strip = (self.dice.choice([20, self.dice.randrange(width)]), 14)
        [(x, y)] = self.dice.choices([anywhere, in_bar, in_strip], [5, 4, 1])
        xdotool("mousemove", "--window", window.id, max(x, 0), max(y, 0))

    def click(self, window):
        self.point(window)
        times, button = self.dice.choice([1, 1, 1, 2, 3]), self.dice.choice([1, 1, 1, 1, 2, 3])
        xdotool("click", "--repeat", times, "--delay", 30, button)

    def drag(self, window):
        self.point(window)
        xdotool("mousedown", 1)
        for _ in range(3):
            xdotool("mousemove_relative", "--", self.dice.randint(-50, 50), self.dice.randint(-30, 30), "sleep", 0.03)
        if self.dice.random() < 0.3:
            self.press(window)
        xdotool("mouseup", 1)

    def scroll(self, window):
        self.point(window)
        xdotool("click", "--repeat", self.dice.randint(1, 10), "--delay", 5, self.dice.choice([4, 5]))

    def resize(self, window):
        xdotool("windowsize", window.id, self.dice.randint(100, 1000), self.dice.randint(100, 700))
        xdotool("windowmove", window.id, self.dice.randint(0, 600), self.dice.randint(0, 300))

    def answer(self, dialog):
        """Nothing random happens in a file dialog, which could rename and delete files."""
        self.done["file dialog"] += 1
        enter_path(dialog, self.dice.choice(self.files))

    def expect_an_answer(self, player):
        """The title follows an opened file only while both the event loop and the conductor run."""
        landmark = next(path for path in self.landmarks if path.name != player.title())

        def try_to_open():
            windows = windows_of(player)
            if dialogs := [window for window, title in windows.items() if title in FILE_DIALOGS]:
                enter_path(Window(dialogs[0]), landmark)
            else:
                xdotool("windowactivate", player.id, "sleep", 0.1, "key", "Escape", "ctrl+o")
            return soon(lambda: player.title() == landmark.name or windows_of(player).keys() - windows.keys())

        eventually(lambda: try_to_open() and player.title() == landmark.name)
        player.key("space")
        self.done["answer"] += 1


def soon(condition):
    """Like `eventually`, for what may not come because a key went astray."""
    deadline = time.monotonic() + 2
    while not (result := condition()) and time.monotonic() < deadline:
        time.sleep(0.02)
    return result


def windows_of(player):
    """The titles of its visible windows, by their ids."""
    assert player.process.poll() is None, "the player has ended"
    found = xdotool("search", "--all", "--onlyvisible", "--pid", player.process.pid, "--name", ".").split()
    return {window: Window(window).title() for window in found}


def enter_path(dialog, path):
    xdotool("windowactivate", dialog.id, "sleep", 0.1, "key", "alt+n", "Home", "shift+End")
    xdotool("type", "--delay", 1, "--", windows_path(path))
    dialog.key("Return")
    if not soon(lambda: not dialog.visible()):
        dialog.key("Escape", "Escape")
