"""The Windows installer under Wine, as a user or an administrator meets it:
`setup.exe /S` installs silently into Program Files, with a Start-menu
shortcut "Velquin" and an entry among the installed programs that names the
version and the publisher; the installed velquin.exe opens its window and
the installed velquin-cli.exe answers; `uninstall.exe /S` removes every file
that the installer added, the shortcut and the entry. The session reports
Windows 10, the oldest Windows the programs run on; on Windows 7 (Wine's
per-program version setting, for a copy of the installer) the installer
refuses in Chinese and changes nothing, silently with exit status 3.

    python3 installer_case.py SESSION-SCRIPT SESSION-DIR velquin-...-setup.exe window_probe.exe
"""

import os
import re
import shutil
import sys
import tempfile
import time
import unittest

import wine

SESSION = None
INSTALLER = None
PROBE = None

VERSION = "1.4.0"
PUBLISHER = "The Velquin developers"
INSTALL_DIR = "C:\\Program Files\\Velquin"
SHORTCUT = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Velquin.lnk"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velquin"
WINDOW_TITLE = "Velquin V1.4"
INSTALLER_TITLE = "Velquin 安装"
# The installer's exit status when it refuses the Windows version.
EXIT_OLD_WINDOWS = 3
# Files that Wine itself keeps changing while programs run; not the installer's.
WINE_OWN = re.compile(r"^(windows|users/[^/]+/(AppData|Temp))/")


def files_under(folder):
    found = set()
    for root, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def registry_value(name):
    result = SESSION.run("reg", "query", UNINSTALL_KEY, "/v", name)
    if result.returncode != 0:
        return None
    match = re.search(rf"{name}\s+REG_\w+\s+(.*)", result.stdout.decode(errors="replace"))
    return match.group(1).strip() if match else None


def installed_programs():
    """Wine's own list of installed programs, as its Add/Remove dialog shows it."""
    result = SESSION.run("uninstaller", "--list")
    return result.stdout.decode(errors="replace")


