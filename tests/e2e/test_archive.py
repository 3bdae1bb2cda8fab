"""The release archive, unpacked as a user would."""

from zipfile import ZipFile

from player import NOON, is_near
from wine import BUILD, eventually

CARD, CARD_TEXT = (0x10, 0x11, 0x14), (0xE8, 0xE9, 0xEC)


def shows_the_builtin_clip(player):
    """Its card, with a line of text across the middle and nothing above that."""
    picture = player.screenshot().resize((320, 180), resample=0)
    above, line = picture.crop((20, 25, 300, 65)).getdata(), picture.crop((70, 70, 250, 90)).getdata()
    return all(is_near(pixel, CARD, 6) for pixel in above) and sum(is_near(pixel, CARD_TEXT) for pixel in line) > 200


def test_the_unpacked_program_plays_its_builtin_clip(launch, tmp_path):
    [archive] = (BUILD.parent / "dist" / "x86_64").glob("*.zip")
    ZipFile(archive).extractall(tmp_path / "Мої програми")
    folder = tmp_path / "Мої програми" / "Stillreel"
    assert {path.name for path in folder.iterdir()} == {"stillreel.exe", "minute-of-silence.mp4", "licences"}

    # However long the start takes, one of them is due soon after it.
    inserts = [{"enabled": True, "time": NOON + seconds, "builtin": True} for seconds in range(2, 60, 2)]
    player = launch(program=folder / "stillreel.exe", settings={"inserts": inserts})
    eventually(lambda: shows_the_builtin_clip(player))
    player.key("alt+F4")
    assert player.exit_code() == 0
    assert not player.complaints()
