"""Starting Windows programs in the project's Wine prefix, and waiting for what they do."""

import os
import subprocess
import time
from contextlib import contextmanager
from functools import cache
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build" / "x86_64"
PROGRAMS = BUILD / "tests" / "e2e" / "programs"

# Generous: it only keeps a failing test from hanging.
PATIENCE = 60


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def environment(**variables):
    """This process's environment, without the proxies of the machine and with the given variables."""
    return {name: value for name, value in os.environ.items() if not name.lower().endswith("_proxy")} | variables


def eventually(condition):
    """Waits until `condition` gives something true, and returns that."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        assert time.monotonic() < deadline, "the condition never came true"
        time.sleep(0.01)
    return result


def reg(*arguments, check=True):
    subprocess.run(["wine", "reg", *arguments, "/f"], check=check, capture_output=True, timeout=PATIENCE)


@contextmanager
def registry_value(key, name, kind, data):
    """Gives the prefix a value that it does not have otherwise."""
    reg("add", key, "/v", name, "/t", kind, "/d", data)
    try:
        yield
    finally:
        reg("delete", key, "/v", name)


@cache
def temporary_folder_variable():
    """The variable that gives a Windows program its temporary folder.

    Wine hands it on as TMP unless the registry sets that. Other programs lose nothing: TEMP names the same folder.
    """
    for key in [r"HKCU\Environment", r"HKLM\System\CurrentControlSet\Control\Session Manager\Environment"]:
        reg("delete", key, "/v", "TMP", check=False)
    return "WINETMP"
