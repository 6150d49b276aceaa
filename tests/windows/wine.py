"""The Wine session that the Windows cases share (tools/wine-session.sh): its
prefix, its X server, and Windows programs run in it.

A case script is called as

    python3 CASE.py SESSION-SCRIPT SESSION-DIR PROGRAM.exe [MORE...]

and builds a `Wine` from the first two arguments.
"""

import os
import subprocess
import sys
import tempfile
import time


class Wine:
    def __init__(self, script, folder):
        self.script = os.path.abspath(script)
        self.folder = os.path.abspath(folder)
        self.prefix = os.path.join(self.folder, "prefix")
        self.drive_c = os.path.join(self.prefix, "drive_c")
        with open(os.path.join(self.folder, "display")) as f:
            self.display = f.read().strip()

    def command(self, program, *args):
        return [self.script, "run", self.folder, program, *args]

    def run(self, program, *args, timeout=120, **kwargs):
        """Runs a Windows program to its end; a CompletedProcess with bytes.
        The output goes through files, not pipes: a background program of
        Wine's that the program starts would keep a pipe open after its end."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = subprocess.run(self.command(program, *args), stdout=out, stderr=err,
                                     timeout=timeout, **kwargs)
            out.seek(0)
            err.seek(0)
            process.stdout, process.stderr = out.read(), err.read()
        return process

    def start(self, program, *args, **kwargs):
        return subprocess.Popen(self.command(program, *args), **kwargs)

    def unix_path(self, windows_path):
        """The Linux path of a C: path of the prefix (C:\\a\\b.txt)."""
        drive, rest = windows_path[:2], windows_path[2:]
        assert drive.upper() == "C:", windows_path
        return os.path.join(self.drive_c, *[p for p in rest.split("\\") if p])

    def wait_idle(self):
        """Waits until every program of the session has ended."""
        env = dict(os.environ, WINEPREFIX=self.prefix)
        subprocess.run(["wineserver", "-w"], env=env, timeout=120)


def chinese_locale(folder):
    """The environment that has Wine run a program as on a Simplified Chinese
    Windows (ANSI code page 936): zh_CN.UTF-8, made into `folder` (few systems
    have it generated)."""
    made = subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8",
                           os.path.join(folder, "zh_CN.UTF-8")], capture_output=True, timeout=120)
    if made.returncode != 0 or not os.path.isdir(os.path.join(folder, "zh_CN.UTF-8")):
        sys.exit("localedef cannot make zh_CN.UTF-8 (package locales): "
                 + made.stderr.decode(errors="replace")[-300:])
    return dict(os.environ, VELQUIN_WINE_LOCALE="zh_CN.UTF-8", LOCPATH=folder)


def windows_path(unix_path):
    """How a Windows program names a Linux path: through Wine's drive Z:."""
    return "Z:" + os.path.abspath(unix_path).replace("/", "\\")


def from_arguments():
    """The session named by the first two arguments, which are taken away."""
    if len(sys.argv) < 4:
        sys.exit(f"usage: {sys.argv[0]} SESSION-SCRIPT SESSION-DIR PROGRAM.exe ...")
    session = Wine(sys.argv.pop(1), sys.argv.pop(1))
    return session


def wait_for(condition, timeout, message, interval=0.2):
    """Calls condition() until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(interval)
    raise AssertionError(f"{message} (after {timeout} s)")
