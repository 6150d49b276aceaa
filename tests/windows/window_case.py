"""velquin.exe under Wine on the session's X server, as a Windows user meets
it: the window titled "Velquin V1.4" with a 479 x 437 client area in a
fixed frame (no sizing border, no minimise or maximise box); a
screenshot that matches the layout table where the banner, the digit row, the
buttons and the list's header stand; a short run that fills the list and the
digit row; a save through the system's save dialog over an older file in
Wine's drive C:, with the overwrite question answered, that leaves exactly
the account numbers with CR LF line ends; Esc ends the program with status 0.

Wine puts the client area below a title bar that it does not draw on a bare
X server, so the client area's place comes from Windows (window_probe.exe),
not from the X window. The screenshots are kept in the session folder
(window-layout.png, window-saved.png) to be looked at.

    python3 window_case.py SESSION-SCRIPT SESSION-DIR velquin.exe window_probe.exe
"""

import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import e2e  # noqa: E402  screenshots and X input, shared with the Linux cases
import generation_case  # noqa: E402  how to read the list and the digit row
import program_facts  # noqa: E402  made by CMake
import wine  # noqa: E402

TITLE = program_facts.WINDOW_TITLE
BLACK = (0, 0, 0)
# The controls used here, by their object names. Where they lie comes from
# the Linux build's control_places.py: the layout is the same on every
# platform, and Wine's windows have no accessibility tree to ask.
START_BOX = generation_case.START_BOX
END_BOX = generation_case.END_BOX
START_BUTTON = generation_case.START_BUTTON
SAVE_NUMBERS_BUTTON = "按钮_保存QQ号"
# The six buttons of the console group.
BUTTON_NAMES = ["按钮_开始生成", "按钮_停止生成", "按钮_暂停生成", "按钮_清空列表",
                "按钮_保存邮箱", "按钮_保存QQ号"]
LIST = "超级列表框1"
SAVE_FOLDER = "C:\\velquin-save"
OLDER_TEXT = b"older text that the save must replace\r\n" * 50


class WineWindow:
    """The program's window in the Wine session: its client area on the screen,
    screenshots, clicks and keys, in the names that the Linux cases use."""

    def __init__(self, session, probe):
        self.session = session
        self.probe = probe
        self.display = session.display
        self.origin = (0, 0)

    def client_area(self):
        result = self.session.run(self.probe, "client", TITLE)
        return [int(v) for v in result.stdout.split()] if result.returncode == 0 else None

    def area(self, handle):
        """(x, y, width, height) of the client area of the window `handle`."""
        result = self.session.run(self.probe, "area", handle)
        check(result.returncode == 0, f"no window {handle}")
        return [int(v) for v in result.stdout.split()]

    def windows(self):
        """{handle: (class, title)} of the visible top-level windows."""
        result = self.session.run(self.probe, "windows")
        found = {}
        for line in result.stdout.decode(errors="replace").splitlines():
            handle, class_name, title = (line.split("\t") + ["", ""])[:3]
            found[handle] = (class_name, title)
        return found

    def screenshot(self):
        return e2e.Screenshot(self.display)

    def client_pixel(self, shot, x, y):
        return shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def click_control_at(self, x, y):
        e2e.run_x(self.display, "xdotool", "mousemove", "--sync", str(self.origin[0] + x),
                  str(self.origin[1] + y))
        e2e.run_x(self.display, "xdotool", "click", "1")

    def type_text(self, text):
        e2e.run_x(self.display, "xdotool", "type", "--delay", "50", text)

    def key(self, *keys):
        e2e.run_x(self.display, "xdotool", "key", "--delay", "100", *keys)

    def wait_until(self, condition, timeout=20, interval=0.3):
        return wine.wait_for(condition, timeout, "condition not met", interval)

    def keep(self, shot_name):
        """Saves the screen as a PNG in the session folder."""
        xwd = e2e.run_x(self.display, "xwd", "-root", "-silent")
        ppm = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True, check=True).stdout
        png = subprocess.run(["pnmtopng"], input=ppm, capture_output=True, check=True).stdout
        with open(os.path.join(self.session.folder, shot_name), "wb") as f:
            f.write(png)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def is_ink(rgb):
    return sum(rgb) / 3 < 100


