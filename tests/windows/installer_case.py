"""The Windows installer under Wine, as a user or an administrator meets it:
`setup.exe /S` installs silently into Program Files, with a Start-menu
shortcut "Velquin" and an entry among the installed programs that names the
version and the publisher; the installed velquin.exe opens its window and
the installed velquin-cli.exe answers; `uninstall.exe /S` removes every file
that the installer added, the shortcut and the entry.

    python3 installer_case.py SESSION-SCRIPT SESSION-DIR velquin-...-setup.exe window_probe.exe
"""

import os
import re
import sys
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
                         ["LICENSE.txt", "uninstall.exe", "velquin-cli.exe", "velquin.exe"])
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


if __name__ == "__main__":
    SESSION = wine.from_arguments()
    INSTALLER = os.path.abspath(sys.argv.pop(1))
    PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
