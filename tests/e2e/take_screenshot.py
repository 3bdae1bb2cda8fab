"""take_screenshot.py PICTURE [VIDEO]: plays the video, or a sample, for a few seconds and saves the window."""

import sys
import tempfile
import time
from pathlib import Path

from player import Player, make_clip
from wine import eventually

picture, *videos = (Path(argument).absolute() for argument in sys.argv[1:])
video = videos[0] if videos else make_clip(name="sample.mp4", seconds=20, size="1280x720")

with tempfile.TemporaryDirectory() as data_dir:
    player = Player(Path(data_dir), video)
    try:
        # A file that cannot be played never gives the title; its notice is what the picture then shows.
        patience = time.monotonic() + 4
        eventually(lambda: player.title() != "Stillreel" or time.monotonic() > patience)
        if player.title() != "Stillreel":
            player.key("space")
            time.sleep(3)
            player.move(player.size()[0] // 2, -115)
            time.sleep(0.5)
        player.screenshot().save(picture)
        print(f"dev: the screenshot is {picture}")
        player.key("alt+F4")
        sys.exit(player.exit_code())
    finally:
        player.kill()
