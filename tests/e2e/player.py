"""The real program on the virtual screen: used through xdotool, and judged by its pixels and its files."""

import json
import re
import subprocess
import time
from collections import namedtuple
from datetime import datetime
from pathlib import Path

from PIL import ImageGrab

from wine import BUILD, PATIENCE, environment, eventually, windows_path

Box = namedtuple("Box", "x y width height")

BLUE, ORANGE, GREEN, BLACK = (0x20, 0x40, 0xC0), (0xE0, 0x70, 0x20), (0x20, 0xA0, 0x40), (0, 0, 0)
NOON = 12 * 3600


def run(*command):
    return subprocess.run([*map(str, command)], capture_output=True, text=True, timeout=PATIENCE).stdout.strip()


def xdotool(*arguments):
    return run("xdotool", *arguments)


def make_clip(colour=BLUE, **options):
    """A clip of one colour with a bar that shows its time. The options are those of tests/fixtures/make_clip."""
    options["colour"] = bytes(colour).hex()
    script = Path(__file__).resolve().parents[1] / "fixtures" / "make_clip"
    return Path(subprocess.check_output([script, *(f"{key}={value}" for key, value in options.items())], text=True).strip())


def is_near(pixel, colour, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def insert_at(seconds, clip):
    return {"enabled": True, "time": seconds, "builtin": False, "path": windows_path(clip)}


class Window:
    """Places are pixels from the top-left corner of the client area; negative ones count from the opposite edge."""

    def __init__(self, identifier):
        self.id = identifier

    def box(self):
        text = run("xwininfo", "-id", self.id)
        fields = ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]
        return Box(*(int(re.search(rf"{field}: +(-?\d+)", text)[1]) for field in fields))

    def size(self):
        return self.box()[2:]

    def title(self):
        return xdotool("getwindowname", self.id)

    def visible(self):
        return "IsViewable" in run("xwininfo", "-id", self.id)

    def focus(self):
        eventually(lambda: xdotool("windowactivate", self.id, "getactivewindow") == self.id)

    def resize(self, width, height):
        xdotool("windowsize", self.id, width, height)
        eventually(lambda: self.size() == (width, height))

    def place(self, x, y):
        """Moves the window, with its frame, to that place of the screen."""
        xdotool("windowmove", self.id, x, y)
        eventually(lambda: 0 <= self.box().x - x < 10)

    def minimise(self):
        xdotool("windowminimize", self.id)
        eventually(lambda: not self.visible())

    def screenshot(self):
        x, y, width, height = self.box()
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay="")

    def pixel(self, x, y):
        return self.screenshot().getpixel((x, y))

    def key(self, *keys):
        xdotool("key", *keys)

    def type(self, text):
        xdotool("type", "--", text)

    def move(self, x, y):
        box = self.box()
        xdotool("mousemove", box.x + x + box.width * (x < 0), box.y + y + box.height * (y < 0))

    def click(self, x, y, button=1, times=1):
        self.move(x, y)
        xdotool("click", "--repeat", times, "--delay", 40, button)

    def drag(self, x, y, until, step):
        """Presses, and moves by `step` again and again until the condition holds."""
        self.move(x, y)
        xdotool("mousedown", 1)
        eventually(lambda: xdotool("mousemove_relative", "--", *step, "sleep", 0.05) or until())
        # Wine notices the end of the window manager's drag only when it next looks.
        xdotool("mouseup", 1, "sleep", 0.5)


class Player(Window):
    """One run of stillreel.exe, and its main window. Its clock starts at noon."""

    def __init__(self, data_dir, *files, settings=None, program=BUILD / "stillreel.exe", **variables):
        self.data_dir = data_dir
        if settings is not None or not (data_dir / "settings.json").exists():
            data_dir.mkdir(parents=True, exist_ok=True)
            (data_dir / "settings.json").write_text(json.dumps({"check_updates": False} | (settings or {})))
        now = datetime.now()
        self.noon = time.monotonic()
        offset = NOON - (now - now.replace(hour=0, minute=0, second=0, microsecond=0)).total_seconds()
        variables = {"STILLREEL_DATA_DIR": windows_path(data_dir), "STILLREEL_CLOCK_OFFSET": f"{offset:.3f}"} | variables
        xdotool("mousemove", 0, 0)
        self.process = subprocess.Popen(["wine", program, *map(windows_path, files)], env=environment(**variables))
        try:
            super().__init__(self.window(".").id)
        except BaseException:
            self.kill()
            raise

    def find_window(self, title):
        """The visible window of this run whose title matches the regular expression, if any."""
        assert self.process.poll() is None, f"the player has ended:\n{self.log()}"
        found = xdotool("search", "--all", "--onlyvisible", "--pid", self.process.pid, "--name", title).split()
        return Window(found[0]) if found else None

    def window(self, title):
        """Waits for it, and gives it the keyboard."""
        window = eventually(lambda: self.find_window(title))
        window.focus()
        return window

    def clock(self):
        """The seconds of the day on the player's clock."""
        return NOON + time.monotonic() - self.noon

    def shows(self, colour):
        """Whether a clip of that colour is on show."""
        picture = self.screenshot()
        return is_near(picture.getpixel((picture.width // 2, picture.height // 5)), colour)

    def progress(self, picture=None):
        """The share of a clip that has played, read from its bar. The clip must span the window's width."""
        picture = picture or self.screenshot()
        row = [picture.getpixel((x, picture.height * 35 // 100)) for x in range(picture.width)]
        return sum(min(pixel) > 200 for pixel in row) / len(row)

    def plays_on(self):
        """Waits until the bar has grown."""
        start = self.progress()
        return eventually(lambda: self.progress() > start + 0.004)

    def settled_progress(self):
        """Waits until the picture stands still."""
        before, now = None, self.progress()
        while now != before:
            time.sleep(0.7)
            before, now = now, self.progress()
        return now

    def choose_file(self, dialog_title, path):
        """Answers the file dialog."""
        dialog = self.window(dialog_title)
        dialog.type(windows_path(path))
        dialog.key("Return")
        eventually(lambda: not dialog.visible())

    def log(self):
        return "".join(path.read_text() for path in sorted(self.data_dir.glob("Logs/*.log")))

    def complaints(self):
        return re.findall(r"\t(?:warn|error|panic)\t(.*)", self.log())

    def exit_code(self):
        return self.process.wait(PATIENCE)

    def kill(self):
        self.process.kill()
        self.process.wait()
