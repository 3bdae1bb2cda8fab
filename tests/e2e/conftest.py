"""Fixtures for the tests that run Windows programs against real servers. They need the desktop of `./dev test`."""

import pytest

from certificates import Authority
from installer import Installer
from player import Player
from proxies import REMOTE_HOST
from update_site import Site


@pytest.fixture(scope="session")
def authority():
    """A certificate authority that the prefix trusts."""
    authority = Authority("Trusted test")
    with authority.trusted():
        yield authority


@pytest.fixture(scope="session")
def trusted_tls(authority):
    return authority.server_context("localhost", REMOTE_HOST)


@pytest.fixture
def site():
    with Site() as site:
        yield site


@pytest.fixture
def secure_site(trusted_tls):
    with Site(trusted_tls) as site:
        yield site


@pytest.fixture
def installer(tmp_path):
    return Installer(tmp_path)


@pytest.fixture
def launch(tmp_path):
    """Starts a `Player`. The runs of one test share a data folder."""
    players = []

    def launch(*files, **options):
        players.append(Player(tmp_path / "data", *files, **options))
        return players[-1]

    yield launch
    for player in players:
        player.kill()
