"""What goes wrong around the real program, and a user who does anything at all."""

import os
import shutil
import time
from itertools import cycle

import pytest

from player import GREEN, NOON, ORANGE, insert_at, make_clip
from random_user import RandomUser
from test_main_window import shows_notice, start_on
from wine import eventually


@pytest.mark.parametrize("content", [None, b""], ids=["missing", "empty"])
def test_a_file_with_nothing_to_play_shows_its_notice(launch, tmp_path, content):
    file = tmp_path / "film.mp4"
    if content is not None:
        file.write_bytes(content)
    player = launch(file)
    eventually(lambda: shows_notice(player))
    assert player.title() == "Stillreel"


def test_a_video_that_is_cut_short_while_it_plays_shows_a_notice(launch, tmp_path):
    file = shutil.copy(make_clip(seconds=60), tmp_path / "film.mp4")
    player = start_on(launch, file)
    player.key("space")
    player.plays_on()
    os.truncate(file, file.stat().st_size // 4)
    player.key("shift+Right")
    eventually(lambda: shows_notice(player))


def test_an_insert_whose_clip_is_gone_shows_a_notice_and_the_video_goes_on(launch, tmp_path):
    # Several, so that one is still to come however slowly the player starts.
    inserts = [insert_at(NOON + due, tmp_path / "gone.mp4") for due in range(6, 60, 8)]
    player = start_on(launch, make_clip(seconds=60), settings={"inserts": inserts})
    player.key("space")
    player.plays_on()
    eventually(lambda: not shows_notice(player))
    eventually(lambda: shows_notice(player))
    player.plays_on()


def test_a_random_user_neither_crashes_nor_hangs_it(launch, tmp_path):
    """RANDOM_USER_SECONDS makes it longer, and RANDOM_USER_SEED different. pytest's -s shows what was done."""
    seconds = int(os.environ.get("RANDOM_USER_SECONDS", 15))
    films = [make_clip(seconds=60), make_clip(GREEN, seconds=60, size="480x360")]
    garbled, cut = tmp_path / "garbled.mp4", tmp_path / "cut.mp4"
    garbled.write_bytes(b"no video" * 1000)
    cut.write_bytes(films[0].read_bytes()[:100_000])
    clips = [make_clip(ORANGE, seconds=3, size="360x360"), make_clip(GREEN, seconds=2, tone="none"), garbled, cut]
    inserts = [insert_at(NOON + due, clip) for due, clip in zip(range(6, seconds, 12), cycle(clips))]
    # The user may click a link, or switch the update check on.
    offline = {
        "WINEDLLOVERRIDES": os.environ["WINEDLLOVERRIDES"] + ";winebrowser.exe=d",
        "STILLREEL_UPDATE_BASE": "http://127.0.0.1:1",
    }

    user = RandomUser(int(os.environ.get("RANDOM_USER_SEED", 1)), [*films, *clips, make_clip(size="none")], films)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        player = launch(films[0], settings={"inserts": inserts, "idle": "Show"}, **offline)
        user.use(player, until=end)
        assert "\tpanic\t" not in player.log()
        if player.process.poll() is not None:
            assert player.exit_code() == 0 and not (player.data_dir / "Logs" / "running").exists(), player.log()
            user.done["quit"] += 1
    print(dict(user.done))
