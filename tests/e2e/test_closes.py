"""A close at any moment of the real program's start."""

import os
import random
import subprocess
import time

from player import Player, make_clip

# Far longer than an exit takes: a run that has not ended by then ignored its close.
EXIT_PATIENCE = 15


def journal_faults(logs):
    """What keeps the journal of one run from being that of a clean exit."""
    exits = sum(line.split("\t")[2:3] == ["exit"] for path in logs.glob("*.log") for line in path.open())
    found = [f"{name} is left" for name in ["running", "panic.json"] if (logs / name).exists()]
    return found + ([] if exits == 1 else [f"{exits} exit events"])


def close_soon_after_start(data_dir, files, delay):
    """Starts the player, presses Alt+F4 `delay` seconds after its window shows, and tells what went wrong."""
    player = Player(data_dir, *files)
    try:
        time.sleep(delay)
        player.key("alt+F4")
        code = player.process.wait(EXIT_PATIENCE)
    except subprocess.TimeoutExpired:
        return [f"still running {EXIT_PATIENCE} s after Alt+F4"]
    finally:
        player.kill()
    return ([] if code == 0 else [f"exit code {code}"]) + journal_faults(data_dir / "Logs")


def test_alt_f4_at_any_moment_of_the_start_ends_it_cleanly(tmp_path):
    """CLOSE_RUNS makes it longer, and CLOSE_SEED different."""
    chance = random.Random(int(os.environ.get("CLOSE_SEED", 1)))
    film = make_clip(seconds=60)
    failures = []
    for run in range(int(os.environ.get("CLOSE_RUNS", 5))):
        delay = chance.uniform(0.1, 3)
        # With a film the conductor is still opening it; without one the start screen is up at once.
        faults = close_soon_after_start(tmp_path / str(run), [film] if run % 2 == 0 else [], delay)
        if faults:
            failures.append(f"run {run}, Alt+F4 after {delay:.2f} s: {', '.join(faults)}")
    assert not failures, "\n".join(failures)
