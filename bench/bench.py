"""Measures the player beside the bare loop, and prints each figure with its goal. Needs the desktop of `./dev bench`.

Names on the command line choose among the measurements.
"""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from collections import namedtuple
from contextlib import contextmanager
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e"))

from player import BLUE, NOON, ORANGE, Player, insert_at, is_near, make_clip, run, xdotool
from screen_row import changes, read_pixel, read_row
from test_overlay import ADJUST_SPEED, START, time_text
from wine import BUILD, eventually, windows_path

PLAYER, BARE_LOOP = BUILD / "stillreel.exe", BUILD / "bench" / "bare_loop.exe"
ROUNDS = 3
SAMPLE_SECONDS = 8
SCREEN_CENTER = (800, 500)

# Its bar grows by more than a pixel with every frame.
FILM_SECONDS = 20
FILM = make_clip(seconds=FILM_SECONDS, size="1280x720")

Figure = namedtuple("Figure", "name value unit goal at_least detail", defaults=[False, ""])
Playing = namedtuple("Playing", "cpu frames memory")


@contextmanager
def running(*files, **options):
    with tempfile.TemporaryDirectory() as data_dir:
        player = Player(Path(data_dir), *files, **options)
        try:
            eventually(lambda: player.shows(BLUE))
            yield player
        finally:
            player.kill()


@contextmanager
def playing(program=PLAYER, **options):
    """The film at its own size, once the overlay has gone."""
    with running(FILM, program=program, **options) as player:
        if program == PLAYER:
            player.click(480, 130, times=2)
            eventually(lambda: player.size() == (1280, 720))
        player.key("space")
        time.sleep(3)
        yield player


