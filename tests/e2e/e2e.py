"""Shared helpers for end-to-end cases: each case starts its own X server
(Xvfb on a display number it picks itself), runs the real program on it,
drives it with xdotool and reads the screen with xwd. Controls are found by
their object names, in control_places.py, which the build makes from the
window the program builds (ControlPlaces.cpp).

A case is a small script:

    from e2e import Session
    with Session(sys.argv[1]) as s:
        window = s.wait_window()
        s.click_control("按钮_开始生成")             # by its object name
        assert s.screenshot_pixel(258, 182) == (0, 0, 0)
        s.close_cleanly()                            # Escape, then exit status 0

Only the Python standard library is used.
"""

import os
import subprocess
import sys
import time

# Made by CMake; ctest puts its folder on PYTHONPATH.
from program_facts import (CLIENT_HEIGHT, CLIENT_WIDTH, OUTER_HEIGHT, OUTER_WIDTH,  # noqa: F401
                           SPLASH_HEIGHT, SPLASH_WIDTH, WINDOW_TITLE)

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768


class E2EFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise E2EFailure(message)


def control_place(name):
    """(x, y, width, height) of the main window's control named `name` (its
    object name), in client coordinates."""
    # Made by a program of this machine's build; imported here, so that the
    # cases that click no control by name do without it.
    from control_places import CONTROLS
    check(name in CONTROLS, f"the main window has no control named {name!r}")
    return CONTROLS[name]


def control_centre(name):
    """The middle of the control named `name`, in client coordinates."""
    x, y, width, height = control_place(name)
    return x + width // 2, y + height // 2


def start_xvfb(width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
    """Starts Xvfb on a free display; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
         f"{width}x{height}x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 30
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        process.kill()
        raise E2EFailure("Xvfb did not report a display number")
    return process, ":" + number.decode().strip()


def start_app(executable, display, extra_env=None):
    """Runs the program on `display` with a fresh, private home."""
    env = dict(os.environ)
    env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"})
    env.pop("WAYLAND_DISPLAY", None)
    if extra_env:
        env.update(extra_env)
    return subprocess.Popen([executable], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)


def run_x(display, *args, check_result=True):
    env = dict(os.environ, DISPLAY=display)
    result = subprocess.run(list(args), env=env, capture_output=True, timeout=60)
    if check_result and result.returncode != 0:
        raise E2EFailure(f"{args[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def wait_window(display, title=WINDOW_TITLE, timeout=30):
    """Returns the X window id of the visible window named `title`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = run_x(display, "xdotool", "search", "--onlyvisible", "--name",
                    f"^{title}$", check_result=False)
        ids = out.split()
        if ids:
            return ids[0].decode()
        time.sleep(0.1)
    raise E2EFailure(f"no window named {title!r} within {timeout} s")


def window_geometry(display, window):
    """(x, y, width, height) of the window's client area on the screen."""
    out = run_x(display, "xdotool", "getwindowgeometry", "--shell", window).decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
            int(values["HEIGHT"]))


class Screenshot:
    """The whole screen as RGB pixels, read from xwd through xwdtopnm."""

    def __init__(self, display):
        xwd = run_x(display, "xwd", "-root", "-silent")
        ppm = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True,
                             check=True).stdout
        self._parse(ppm)

    def _parse(self, ppm):
        fields = []
        index = 0
        while len(fields) < 4:
            while ppm[index:index + 1].isspace():
                index += 1
            if ppm[index:index + 1] == b"#":
                index = ppm.index(b"\n", index) + 1
                continue
            start = index
            while not ppm[index:index + 1].isspace():
                index += 1
            fields.append(ppm[start:index])
        check(fields[0] == b"P6", "xwdtopnm did not write a colour PPM")
        self.width, self.height, maxval = (int(f) for f in fields[1:])
        self._bytes = 2 if maxval > 255 else 1
        self._scale = maxval
        self._data = ppm[index + 1:]

    def pixel(self, x, y):
        """(r, g, b), 0 ... 255, of the screen pixel at (x, y)."""
        offset = (y * self.width + x) * 3 * self._bytes
        if self._bytes == 1:
            values = self._data[offset:offset + 3]
        else:
            values = [int.from_bytes(self._data[offset + 2 * i:offset + 2 * i + 2], "big")
                      for i in range(3)]
        return tuple(round(v * 255 / self._scale) for v in values)


