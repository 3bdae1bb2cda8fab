"""Measures the player beside the bare loop, and prints each figure with its goal. Needs the desktop of `./dev bench`.

Names on the command line choose among the measurements. A measurement that fails prints each of its figures as a MISS
with the reason, and the others still run.
"""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
import traceback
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
# Both programs centre their window on the screen, and its middle lies below the clip's bar and above the overlay bar.
SCREEN_CENTER = (800, 500)

# Its bar grows by more than a pixel with every frame.
FILM_SECONDS = 20
FILM = make_clip(seconds=FILM_SECONDS, size="1280x720")

Goal = namedtuple("Goal", "name unit limit at_least", defaults=[False])
Reading = namedtuple("Reading", "value detail", defaults=[""])
Playing = namedtuple("Playing", "cpu frames memory")


def measures(*goals):
    """Marks a measurement with the goals of the readings that it yields, in their order."""

    def mark(measurement):
        measurement.goals = goals
        return measurement

    return mark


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
    """The row through the middle of the clip's bar, which nothing else on the picture crosses."""
    x, y, width, height = player.box()
    return lambda: read_row(x, y + height * 35 // 100, width)


def picture_spot(player):
    """A point of the screen where only the clip's flat colour shows: below its bar (the film's and an insert's
    alike, at a quarter to nearly half of the height), and left of the overlay bar and of what stands above it."""
    x, y, width, height = player.box()
    return x + width // 8, y + height * 3 // 5


def measure_playing(program):
    with playing(program) as player:
        read_bar = bar_reader(player)
        with cpu_meter(player) as share:
            frames = len(changes(read_bar, SAMPLE_SECONDS))
        return Playing(share[0], frames / SAMPLE_SECONDS, megabytes(player, "VmHWM"))


def ratio(own, bare, unit):
    return Reading(own / bare, f"{own:.2f} against {bare:.2f} {unit}")


@measures(
    Goal("processor time, 720p at 30 frames/s", "×", 1.2),
    Goal("frames shown", "×", 0.98, at_least=True),
    Goal("peak memory", "×", 1.25),
    Goal("processor time paused", "% of playing", 20),
    Goal("processor time paused and minimised", "% of playing", 3),
)
def playback():
    rounds = [(measure_playing(PLAYER), measure_playing(BARE_LOOP)) for _ in range(ROUNDS)]
    own, bare = (Playing(*map(statistics.median, zip(*samples))) for samples in zip(*rounds))
    yield ratio(own.cpu, bare.cpu, "cores")
    yield ratio(own.frames, bare.frames, "frames/s")
    yield ratio(own.memory, bare.memory, "MB")

    with playing() as player:
        player.key("space")
        time.sleep(6)
        yield Reading(100 * idle_cpu(player) / own.cpu)
        xdotool("windowminimize", "--sync", player.id)
        time.sleep(1)
        yield Reading(100 * idle_cpu(player) / own.cpu)


def time_to_first_picture(program):
    is_shown = lambda: is_near(read_pixel(*SCREEN_CENTER), BLUE)
    eventually(lambda: not is_shown())
    with tempfile.TemporaryDirectory() as data_dir:
        start = time.monotonic()
        variables = os.environ | {"STILLREEL_DATA_DIR": windows_path(data_dir)}
        process = subprocess.Popen(["wine", program, windows_path(FILM)], env=variables)
        try:
            eventually(is_shown)
            return time.monotonic() - start
        finally:
            process.kill()
            process.wait()


@measures(Goal("launch to first picture", "×", 1.5))
def launch():
    rounds = [(time_to_first_picture(PLAYER), time_to_first_picture(BARE_LOOP)) for _ in range(2 * ROUNDS + 1)]
    yield ratio(*map(statistics.median, zip(*rounds)), "s")


@measures(Goal("one interface pass, overlay shown", "% of a 60 Hz frame", 3))
def interface():
    with playing(STILLREEL_STATS="1") as player:
        player.move(640, -115)
        time.sleep(SAMPLE_SECONDS)
        passes = [float(ms) for ms in re.findall(r" ui ([\d.]+),", player.log())][-5:]
    assert passes, "the log holds no interface pass"
    milliseconds = statistics.mean(passes)
    yield Reading(milliseconds * 6, f"{milliseconds:.2f} ms")


@measures(Goal("start of a preloaded insert, on the screen", "ms off", 50))
def insert():
    """The fade is linear and takes the second before the insert's time, so its pictures tell when it began."""
    due = NOON + 10
    with playing(settings={"inserts": [insert_at(due, make_clip(ORANGE, seconds=3, size="1280x720"))]}) as player:
        spot = picture_spot(player)
        seen = changes(lambda: read_pixel(*spot)[0], due + 1 - player.clock())
        alphas = [(when, (red - BLUE[0]) / (ORANGE[0] - BLUE[0])) for when, red in seen]
        halfway = [when - alpha for when, alpha in alphas if 0.1 < alpha < 0.9]
        reds = sorted({red for _, red in seen}) or [None]
        assert halfway, f"no picture of the fade: the red stayed between {reds[0]} and {reds[-1]}"
        late = NOON + statistics.median(halfway) - player.noon - (due - 1)
    yield Reading(abs(late) * 1000)


@measures(Goal("End at, with a pause and a seek", "s off", 0.5))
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
    yield Reading(abs(NOON + last_frame - player.noon - target))


@measures(
    Goal("memory over 200 opens and closes", "% growth", 5),
    Goal("handles over 200 opens and closes", "% growth", 5),
)
def leaks():
    with running(FILM) as player:
        spot = picture_spot(player)

        def usage_after(rounds):
            for _ in range(rounds):
                player.key("space", "ctrl+w")
                eventually(lambda: not is_near(read_pixel(*spot), BLUE))
                # The newest recent file, on the start screen. Not so soon as to make a double click.
                time.sleep(0.5)
                player.click(480, 308)
                eventually(lambda: is_near(read_pixel(*spot), BLUE))
            time.sleep(2)
            return megabytes(player, "VmRSS"), int(run("wine", BUILD / "bench" / "count_handles.exe"))

        for unit, before, after in zip(["MB", "handles"], usage_after(20), usage_after(180)):
            yield Reading(100 * (after / before - 1), f"{before:.0f} to {after:.0f} {unit}")


@measures(Goal("size of stillreel.exe", "MB", 5))
def size():
    yield Reading(PLAYER.stat().st_size / 1e6)


def reason(error):
    """The error, and the line of this file that it came through last."""
    here = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename == __file__]
    place = f" (bench.py:{here[-1].lineno})" if here else ""
    return f"{type(error).__name__}: {error}{place}"


def print_line(goal, reading=None, failure=""):
    """One figure with its goal, or, when it could not be measured, the reason."""
    met = reading is not None and (reading.value >= goal.limit if goal.at_least else reading.value <= goal.limit)
    value = f"{reading.value:7.2f} {goal.unit}" if reading is not None else "    not measured"
    limit = f"{'at least' if goal.at_least else 'at most'} {goal.limit}"
    print(f"{'ok  ' if met else 'MISS'} {goal.name:44}{value:28}{limit:15}{failure or reading.detail}", flush=True)
    return met


def main(chosen):
    all_met = True
    for measurement in [playback, launch, interface, insert, end_at, leaks, size]:
        if chosen and measurement.__name__ not in chosen:
            continue
        readings, failure = measurement(), ""
        for goal in measurement.goals:
            if not failure:
                try:
                    all_met &= print_line(goal, next(readings))
                    continue
                except StopIteration:
                    failure = "the measurement gave no figure"
                except Exception as error:
                    failure = reason(error)
            all_met &= print_line(goal, failure=failure)
        readings.close()
    return 0 if all_met else 1


sys.exit(main(sys.argv[1:]))
