"""The sound of a real deck, as the room hears it."""

import subprocess
from itertools import groupby, pairwise
from statistics import median

import pytest

from player import make_clip
from room import SAMPLE_RATE, record
from wine import PATIENCE, PROGRAMS, environment, windows_path

TONE = 1000


def drive(steps, **variables):
    command = ["wine", PROGRAMS / "deck_driver.exe", windows_path(make_clip(tone=TONE)), *steps.split()]
    subprocess.run(command, env=environment(**variables), check=True, timeout=PATIENCE)


def hear(steps, **variables):
    with record() as recording:
        drive(steps, **variables)
    return recording


def longest_slope_ms(recording, start, end):
    """A busy machine can squeeze a ramp, so the tests make several and look at the longest."""
    kinds = ("silent" if level < 0.05 else "full" if level > 0.95 else "between" for level in recording.levels(1))
    runs = [(kind, len(list(run))) for kind, run in groupby(kinds)]
    slopes = zip(runs, runs[1:], runs[2:])
    return max((ms for (before, _), (_, ms), (after, _) in slopes if (before, after) == (start, end)), default=0)


# The engine spreads even a jump over 5 ms.
@pytest.mark.parametrize("down, up, fall_ms", [("pause", "play", 20), ("mute", "unmute", 10)])
def test_the_volume_ramps(down, up, fall_ms):
    recording = hear("play " + f"for=0.3 {down} wait=0.3 {up} " * 6)
    assert longest_slope_ms(recording, "full", "silent") >= fall_ms
    assert longest_slope_ms(recording, "silent", "full") >= 10


@pytest.mark.parametrize(
    "steps, silent, loudest", [("mute", "0", 0), ("volume=0.3", "", 0.3), ("volume=1 pause wait=0.1", "1", 0)]
)
def test_nothing_is_louder_than_asked_for_from_the_first_moment(steps, silent, loudest):
    recording = hear(f"{steps} wait=0.3 play for=0.7", STILLREEL_SILENT=silent)
    assert max(recording.levels(1)) == pytest.approx(loudest, rel=0.15, abs=0.001)


@pytest.mark.parametrize("rate", [0.8, 1.2])
def test_another_speed_keeps_the_pitch(rate):
    samples = hear(f"rate={rate} play for=1").samples
    rises = [index for index, (before, after) in enumerate(pairwise(samples)) if before < 0.1 <= after]
    assert median(b - a for a, b in pairwise(rises)) == SAMPLE_RATE / TONE


def test_a_video_plays_without_a_sound_device():
    drive("play for=0.5", PULSE_SERVER="unix:/nowhere")