def layout_holds(window):
    """The layout table's controls, seen where the table puts them; raises
    AssertionError naming the first that is not (the loading splash covers
    the window's middle for about a second)."""
    shot = window.screenshot()
    pixel = lambda x, y: window.client_pixel(shot, x, y)
    face = pixel(4, 4)
    covered = sum(1 for x in range(17, 461, 4) for y in range(15, 75, 4) if pixel(x, y) != face)
    check(covered > 0.9 * (444 // 4) * (60 // 4), "the banner is mostly face colour")
    check(pixel(16, 45) == face and pixel(462, 45) == face, "the banner is wider than 444")
    for cell in range(12):
        left, top, _, _ = e2e.control_place(f"图片框{cell}")
        check(all(pixel(left + dx, top + dy) == BLACK for dx in range(15) for dy in range(20)),
              f"digit cell {cell} is not black")
        check(pixel(left - 1, top + 10) != BLACK, f"no gap before digit cell {cell}")
    for x, y, width, height in map(e2e.control_place, BUTTON_NAMES):
        # Each button: a frame that is not the face colour, and a caption.
        check(pixel(x + width // 2, y) != face, f"no button edge at {x},{y}")
        check(pixel(x + width // 2, y - 2) == face, f"a button reaches above {x},{y}")
        caption = sum(1 for cx in range(x + 8, x + width - 8) for cy in range(y + 6, y + height - 6)
                      if pixel(cx, cy) != pixel(x + 4, y + height // 2))
        check(caption >= 30, f"the button at {x},{y} shows no caption")
    x, y, width, height = e2e.control_place(LIST)
    header = [pixel(x + 2 + dx, y + 4) for dx in range(0, width - 4, 2)]
    body = pixel(x + width // 2, y + height // 2)
    check(body != face, "the list's body has the face colour")
    check(any(p != body for p in header), "the list has no header above its rows")
    check(any(is_ink(pixel(x + dx, y + dy)) for dx in range(4, width - 20)
              for dy in range(3, 18)), "the list's header has no caption")
    check(generation_case.list_text_lines(window, shot) <= 1, "the list has rows before a run")
    return True


def new_window(window, known, class_name=None, timeout=30):
    """The handle of a visible window that is not in `known`, of the class."""
    def appeared():
        fresh = [h for h, (c, _) in window.windows().items()
                 if h not in known and class_name in (None, c)]
        return fresh[0] if fresh else None
    return wine.wait_for(appeared, timeout, f"no new window of class {class_name}")


def click_at(window, x, y):
    e2e.run_x(window.display, "xdotool", "mousemove", "--sync", str(x), str(y))
    e2e.run_x(window.display, "xdotool", "click", "1")


def gone(window, handle, timeout=30):
    wine.wait_for(lambda: handle not in window.windows(), timeout, f"window {handle} stays open")


def answer_message(window, known, moment, shot_name):
    """Waits for the program's message box, checks its title, keeps a
    screenshot of it and answers it with its OK."""
    message = new_window(window, known)
    message_title = window.windows()[message][1]
    check(message_title == "消息", f"{moment}: {message_title!r}")
    time.sleep(1.0)
    # A click on the message's margin gives it the keyboard; Enter is its OK.
    x, y, width, _ = window.area(message)
    click_at(window, x + width // 2, y + 3)
    time.sleep(0.5)
    window.keep(shot_name)
    window.key("Return")
    gone(window, message)


def run_and_save(window, session):
    folder = session.unix_path(SAVE_FOLDER)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    with open(os.path.join(folder, "list.txt"), "wb") as f:
        f.write(OLDER_TEXT)

    for box, text in [(START_BOX, "10000"), (END_BOX, "10019")]:
        window.click_control_at(*e2e.control_centre(box))
        window.key("ctrl+a")
        window.type_text(text)
    window.click_control_at(*e2e.control_centre(START_BUTTON))
    window.wait_until(lambda: generation_case.digit_row(window, window.screenshot())
                      == "000000010019", timeout=30)
    shot = window.screenshot()
    rows = generation_case.list_text_lines(window, shot)
    check(rows >= 10, f"the list shows {rows} text lines after a run of 20")

    known = window.windows()
    window.click_control_at(*e2e.control_centre(SAVE_NUMBERS_BUTTON))
    dialog = new_window(window, known)
    # A click on the dialog's margin makes it the active window; its name box
    # has the focus, which Alt+N (the name box's key) keeps.
    x, y, _, _ = window.area(dialog)
    click_at(window, x + 4, y + 4)
    window.key("alt+n")
    window.type_text(f"{SAVE_FOLDER}\\list.txt")
    window.key("Return")
    # The system's dialog asks before it replaces the older file: Yes (Alt+Y).
    question = new_window(window, {**known, dialog: None})
    time.sleep(1.0)  # the question takes the focus once it is shown
    window.keep("window-replace-question.png")
    window.key("alt+y")
    gone(window, question)
    gone(window, dialog)
    answer_message(window, known, "after the save", "window-saved.png")
    with open(os.path.join(folder, "list.txt"), "rb") as f:
        saved = f.read()
    expected = b"".join(b"%d\r\n" % n for n in range(10000, 10020))
    check(saved == expected, f"saved {saved[:60]!r}..., expected {expected[:30]!r}...")
    check(os.listdir(folder) == ["list.txt"], f"the folder holds {os.listdir(folder)}")
    shutil.rmtree(folder)


def save_to_a_missing_drive(window):
    """A folder that is gone once the system's dialog has closed (no drive
    Q:): the save says so in its own message, and the window stays usable."""
    known = window.windows()
    window.click_control_at(*e2e.control_centre(SAVE_NUMBERS_BUTTON))
    dialog = new_window(window, known)
    x, y, _, _ = window.area(dialog)
    click_at(window, x + 4, y + 4)
    window.key("alt+n")
    window.type_text("Q:\\a.txt")
    window.key("Return")
    gone(window, dialog)
    answer_message(window, known, "after a save to a missing drive", "window-missing-drive.png")


def main():
    session = wine.from_arguments()
    program, probe = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    window = WineWindow(session, probe)
    process = session.start(program)
    try:
        area = wine.wait_for(window.client_area, 60, f"no window titled {TITLE!r}")
        window.origin = (area[0], area[1])
        check(area[2:] == [479, 437], f"client area {area[2]} x {area[3]}")
        check_fixed_frame(window)
        wait_for_layout(window)
        window.keep("window-layout.png")
        try:
            run_and_save(window, session)
            save_to_a_missing_drive(window)
        except AssertionError:
            window.keep("window-failure.png")
            print("windows at the failure:", window.windows(), file=sys.stderr)
            raise
        window.click_control_at(240, 420)  # the window, outside every control
        window.key("Escape")
        check(process.wait(timeout=30) == 0, f"exit status {process.returncode}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print("window case passed")


# Window styles (winuser.h).
WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX = 0x00020000, 0x00010000


def check_fixed_frame(window):
    """A caption with a close box only, in a frame that does not size: no
    sizing border, so the system menu offers no "Size", and no minimise or
    maximise box."""
    result = window.session.run(window.probe, "style", TITLE)
    check(result.returncode == 0, "the window's style cannot be read")
    style = int(result.stdout, 16)
    check(style & (WS_CAPTION | WS_SYSMENU) == WS_CAPTION | WS_SYSMENU,
          f"style {style:08x}: no caption or no system menu")
    check(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX) == 0,
          f"style {style:08x}: a sizing frame, a minimise or a maximise box")


def wait_for_layout(window, timeout=20):
    """Waits until the layout holds; fails with the last rule that did not."""
    failure = None

    def holds():
        nonlocal failure
        try:
            return layout_holds(window)
        except AssertionError as error:
            failure = error
            return False

    try:
        window.wait_until(holds, timeout=timeout)
    except AssertionError as timeout_error:
        raise (failure or timeout_error) from None


if __name__ == "__main__":
    main()
