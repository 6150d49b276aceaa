"""The loading splash of the real program on a real X server: a window of its
own (a taskbar button) with an empty caption, whose track of sixteen cells
turns orange all the way before the splash closes by itself."""

import re
import subprocess
import time

import e2e

SPLASH_SIZE = (e2e.SPLASH_WIDTH, e2e.SPLASH_HEIGHT)
# A row through the deep orange lower half of the sixteen cells (splash
# coordinates).
CELL_ROW = 92


def find_splash(session, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = e2e.run_x(session.display, "xdotool", "search", "--onlyvisible", "--classname",
                        "velquin", check_result=False)
        for window in out.decode().split():
            if e2e.window_geometry(session.display, window)[2:] == SPLASH_SIZE:
                return window
        time.sleep(0.02)
    raise e2e.E2EFailure("no splash window showed")


def orange_cells(display, window):
    """Orange spots along the cell row of the splash as it shows now; None once
    the splash has gone."""
    xwd = subprocess.run(["xwd", "-id", window, "-silent"], capture_output=True,
                         env={"DISPLAY": display})
    if xwd.returncode != 0:
        return None
    ppm = subprocess.run(["xwdtopnm"], input=xwd.stdout, capture_output=True).stdout
    shot = e2e.Screenshot.__new__(e2e.Screenshot)
    shot._parse(ppm)
    runs, inside = 0, False
    for x in range(shot.width):
        r, g, b = shot.pixel(x, CELL_ROW)
        orange = r > 200 and r - b > 100 and g < r - 30
        runs += 1 if orange and not inside else 0
        inside = orange
    return runs


def caption_properties(session, window):
    return e2e.run_x(session.display, "xprop", "-id", window, "_NET_WM_NAME", "WM_NAME",
                     "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE").decode()


def splash_caption_is_empty(session, splash):
    props = caption_properties(session, splash)
    for name, kind in (("_NET_WM_NAME", "UTF8_STRING"), ("WM_NAME", "STRING")):
        e2e.check(re.search(rf'^{name}\({kind}\) = (""|)\s*$', props, re.M),
                  f"the splash has a caption: {props}")
    # A normal window of its own, so it keeps its taskbar button.
    e2e.check("_NET_WM_WINDOW_TYPE_NORMAL" in props, f"not a normal window: {props}")
    e2e.check("SKIP_TASKBAR" not in props, f"the splash leaves the taskbar: {props}")


def whole_pass_shows_before_the_splash_closes(session, splash):
    seen = []
    while (cells := orange_cells(session.display, splash)) is not None:
        seen.append(cells)
    # One pass of the animation is 850 ms and the splash closes after about a
    # second. At 100 ms a frame no more than ten cells would turn orange.
    e2e.check(seen and max(seen) >= 14, f"orange cells seen on the splash: {seen}")


def case(session):
    splash = find_splash(session)
    splash_caption_is_empty(session, splash)
    whole_pass_shows_before_the_splash_closes(session, splash)
    session.wait_window()
    session.close_cleanly()


if __name__ == "__main__":
    e2e.run_case(case)
