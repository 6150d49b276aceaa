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
import subprocess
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
UNINSTALLER_TITLE = "Velquin 卸载"
# The installer's exit statuses when it refuses the Windows version, and
# when it or the uninstaller refuses to go on while the program runs.
EXIT_OLD_WINDOWS = 3
EXIT_PROGRAM_RUNNING = 4
# /D= takes the rest of the command line unquoted, and Wine quotes an
# argument with a space: the other folder has none.
OTHER_DIR = "C:\\Tools\\Velquin"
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
                texts = wine.wait_for(lambda: window_texts(INSTALLER_TITLE), 60,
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


def snapshot(folder):
    """Each file under `folder` with its size and modification time."""
    found = {}
    for name in files_under(folder):
        status = os.stat(os.path.join(folder, name))
        found[name] = (status.st_size, status.st_mtime_ns)
    return found


def install_silently(*args):
    result = SESSION.run(wine.windows_path(INSTALLER), "/S", *args)
    assert result.returncode == 0, (result.returncode, result.stderr[-500:])


def in_place(folder):
    """The uninstaller's argument that runs it in place, so that its exit
    status is its own: run otherwise, it hands over to a copy of itself in
    the temporary folder and ends at once with status 0. _?= takes the rest of
    the command line unquoted, so the folder is named by its short name."""
    return "_?=" + folder.replace("Program Files", "PROGRA~1")


def uninstall_in_place(folder, *args):
    return SESSION.run(f"{folder}\\uninstall.exe", *args, in_place(folder))


def remove_install(folder):
    """Removes an install left by a case, whatever state it is in."""
    if os.path.exists(SESSION.unix_path(f"{folder}\\uninstall.exe")):
        uninstall_in_place(folder, "/S")
    shutil.rmtree(SESSION.unix_path(folder), ignore_errors=True)
    SESSION.run("reg", "delete", UNINSTALL_KEY, "/f")


class WhileTheProgramRuns(unittest.TestCase):
    """Installing or uninstalling while velquin.exe runs changes nothing: the
    installer and the uninstaller ask the user to close it, and silently end
    with exit status 4."""

    def setUp(self):
        install_silently()
        self.program = SESSION.start(f"{INSTALL_DIR}\\velquin.exe")
        wine.wait_for(lambda: SESSION.run(PROBE, "client", WINDOW_TITLE).returncode == 0, 60,
                      "the installed program showed no window")
        self.before = snapshot(SESSION.unix_path(INSTALL_DIR))

    def tearDown(self):
        SESSION.run(PROBE, "close", WINDOW_TITLE)
        try:
            self.program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.program.kill()
            self.program.wait()
        remove_install(INSTALL_DIR)

    def assert_unchanged(self):
        self.assertEqual(snapshot(SESSION.unix_path(INSTALL_DIR)), self.before)
        self.assertEqual(registry_value("InstallLocation"), INSTALL_DIR)
        self.assertTrue(os.path.isfile(SESSION.unix_path(SHORTCUT)), "the shortcut went")

    def test_silent_install_and_uninstall_end_with_status_4(self):
        result = SESSION.run(wine.windows_path(INSTALLER), "/S")
        self.assertEqual(result.returncode, EXIT_PROGRAM_RUNNING)
        self.assert_unchanged()
        result = uninstall_in_place(INSTALL_DIR, "/S")
        self.assertEqual(result.returncode, EXIT_PROGRAM_RUNNING)
        self.assert_unchanged()

    def test_with_pages_both_ask_to_close_velquin(self):
        for title, command in [
            (INSTALLER_TITLE, [wine.windows_path(INSTALLER)]),
            (UNINSTALLER_TITLE, [f"{INSTALL_DIR}\\uninstall.exe", in_place(INSTALL_DIR)]),
        ]:
            with self.subTest(title=title):
                process = SESSION.start(*command)
                try:
                    texts = wine.wait_for(lambda: window_texts(title), 60,
                                          f"no message titled {title!r}")
                    self.assertTrue(any("Velquin 正在运行" in t for t in texts), texts)
                    # The buttons are the system's, in its language: Retry and Cancel.
                    self.assertTrue(any(t.replace("&", "") in ("Retry", "重试(R)") for t in texts),
                                    texts)
                    # Closing the question answers it as 取消 does.
                    self.assertEqual(SESSION.run(PROBE, "close", title).returncode, 0)
                    self.assertEqual(process.wait(timeout=30), EXIT_PROGRAM_RUNNING)
                finally:
                    if process.poll() is None:
                        process.kill()
                        process.wait()
                self.assert_unchanged()


    def test_retry_goes_on_once_velquin_is_closed(self):
        installer = SESSION.start(wine.windows_path(INSTALLER))
        try:
            wine.wait_for(lambda: asks_to_close(INSTALLER_TITLE), 60, "no question")
            # Still running: Retry asks again.
            self.assertEqual(press(INSTALLER_TITLE, "Retry", "重试"), 0)
            time.sleep(1)
            wine.wait_for(lambda: asks_to_close(INSTALLER_TITLE), 30, "no second question")
            self.assertIsNone(installer.poll())
            self.assertEqual(SESSION.run(PROBE, "close", WINDOW_TITLE).returncode, 0)
            self.assertEqual(self.program.wait(timeout=30), 0)
            self.assertEqual(press(INSTALLER_TITLE, "Retry", "重试"), 0)
            # The installer goes on to its welcome page; it is then cancelled.
            wine.wait_for(lambda: any("下一步" in t for t in window_texts(INSTALLER_TITLE) or []),
                          60, "no welcome page after Retry")
            self.assertEqual(press(INSTALLER_TITLE, "取消"), 0)
            wine.wait_for(lambda: press(INSTALLER_TITLE, "Yes", "是") == 0, 30,
                          "no question whether to quit")
            self.assertNotEqual(installer.wait(timeout=30), 0)
        finally:
            if installer.poll() is None:
                installer.kill()
                installer.wait()
        self.assert_unchanged()


def asks_to_close(title):
    return any("Velquin 正在运行" in t for t in window_texts(title) or [])


def press(title, *buttons):
    """Clicks the first of `buttons` (the system's in English or Chinese) that
    the window `title` has; 0 when one was clicked."""
    for button in buttons:
        if SESSION.run(PROBE, "press", title, button).returncode == 0:
            return 0
    return 1


class AnotherFolder(unittest.TestCase):
    def tearDown(self):
        remove_install(OTHER_DIR)
        remove_install(INSTALL_DIR)

    def test_install_into_another_folder_removes_the_earlier_install(self):
        install_silently()
        install_silently(f"/D={OTHER_DIR}")
        self.assertFalse(os.path.exists(SESSION.unix_path(INSTALL_DIR)),
                         sorted(files_under(SESSION.unix_path(INSTALL_DIR))))
        self.assertIn("velquin.exe", os.listdir(SESSION.unix_path(OTHER_DIR)))
        self.assertEqual(registry_value("InstallLocation"), OTHER_DIR)
        self.assertEqual(registry_value("UninstallString"), f'"{OTHER_DIR}\\uninstall.exe"')
        self.assertTrue(os.path.isfile(SESSION.unix_path(SHORTCUT)), "no Start-menu shortcut")


def window_texts(title):
    result = SESSION.run(PROBE, "texts", title)
    if result.returncode != 0:
        return None
    return [line for line in result.stdout.decode(errors="replace").splitlines() if line]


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
