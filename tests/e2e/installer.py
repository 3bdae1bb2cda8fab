"""The stand-in installer, and the folder that updates are downloaded to."""

from wine import PROGRAMS, eventually, temporary_folder_variable, windows_path


class Installer:
    def __init__(self, folder):
        self.content = (PROGRAMS / "test_installer.exe").read_bytes()
        temporary = folder / "Тимчасова тека"
        temporary.mkdir()
        self.update_folder = temporary / "Stillreel-update"
        self._record = folder / "installer-arguments.txt"
        # For the program that updates itself.
        self.environment = {
            temporary_folder_variable(): windows_path(temporary),
            "TEST_INSTALLER_RECORD": windows_path(self._record),
        }

    def downloaded_files(self):
        return {path.name: path.read_bytes() for path in self.update_folder.glob("*")}

    def has_run(self):
        return self._record.exists()

    def assert_started_silently(self):
        eventually(self.has_run)
        log = windows_path(self.update_folder / "setup.log")
        arguments = self._record.read_text(encoding="utf-8").splitlines()
        assert arguments == ["/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/RELAUNCH=1", f"/LOG={log}"], arguments
