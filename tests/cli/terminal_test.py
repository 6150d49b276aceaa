"""velquin-cli's progress line as a terminal shows it: tmux panes 40, 60 and
100 columns wide, one of them narrowed while the line is up, each run ended
with Ctrl+C typed into the pane.

    python3 terminal_test.py PATH/TO/velquin-cli

The pane's screen and history are read back with capture-pane: the line must
sit on one row within the width, and nothing of it may stay after Ctrl+C.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

# ENDLESS: the lines go to /dev/null, so that only the progress line reaches
# the terminal.
from cli_support import ENDLESS, display_width

PROGRAM = None
PROGRESS = re.compile(r"^\d+%")
ENVIRONMENT = {**os.environ, "LC_ALL": "C.UTF-8", "TERM": "xterm-256color"}


class Pane:
    """A detached tmux server of its own with one pane that runs `command`."""

    def __init__(self, folder, width, command):
        self.socket = os.path.join(folder, "tmux.socket")
        config = os.path.join(folder, "tmux.conf")
        with open(config, "w") as f:
            f.write("set -g status off\nset -g history-limit 100\n")
        self.tmux("-f", config, "new-session", "-d", "-x", str(width), "-y", "12", command)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, *args], env=ENVIRONMENT, check=True,
                              capture_output=True, text=True, timeout=30).stdout

    def rows(self):
        """The pane's rows that hold text, from its history on, as they are shown."""
        text = self.tmux("capture-pane", "-p", "-S", "-100")
        return [row.rstrip() for row in text.splitlines() if row.strip()]

    def wait_for(self, check, what, seconds=10):
        """Waits until `check(rows)` holds; fails with the last rows seen."""
        deadline = time.monotonic() + seconds
        while True:
            rows = self.rows()
            if check(rows):
                return rows
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: the pane ends with {rows[-6:]!r}")
            time.sleep(0.05)

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=ENVIRONMENT,
                       capture_output=True, timeout=30)


class NarrowTerminals(unittest.TestCase):
    def run_in_pane(self, width, narrowed_to=None):
        # The shell's own trap keeps it alive through Ctrl+C to report the
        # status; the program starts with SIGINT as the system gives it.
        program = shlex.join([PROGRAM, *ENDLESS])
        command = f"trap : INT; echo begin; {program} >/dev/null; echo end $?; sleep 600"
        with tempfile.TemporaryDirectory() as folder:
            pane = Pane(folder, width, command)
            try:
                line = self.check_line_fits(pane, width)
                if narrowed_to is not None:
                    pane.tmux("resize-window", "-x", str(narrowed_to))
                    line = self.check_line_fits(pane, narrowed_to)
                # Fields go from the end: the time left first, then the rate.
                if width >= 100 and narrowed_to is None:
                    self.assertIn(" 行/秒  剩余 ", line)
                if (narrowed_to or width) <= 40:
                    self.assertNotIn("行/秒", line)
                pane.tmux("send-keys", "C-c")
                rows = pane.wait_for(lambda rows: "end 130" in rows, "no exit status 130")
                self.assertEqual(rows, ["begin", "end 130"])
            finally:
                pane.close()

    def check_line_fits(self, pane, width):
        """The line shows on one row, below the shell's first line, within the width."""
        def one_fitting_line(rows):
            return (len(rows) == 2 and rows[0] == "begin" and PROGRESS.match(rows[1]) is not None
                    and display_width(rows[1]) < width)
        pane.wait_for(one_fitting_line, f"no progress line alone within {width} columns")
        # Redrawn a few times a second: it stays so.
        time.sleep(0.6)
        rows = pane.rows()
        self.assertTrue(one_fitting_line(rows), rows)
        return rows[1]

    def test_forty_columns(self):
        self.run_in_pane(40)

    def test_sixty_columns(self):
        self.run_in_pane(60)

    def test_hundred_columns_narrowed_to_forty(self):
        self.run_in_pane(100, narrowed_to=40)

    def test_hundred_columns(self):
        self.run_in_pane(100)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if shutil.which("tmux") is None:
        sys.exit("tmux is missing (tools/install-deps.sh installs it)")
    unittest.main(verbosity=2)
