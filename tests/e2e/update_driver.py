"""The other end of programs/update_driver.cpp."""

import json
import select
import subprocess

from wine import PATIENCE, PROGRAMS, environment, eventually


class UpdateDriver:
    def __init__(self, **variables):
        self._process = subprocess.Popen(
            ["wine", PROGRAMS / "update_driver.exe"],
            env=environment(**variables),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            encoding="utf-8",
        )

    def call(self, name, **arguments):
        print(json.dumps({"call": name} | arguments), file=self._process.stdin, flush=True)
        assert select.select([self._process.stdout], [], [], 2 * PATIENCE)[0], f"no answer to {name}"
        return json.loads(self._process.stdout.readline())

    def fetch(self, url, **options):
        return self.call("fetch", url=url, **options)

    def press(self, label):
        return self.call("press", label=label)

    def settled_banner(self):
        """Runs frames until no check or download is left. Gives the banner, or None when there is none."""
        eventually(lambda: not self.call("frame")["busy"])
        return self.call("frame")["banner"]

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self._process.stdin.close()
        try:
            assert self._process.wait(PATIENCE) == 0
        finally:
            self._process.kill()
            self._process.stdout.close()