@contextmanager
def cpu_meter(player):
    """Gives a list that afterwards holds the share of one core that the process has used meanwhile."""

    def seconds():
        fields = Path(f"/proc/{player.process.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    share, used, start = [], seconds(), time.monotonic()
    yield share
    share.append((seconds() - used) / (time.monotonic() - start))


def idle_cpu(player):
    with cpu_meter(player) as share:
        time.sleep(SAMPLE_SECONDS)
    return share[0]


def megabytes(player, field):
    return int(re.search(rf"{field}:\s+(\d+)", Path(f"/proc/{player.process.pid}/status").read_text())[1]) / 1024


def bar_reader(player):
    x, y, width, height = player.box()
    return lambda: read_row(x, y + height * 35 // 100, width)


def measure_playing(program):
    with playing(program) as player:
        read_bar = bar_reader(player)
        with cpu_meter(player) as share:
            frames = len(changes(read_bar, SAMPLE_SECONDS))
        return Playing(share[0], frames / SAMPLE_SECONDS, megabytes(player, "VmHWM"))


def ratio(name, own, bare, unit, goal, at_least=False):
    return Figure(name, own / bare, "×", goal, at_least, f"{own:.2f} against {bare:.2f} {unit}")


def playback():
    rounds = [(measure_playing(PLAYER), measure_playing(BARE_LOOP)) for _ in range(ROUNDS)]
    own, bare = (Playing(*map(statistics.median, zip(*samples))) for samples in zip(*rounds))
    yield ratio("processor time, 720p at 30 frames/s", own.cpu, bare.cpu, "cores", 1.2)
    yield ratio("frames shown", own.frames, bare.frames, "frames/s", 0.98, at_least=True)
    yield ratio("peak memory", own.memory, bare.memory, "MB", 1.25)

    with playing() as player:
        player.key("space")
        time.sleep(6)
        yield Figure("processor time paused", 100 * idle_cpu(player) / own.cpu, "% of playing", 20)
        xdotool("windowminimize", "--sync", player.id)
        time.sleep(1)
        yield Figure("processor time paused and minimised", 100 * idle_cpu(player) / own.cpu, "% of playing", 3)


def time_to_first_picture(program):
    is_shown = lambda: is_near(read_pixel(*SCREEN_CENTER), BLUE)
    eventually(lambda: not is_shown())
    with tempfile.TemporaryDirectory() as data_dir:
        start = time.monotonic()
        variables = os.environ | {"STILLREEL_DATA_DIR": windows_path(data_dir)}
        with subprocess.Popen(["wine", program, windows_path(FILM)], env=variables) as process:
            eventually(is_shown)
            process.kill()
            return time.monotonic() - start


def launch():
    rounds = [(time_to_first_picture(PLAYER), time_to_first_picture(BARE_LOOP)) for _ in range(2 * ROUNDS + 1)]
    yield ratio("launch to first picture", *map(statistics.median, zip(*rounds)), "s", 1.5)


def interface():
    with playing(STILLREEL_STATS="1") as player:
        player.move(640, -115)
        time.sleep(SAMPLE_SECONDS)
        passes = [float(ms) for ms in re.findall(r" ui ([\d.]+),", player.log())][-5:]
    milliseconds = statistics.mean(passes)
    yield Figure("one interface pass, overlay shown", milliseconds * 6, "% of a 60 Hz frame", 3, detail=f"{milliseconds:.2f} ms")


def insert():
    """The fade is linear and takes the second before the insert's time, so its pictures tell when it began."""
    due = NOON + 10
    with playing(settings={"inserts": [insert_at(due, make_clip(ORANGE, seconds=3, size="1280x720"))]}) as player:
        seen = changes(lambda: read_pixel(*SCREEN_CENTER)[0], due + 1 - player.clock())
        alphas = [(when, (red - BLUE[0]) / (ORANGE[0] - BLUE[0])) for when, red in seen]
        began = statistics.median(when - alpha for when, alpha in alphas if 0.1 < alpha < 0.9)
        late = NOON + began - player.noon - (due - 1)
    yield Figure("start of a preloaded insert, on the screen", abs(late) * 1000, "ms off", 50)


def end_at():
    with running(FILM, settings={"rewind_at_end": False}) as player:
        # The film's 20 s, less a seek of 5 s, and a pause of 3 s.
        target = round(player.clock()) + 21
        player.key("e")
        time.sleep(0.5)
        player.type(time_text(target).replace(":", ""))
        player.click(*ADJUST_SPEED)
        player.click(*START)
        for delay, key in [(3, "space"), (3, "space"), (1, "Right")]:
            time.sleep(delay)
            player.key(key)
        last_frame = changes(bar_reader(player), target + 3 - player.clock())[-1][0]
        assert player.progress() > 0.99, "the film was stopped before its end"
    yield Figure("End at, with a pause and a seek", abs(NOON + last_frame - player.noon - target), "s off", 0.5)


def leaks():
    with running(FILM) as player:

        def usage_after(rounds):
            for _ in range(rounds):
                player.key("space", "ctrl+w")
                eventually(lambda: not is_near(read_pixel(*SCREEN_CENTER), BLUE))
                # The newest recent file, on the start screen. Not so soon as to make a double click.
                time.sleep(0.5)
                player.click(480, 308)
                eventually(lambda: is_near(read_pixel(*SCREEN_CENTER), BLUE))
            time.sleep(2)
            return megabytes(player, "VmRSS"), int(run("wine", BUILD / "bench" / "count_handles.exe"))

        for name, unit, before, after in zip(["memory", "handles"], ["MB", "handles"], usage_after(20), usage_after(180)):
            detail = f"{before:.0f} to {after:.0f} {unit}"
            yield Figure(f"{name} over 200 opens and closes", 100 * (after / before - 1), "% growth", 5, detail=detail)


def size():
    yield Figure("size of stillreel.exe", PLAYER.stat().st_size / 1e6, "MB", 5)


def main(chosen):
    all_met = True
    for measurement in [playback, launch, interface, insert, end_at, leaks, size]:
        if chosen and measurement.__name__ not in chosen:
            continue
        for figure in measurement():
            met = figure.value >= figure.goal if figure.at_least else figure.value <= figure.goal
            all_met &= met
            goal = f"{'at least' if figure.at_least else 'at most'} {figure.goal}"
            value = f"{figure.value:7.2f} {figure.unit}"
            print(f"{'ok  ' if met else 'MISS'} {figure.name:44}{value:28}{goal:15}{figure.detail}", flush=True)
    return 0 if all_met else 1


sys.exit(main(sys.argv[1:]))
