"""The user signs out, or the system shuts down, while the player runs."""

import subprocess

from player import make_clip
from test_main_window import start_on
from wine import PATIENCE


def test_a_sign_out_ends_it_in_order(launch):
    player = start_on(launch, make_clip(seconds=60))
    player.key("space")
    player.plays_on()
    # Like Windows, Wine asks every window, tells it that the session ends, and then ends what still runs.
    subprocess.run(["wine", "wineboot", "--end-session"], check=True, timeout=PATIENCE)
    assert player.exit_code() == 0
    assert not (player.data_dir / "Logs" / "running").exists()
    assert player.log().count("\texit\t") == 1

    next_start = launch()
    assert next_start.complaints() == []
