"""What is heard from the sound output of the tests' desktop."""

import os
import subprocess
import tempfile
from array import array
from contextlib import contextmanager

from wine import eventually

SAMPLE_RATE = 48000
# The tone of a clip at full volume.
FULL_LEVEL = 0.5


class Recording:
    def __init__(self):
        self.samples = array("f")

    def levels(self, window_ms):
        """The peak of each window, where 1 is a clip's tone at full volume. A window must hold half its period."""
        size = SAMPLE_RATE * window_ms // 1000
        starts = range(0, len(self.samples) - size, size)
        return [max(map(abs, self.samples[start : start + size])) / FULL_LEVEL for start in starts]


@contextmanager
def record():
    """The recording has its samples once the block is left."""
    recording = Recording()
    with tempfile.TemporaryFile() as file:
        options = ["--format=float32le", f"--rate={SAMPLE_RATE}", "--channels=1", "--latency-msec=20"]
        recorder = subprocess.Popen(["parec", "--device=room.monitor", *options], stdout=file)
        try:
            eventually(lambda: os.fstat(file.fileno()).st_size)
            yield recording
        finally:
            recorder.terminate()
            recorder.wait()
        file.seek(0)
        data = file.read()
    recording.samples.frombytes(data[: len(data) - len(data) % recording.samples.itemsize])
