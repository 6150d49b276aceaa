#!/usr/bin/env python3
"""Makes the README's screenshot of the main window after a short run: starts
the program under its own Xvfb server, types a range, runs it, waits for the
last number on the dashboard and saves the window as a PNG (xwd, netpbm).

usage: tools/screenshot.py <velquin executable> <output.png>
`make screenshot` runs it on the release build.
"""

import pathlib
import subprocess
import sys
import time

TESTS = pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"
sys.path.insert(0, str(TESTS))
import e2e  # noqa: E402
from generation_case import (END_BOX, START_BOX, START_BUTTON, digit_row,  # noqa: E402
                             type_into)

FIRST, LAST = 10001, 10024


def window_png(session):
    xwd = e2e.run_x(session.display, "xwd", "-id", session.window, "-silent")
    ppm = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True, check=True).stdout
    return subprocess.run(["pnmtopng", "-compression", "9"], input=ppm, capture_output=True,
                          check=True).stdout


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    executable, output = sys.argv[1:]
    with e2e.Session(executable) as session:
        session.wait_window()
        time.sleep(1.5)  # the loading splash closes after about a second
        type_into(session, START_BOX, str(FIRST))
        type_into(session, END_BOX, str(LAST))
        session.click_control(START_BUTTON)
        session.wait_until(
            lambda: digit_row(session, session.screenshot()) == f"{LAST:012d}", timeout=30)
        # Move the pointer off the window so that no button shows its hover state.
        e2e.run_x(session.display, "xdotool", "mousemove", "--sync", "0", "0")
        time.sleep(0.5)
        pathlib.Path(output).write_bytes(window_png(session))
        session.key("Escape")
        session.wait_exit()
    print(f"wrote {output}")


if __name__ == "__main__":
    try:
        main()
    except e2e.E2EFailure as failure:
        sys.exit(f"screenshot failed: {failure}")
