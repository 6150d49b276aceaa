"""The window on a Wayland compositor as a user meets it: headless weston with
its desktop shell and no input seat, the program on Qt's wayland plugin, and
the screen read with weston's screenshooter. The loading splash shows,
although nothing can activate the main window; the main window's frame is
exactly its outer size (what its minimum and maximum size are), with a
caption bar whose only button is the close box: no minimise or maximise
control, which Qt's own title bar would draw."""

import os
import subprocess
import sys
import tempfile
import time

import e2e
from program_facts import CLIENT_HEIGHT, CLIENT_WIDTH, OUTER_HEIGHT, OUTER_WIDTH, SPLASH_HEIGHT, \
    SPLASH_WIDTH

SCREEN = (1024, 768)
PANEL_HEIGHT = 32  # the desktop shell's panel, whose clock changes
BORDER = (OUTER_WIDTH - CLIENT_WIDTH) // 2
CAPTION_HEIGHT = OUTER_HEIGHT - CLIENT_HEIGHT - BORDER
OUTER_SIZE = (OUTER_WIDTH, OUTER_HEIGHT)


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Shot:
    """One screenshot as rows of RGB bytes, read from weston's PNG through
    pngtopnm."""

    def __init__(self, png):
        ppm = subprocess.run(["pngtopnm"], input=png, capture_output=True, check=True).stdout
        fields, index = [], 0
        while len(fields) < 4:
            while ppm[index:index + 1].isspace():
                index += 1
            start = index
            while not ppm[index:index + 1].isspace():
                index += 1
            fields.append(ppm[start:index])
        check(fields[0] == b"P6" and fields[3] == b"255", "pngtopnm wrote no 8-bit colour PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        data = ppm[index + 1:]
        stride = self.width * 3
        self.rows = [data[y * stride:(y + 1) * stride] for y in range(self.height)]

    def pixel(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])


class Weston:
    """Headless weston with the desktop shell, no input device, and the
    screenshooter allowed (--debug)."""

    def __init__(self, runtime_dir, backend="headless-backend.so", x_display=None, options=()):
        """On the headless backend by default; on the X11 backend with
        `x_display`, whose keyboard and pointer become weston's seat."""
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY="velquin-test")
        for name in ("DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.shots = os.path.join(runtime_dir, "shots")
        os.mkdir(self.shots)
        weston_env = dict(self.env, DISPLAY=x_display) if x_display else self.env
        self.process = subprocess.Popen(
            ["weston", f"--backend={backend}", "--shell=desktop-shell.so",
             "--use-pixman", f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--idle-time=0",
             "--socket=velquin-test", "--debug", *options],
            env=weston_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(runtime_dir, "velquin-test")
        deadline = time.monotonic() + 20
        while not os.path.exists(socket) and time.monotonic() < deadline:
            time.sleep(0.05)
        check(os.path.exists(socket), "weston did not start")

    def screenshot(self):
        for name in os.listdir(self.shots):
            os.remove(os.path.join(self.shots, name))
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=self.shots, timeout=20,
                       capture_output=True)
        names = os.listdir(self.shots)
        if not names:
            return None
        with open(os.path.join(self.shots, names[0]), "rb") as f:
            return Shot(f.read())

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=20)


def first_difference(row, other):
    return len(os.path.commonprefix([row, other])) // 3


def changed_box(shot, base):
    """(left, top, width, height) of what differs between two screenshots,
    below the panel; None when nothing does."""
    xs, ys = [], []
    for y in range(PANEL_HEIGHT, shot.height):
        row, base_row = shot.rows[y], base.rows[y]
        if row != base_row:
            xs += (first_difference(row, base_row),
                   shot.width - 1 - first_difference(row[::-1], base_row[::-1]))
            ys.append(y)
    if not ys:
        return None
    return min(xs), ys[0], max(xs) - min(xs) + 1, ys[-1] - ys[0] + 1


def check_caption_buttons(shot, box):
    """The caption bar at the top of `box` holds a close box and nothing else."""
    left, top, width, _ = box
    right = left + width
    face = shot.pixel(right - 110, top + CAPTION_HEIGHT // 2)
    differs = lambda x, y: sum(abs(a - b) for a, b in zip(shot.pixel(x, y), face)) > 60
    band = range(top + 4, top + CAPTION_HEIGHT - 4)
    # Where Qt's title bar puts its minimise and maximise buttons, left of the close box.
    marks = [(x, y) for x in range(right - 100, right - 32) for y in band if differs(x, y)]
    check(not marks, f"something besides the close box in the caption bar at {marks[:3]}")
    close = [(x, y) for x in range(right - 30, right - BORDER) for y in band if differs(x, y)]
    check(len(close) >= 10, "no close box at the right of the caption bar")


def check_caption(shot, box):
    check_caption_buttons(shot, box)
    left, top = box[:2]
    # The client area starts below the caption bar: the first digit cell is black.
    cell_x, cell_y = e2e.control_centre("图片框0")
    check(shot.pixel(left + BORDER + cell_x, top + CAPTION_HEIGHT + cell_y) == (0, 0, 0),
          "the client area is not where the caption bar ends")


def case(executable, weston):
    desktop = None
    deadline = time.monotonic() + 20
    while desktop is None and time.monotonic() < deadline:
        desktop = weston.screenshot()
    check(desktop is not None, "weston's screenshooter gave no picture")
    time.sleep(1)  # the desktop shell's panel and background settle
    desktop = weston.screenshot()
    env = dict(weston.env, QT_QPA_PLATFORM="wayland")
    app = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        # Until the window alone has shown for a while: the splash comes half a
        # second after the window and goes about a second later.
        boxes, shown_at = [], None
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline:
            shot = weston.screenshot()
            if shot is None:
                continue
            box = changed_box(shot, desktop)
            boxes.append((shot, box))
            shown_at = shown_at or (time.monotonic() if box is not None else None)
            if shown_at and time.monotonic() - shown_at > 4 and box and box[2:] == OUTER_SIZE:
                break
        check(boxes, "weston's screenshooter gave no picture")
        check(app.poll() is None, f"the program ended with status {app.returncode}")
        final, window = boxes[-1]
        check(window is not None, "no window showed")
        check(window[2:] == OUTER_SIZE,
              f"the window is {window[2]}x{window[3]}, not {OUTER_WIDTH}x{OUTER_HEIGHT}")
        check_caption(final, window)
        # What differs from the window alone is the splash: its whole box, or a
        # little less where it stands over the window's face colour.
        splash = [changed_box(shot, final) for shot, _ in boxes[:-1]]
        check(any(box is not None and SPLASH_WIDTH - 20 <= box[2] <= SPLASH_WIDTH and
                  SPLASH_HEIGHT - 20 <= box[3] <= SPLASH_HEIGHT for box in splash),
              "the loading splash never showed")
    finally:
        app.terminate()
        app.wait(timeout=20)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: wayland_case.py <path of the velquin executable>")
    with tempfile.TemporaryDirectory(prefix="velquin-wayland-") as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        weston = Weston(runtime_dir)
        try:
            case(sys.argv[1], weston)
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            sys.exit(1)
        finally:
            weston.stop()
    print("PASS")


if __name__ == "__main__":
    main()