class Session:
    """One X server and one run of the program. Use as a context manager;
    everything started is ended on exit."""

    def __init__(self, executable, extra_env=None):
        self.executable = executable
        self.extra_env = extra_env
        self.xvfb = None
        self.display = None
        self.app = None
        self.window = None
        self.origin = (0, 0)

    def __enter__(self):
        self.xvfb, self.display = start_xvfb()
        self.app = start_app(self.executable, self.display, self.extra_env)
        return self

    def __exit__(self, *exc):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        if self.app and self.app.stdout:
            output = self.app.stdout.read().decode(errors="replace")
            if exc[0] is not None and output:
                sys.stderr.write("program output:\n" + output)
            self.app.stdout.close()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        return False

    def wait_window(self, title=WINDOW_TITLE):
        self.window = wait_window(self.display, title)
        x, y, _, _ = window_geometry(self.display, self.window)
        self.origin = (x, y)
        return self.window

    def geometry(self):
        return window_geometry(self.display, self.window)

    def screenshot(self):
        return Screenshot(self.display)

    def settled_screenshot(self, timeout=20, interval=0.3):
        """A screenshot once the screen has stopped changing: two in a row
        alike, so that a slow build has repainted what a closed window
        uncovered. A blinking text cursor keeps still between two shots often
        enough."""
        previous = self.screenshot()

        def settled():
            nonlocal previous
            shot = self.screenshot()
            same = shot._data == previous._data
            previous = shot
            return shot if same else None

        return self.wait_until(settled, timeout=timeout, interval=interval)

    def screenshot_pixel(self, x, y):
        """The pixel at client coordinates (x, y) of the main window."""
        return self.screenshot().pixel(self.origin[0] + x, self.origin[1] + y)

    def client_pixel(self, shot, x, y):
        return shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def pointer(self):
        """(x, y) of the mouse pointer on the screen."""
        out = run_x(self.display, "xdotool", "getmouselocation", "--shell").decode()
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def click_control_at(self, x, y, button=1):
        """Clicks at client coordinates (x, y) of the main window."""
        target = (self.origin[0] + x, self.origin[1] + y)
        # `mousemove --sync` to where the pointer already is waits for a move
        # that never comes (about 15 s) before it gives up.
        if self.pointer() != target:
            run_x(self.display, "xdotool", "mousemove", "--sync", str(target[0]),
                  str(target[1]))
        run_x(self.display, "xdotool", "click", str(button))

    def click_control(self, name, button=1):
        """Clicks the middle of the main window's control named `name`."""
        self.click_control_at(*control_centre(name), button=button)

    def type_text(self, text):
        run_x(self.display, "xdotool", "type", "--delay", "30", text)

    def key(self, *keys):
        """Sends keys (xdotool names, e.g. "Escape", "ctrl+a") to the main window."""
        run_x(self.display, "xdotool", "windowfocus", "--sync", self.window)
        run_x(self.display, "xdotool", "key", *keys)

    def wait_until(self, condition, timeout=20, interval=0.2):
        """Calls condition() until it returns something true; returns that."""
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            try:
                result = condition()
                if result:
                    return result
            except E2EFailure as error:
                last_error = error
            time.sleep(interval)
        raise E2EFailure(f"condition not met within {timeout} s: {last_error}")

    def close_cleanly(self):
        """Closes the main window with Escape; the program must end with status 0."""
        self.key("Escape")
        status = self.wait_exit()
        check(status == 0, f"exit status {status}")

    def wait_exit(self, timeout=20):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired as error:
            raise E2EFailure(f"program still running after {timeout} s") from error


def report(failures):
    """Prints each failure and exits non-zero if there is one; else PASS."""
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print("PASS")


def run_case(case, extra_env=None):
    """Runs case(session) with the executable given as the first argument and
    `extra_env` added to its environment; prints the failure and exits
    non-zero on failure."""
    if len(sys.argv) < 2:
        sys.exit("usage: case.py <path of the velquin executable>")
    try:
        with Session(sys.argv[1], extra_env) as session:
            case(session)
    except E2EFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
