"""The check, the download and the installer at quit, against a real site and without a window."""

import itertools
import random
import re
import threading
import zlib
from contextlib import ExitStack

import pytest

from certificates import Authority
from update_driver import UpdateDriver
from update_site import INSTALLER_NAME, INSTALLER_PATH, MANIFEST_PATH, RELEASES_PATH, Site
from update_site import cut, gzipped, held, redirect, reply, silent, trickle
from wine import eventually

CONTENT = random.Random(1).randbytes(300_000)
QUIET_QUIT = {"conductor_told": True, "log": []}

READY = "The Update Is Ready"
UNAVAILABLE = "The Stillreel site is unavailable."
BAD_ANSWER = "The site answered in a way that could not be understood: try again later."
MISSING = "The file of the new version is not on the site: try again later."
INTERRUPTED = "The download was interrupted: try again."
MISMATCH = "The downloaded file does not match the one on the site: try again."


@pytest.fixture
def start(installer):
    """Starts an updater for a base address."""
    with ExitStack() as drivers:
        yield lambda base, **variables: drivers.enter_context(
            UpdateDriver(STILLREEL_UPDATE_BASE=base, **installer.environment, **variables)
        )


def start_download(updater):
    assert updater.settled_banner()
    updater.press("Download")


def download(updater):
    start_download(updater)
    return updater.settled_banner()


