"""Clips that show their own time. tests/fixtures/make_clip says what they look like, and lists the options."""

import subprocess
from pathlib import Path

MAKE_CLIP = Path(__file__).resolve().parents[1] / "fixtures" / "make_clip"


def make_clip(**options):
    """`make_clip(seconds=60, size="1280x720", colour="e07020")` gives the file, which is made only once."""
    arguments = [f"{name}={value}" for name, value in options.items()]
    return Path(subprocess.check_output([MAKE_CLIP, *arguments], text=True).strip())