class Installer(unittest.TestCase):
    def test_silent_install_start_and_silent_uninstall(self):
        self.assertTrue(os.path.isfile(INSTALLER), f"no installer at {INSTALLER}: make windows")
        before = files_under(SESSION.drive_c)

        result = SESSION.run(wine.windows_path(INSTALLER), "/S")
        self.assertEqual(result.returncode, 0, result.stderr[-500:])
        install_dir = SESSION.unix_path(INSTALL_DIR)
        self.assertEqual(sorted(os.listdir(install_dir)),
                         ["LICENSE.txt", "README.txt", "uninstall.exe", "velquin-cli.exe",
                          "velquin.exe"])
        with open(os.path.join(install_dir, "LICENSE.txt"), "rb") as f:
            licence = f.read()
        self.assertIn(b"MIT License", licence)
        self.assertNotIn(b"\n", licence.replace(b"\r\n", b""))
        self.assertTrue(os.path.isfile(SESSION.unix_path(SHORTCUT)), "no Start-menu shortcut")
        self.assertEqual(registry_value("DisplayName"), "Velquin")
        self.assertEqual(registry_value("DisplayVersion"), VERSION)
        self.assertEqual(registry_value("Publisher"), PUBLISHER)
        self.assertEqual(registry_value("UninstallString"), f'"{INSTALL_DIR}\\uninstall.exe"')
        self.assertIn("Velquin", installed_programs())
        added = {f for f in files_under(SESSION.drive_c) - before if not WINE_OWN.match(f)}
        self.assertIn("Program Files/Velquin/velquin.exe", added)

        self.check_installed_programs_run()

        result = SESSION.run(f"{INSTALL_DIR}\\uninstall.exe", "/S")
        self.assertEqual(result.returncode, 0)
        # The uninstaller runs on from a copy of itself in the temporary
        # folder, so that it can delete uninstall.exe; wait for its work.
        wine.wait_for(lambda: not os.path.exists(install_dir), 60,
                      "the installation folder is still there")
        wine.wait_for(lambda: registry_value("DisplayName") is None, 30,
                      "the uninstall entry is still there")
        left = sorted(f for f in added if os.path.exists(os.path.join(SESSION.drive_c, f)))
        self.assertEqual(left, [])
        self.assertNotIn("Velquin", installed_programs())

    def test_session_reports_windows_10(self):
        result = SESSION.run("cmd", "/c", "ver")
        self.assertRegex(result.stdout.decode(errors="replace"), r"\b10\.0\.\d+")

    def test_windows_7_is_refused_silently_before_any_change(self):
        with installer_on_windows_7() as setup:
            before = files_under(SESSION.drive_c)
            result = SESSION.run(setup, "/S")
            self.assertEqual(result.returncode, EXIT_OLD_WINDOWS)
            self.assert_nothing_installed(before)

    def test_windows_7_is_refused_in_chinese_with_pages_shown(self):
        with installer_on_windows_7() as setup:
            before = files_under(SESSION.drive_c)
            installer = SESSION.start(setup)
            try:
                texts = wine.wait_for(lambda: self.window_texts(INSTALLER_TITLE), 60,
                                      "the installer showed no message")
                self.assertTrue(any("需要 Windows 10 或更高版本" in t for t in texts), texts)
                self.assertTrue(any("没有做任何更改" in t for t in texts), texts)
                self.assertEqual(SESSION.run(PROBE, "close", INSTALLER_TITLE).returncode, 0)
                self.assertEqual(installer.wait(timeout=30), EXIT_OLD_WINDOWS)
            finally:
                if installer.poll() is None:
                    installer.kill()
                    installer.wait()
            self.assert_nothing_installed(before)

    def assert_nothing_installed(self, before):
        added = sorted(f for f in files_under(SESSION.drive_c) - before if not WINE_OWN.match(f))
        self.assertEqual(added, [])
        self.assertFalse(os.path.exists(SESSION.unix_path(INSTALL_DIR)))
        self.assertIsNone(registry_value("DisplayName"))

    def window_texts(self, title):
        result = SESSION.run(PROBE, "texts", title)
        if result.returncode != 0:
            return None
        return [line for line in result.stdout.decode(errors="replace").splitlines() if line]

    def check_installed_programs_run(self):
        cli = SESSION.run(f"{INSTALL_DIR}\\velquin-cli.exe", "12345", "12346", "--numbers")
        self.assertEqual((cli.returncode, cli.stdout), (0, b"12345\r\n12346\r\n"))

        program = SESSION.start(f"{INSTALL_DIR}\\velquin.exe")
        try:
            area = wine.wait_for(lambda: self.client_area(), 60,
                                 "the installed program showed no window")
            self.assertEqual(area[2:], [479, 437])
            time.sleep(1.5)  # past the loading splash
            self.assertEqual(SESSION.run(PROBE, "close", WINDOW_TITLE).returncode, 0)
            self.assertEqual(program.wait(timeout=30), 0)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()

    def client_area(self):
        result = SESSION.run(PROBE, "client", WINDOW_TITLE)
        return [int(v) for v in result.stdout.split()] if result.returncode == 0 else None


class installer_on_windows_7:
    """A copy of the installer that Wine runs as on Windows 7, through its
    per-program version setting (HKCU\\Software\\Wine\\AppDefaults), so that
    the rest of the session keeps reporting Windows 10."""

    NAME = "velquin-on-windows-7-setup.exe"
    KEY = "HKCU\\Software\\Wine\\AppDefaults\\" + NAME

    def __enter__(self):
        self.folder = tempfile.mkdtemp(dir=SESSION.folder)
        copy = os.path.join(self.folder, self.NAME)
        shutil.copyfile(INSTALLER, copy)
        set_version = SESSION.run("reg", "add", self.KEY, "/v", "Version", "/t", "REG_SZ",
                                  "/d", "win7", "/f")
        assert set_version.returncode == 0, set_version.stderr
        return wine.windows_path(copy)

    def __exit__(self, *exc):
        SESSION.run("reg", "delete", self.KEY, "/f")
        shutil.rmtree(self.folder, ignore_errors=True)
        return False


if __name__ == "__main__":
    SESSION = wine.from_arguments()
    INSTALLER = os.path.abspath(sys.argv.pop(1))
    PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