def wait_for_half_of(content, updater):
    eventually(lambda: updater.call("frame")["banner"]["progress"] == [len(content) // 2, len(content)])


def test_an_update_is_offered_downloaded_and_installed(secure_site, installer, start):
    releases = [{"version": "8.0.0", "notes": {"en": ["Skipped"]}}]
    secure_site.publish(installer.content, releases, notes={"en": ["New"]})
    go_on = threading.Event()
    secure_site.answers[INSTALLER_PATH] = redirect("/mirror")
    secure_site.answers["/mirror"] = held(installer.content, go_on)
    installer.update_folder.mkdir()
    (installer.update_folder / "setup.log").write_text("from the last update")
    updater = start(f" {secure_site.url()}// ")

    offer = updater.settled_banner()
    manifest_request, list_request = secure_site.requests
    agent = manifest_request.headers["User-Agent"]
    running = re.fullmatch(r"Stillreel/([\d.]+) \(Windows \d+\.\d+\.\d+; x86_64\)", agent)[1]
    assert list_request.target == f"/api/releases?after={running}&platform=windows"
    assert offer == {
        "title": "A New Version Is Available",
        "text": f"Stillreel 9.0.0 is ready to download. You have version {running}.",
        "notes": [{"version": "9.0.0", "lines": ["New"]}, {"version": "8.0.0", "lines": ["Skipped"]}],
        "progress": None,
        "buttons": ["Later", "[Download]"],
    }

    updater.press("Download")
    wait_for_half_of(installer.content, updater)
    assert list(installer.downloaded_files()) == [f"{INSTALLER_NAME}.partial"]
    go_on.set()
    ready = updater.settled_banner()
    assert (ready["title"], ready["buttons"]) == (READY, ["OK", "[Restart Now]"])
    assert installer.downloaded_files() == {INSTALLER_NAME: installer.content}

    assert updater.press("OK") == {"quit": False}
    assert updater.settled_banner() is None
    assert not installer.has_run()
    assert updater.call("quit") == QUIET_QUIT
    installer.assert_started_silently()


def test_near_an_insert_the_banner_hides_and_nothing_is_installed(site, installer, start):
    site.publish(installer.content)
    updater = start(site.url())
    assert download(updater)["title"] == READY
    assert updater.call("frame", insert_near=True)["banner"] is None
    assert updater.call("quit", insert_near=True) == QUIET_QUIT
    assert not installer.update_folder.exists() and not installer.has_run()


SPOILED_INSTALLERS = {
    "removed": lambda file: file.unlink(),
    "changed": lambda file: file.write_bytes(file.read_bytes()[:-1] + b"?"),
}


@pytest.mark.parametrize("case", SPOILED_INSTALLERS)
def test_an_installer_spoiled_while_it_waited_is_logged_and_not_run(site, installer, start, case):
    site.publish(installer.content)
    updater = start(site.url())
    assert download(updater)["title"] == READY
    SPOILED_INSTALLERS[case](installer.update_folder / INSTALLER_NAME)
    assert updater.press("Restart Now") == {"quit": True}
    answer = updater.call("quit")
    assert answer["conductor_told"]
    assert [line.startswith("error stillreel::update: update: ") for line in answer["log"]] == [True]
    assert not installer.has_run()


def test_clearing_the_update_folder_follows_no_link(site, installer, start, tmp_path):
    document = tmp_path / "documents" / "letter.txt"
    document.parent.mkdir()
    document.touch()
    installer.update_folder.mkdir()
    (installer.update_folder / "setup.log").touch()
    # Wine shows this to the program as a junction.
    (installer.update_folder / "link").symlink_to(document.parent)
    assert start(site.url()).call("quit") == QUIET_QUIT
    assert document.exists()
    assert not (installer.update_folder / "setup.log").exists()


def test_a_run_checks_once_and_only_with_the_setting_on(site, start):
    site.publish(CONTENT)
    site.answers[RELEASES_PATH] = cut(b"[]")
    updater = start(site.url())
    assert updater.call("frame", check_updates=False) == {"busy": False, "banner": None}
    assert updater.settled_banner()
    updater.press("Later")
    for setting in [False, True]:
        assert updater.call("frame", check_updates=setting) == {"busy": False, "banner": None}
    assert len(site.requests) == 2


def test_a_failed_check_is_silent(site, secure_site, start):
    site.publish(CONTENT)
    secure_site.answers[MANIFEST_PATH] = redirect(site.url(MANIFEST_PATH))
    with Site(Authority("Unknown").server_context("localhost")) as impostor:
        impostor.publish(CONTENT)
        for base in [impostor.url(), secure_site.url(), site.url().upper()]:
            updater = start(base)
            assert updater.settled_banner() is None
            assert updater.call("quit") == QUIET_QUIT
    assert site.requests == []


def endless_gzip():
    packer = zlib.compressobj(wbits=31)
    while True:
        yield packer.compress(bytes(1 << 22)) + packer.flush(zlib.Z_SYNC_FLUSH)


BAD_DOWNLOADS = {
    "missing": (reply(b"gone", 404), MISSING),
    "server error": (reply(CONTENT, 500), BAD_ANSWER),
    "redirect loop": (redirect(INSTALLER_PATH), UNAVAILABLE),
    "redirect to http": (redirect("http://localhost:1/"), UNAVAILABLE),
    "cut": (cut(CONTENT), INTERRUPTED),
    "one byte short": (reply(CONTENT[:-1]), MISMATCH),
    "one byte more": (reply(CONTENT + b"x"), MISMATCH),
    "wrong digest": (reply(CONTENT[::-1]), MISMATCH),
    "endless": (trickle(itertools.repeat(CONTENT)), MISMATCH),
    "gzip bomb": (trickle(endless_gzip(), headers=[("Content-Encoding", "gzip")]), MISMATCH),
}


@pytest.mark.parametrize("case", BAD_DOWNLOADS)
def test_a_bad_download_fails_and_leaves_nothing(secure_site, installer, start, case):
    secure_site.publish(CONTENT)
    secure_site.answers[INSTALLER_PATH], reason = BAD_DOWNLOADS[case]
    updater = start(secure_site.url())
    assert download(updater)["text"] == reason
    assert installer.downloaded_files() == {}
    assert updater.call("quit") == QUIET_QUIT
    assert not installer.update_folder.exists()


@pytest.mark.parametrize("answer", [silent, held(CONTENT)], ids=["no head", "half a body"])
def test_a_stalled_download_ends(site, installer, start, answer):
    site.publish(CONTENT)
    site.answers[INSTALLER_PATH] = answer
    assert download(start(site.url(), TEST_STALL_TIMEOUT="0.5"))["text"] == UNAVAILABLE
    assert installer.downloaded_files() == {}


def test_a_slow_but_steady_download_outlasts_the_stall_limit(site, start):
    site.publish(b"x" * 50)
    site.answers[INSTALLER_PATH] = trickle([b"x"] * 50, pause=0.05)
    assert download(start(site.url(), TEST_STALL_TIMEOUT="2"))["title"] == READY


def test_try_again_succeeds_once_the_folder_can_be_written(secure_site, installer, start):
    # Both long runs and noise, so that unpacking outruns the reader at some places and not at others.
    content = (CONTENT + bytes(3_000_000)) * 4
    secure_site.publish(content)
    secure_site.answers[INSTALLER_PATH] = gzipped(content)
    temporary = installer.update_folder.parent
    temporary.rmdir()
    temporary.write_text("a file in the folder's place")
    updater = start(secure_site.url())
    failure = download(updater)
    assert failure["text"] == "Could not write the update to the disk."
    assert failure["buttons"] == ["Later", "[Try Again]"]

    temporary.unlink()
    updater.press("Try Again")
    assert updater.settled_banner()["title"] == READY
    assert installer.downloaded_files() == {INSTALLER_NAME: content}


def test_a_cancelled_download_never_touches_the_next_one(site, installer, start):
    site.publish(CONTENT)
    old_goes_on, new_goes_on = threading.Event(), threading.Event()
    site.answers[INSTALLER_PATH] = held(bytes(len(CONTENT)), old_goes_on)
    updater = start(site.url(), TEST_STALL_TIMEOUT="3600")
    start_download(updater)
    wait_for_half_of(CONTENT, updater)
    old_connection = site.requests[-1].peer

    site.answers[INSTALLER_PATH] = held(CONTENT, new_goes_on)
    for label in ["Cancel", "Download"] * 5:
        updater.press(label)
    wait_for_half_of(CONTENT, updater)
    old_goes_on.set()
    eventually(lambda: old_connection in site.finished_connections)
    new_goes_on.set()
    assert updater.settled_banner()["title"] == READY
    assert installer.downloaded_files() == {INSTALLER_NAME: CONTENT}


def test_cancel_and_quit_do_not_wait_for_a_stalled_site(site, installer, start):
    site.publish(CONTENT)
    site.answers[INSTALLER_PATH] = held(CONTENT)
    updater = start(site.url(), TEST_STALL_TIMEOUT="3600")
    start_download(updater)
    wait_for_half_of(CONTENT, updater)
    updater.press("Cancel")
    eventually(lambda: not any(installer.update_folder.iterdir()))

    start_download(updater)
    wait_for_half_of(CONTENT, updater)
    assert updater.call("quit") == QUIET_QUIT
    eventually(lambda: not any(installer.update_folder.glob("*")))
