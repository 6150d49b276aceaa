"""The dialogs on a Wayland compositor, used with a keyboard and a mouse:
weston runs on its X11 backend inside Xvfb, whose keyboard and pointer
(driven with xdotool) are weston's seat, and the program runs on Qt's wayland
plugin. After a run, the save dialog, its replace question and a message box
each show in a caption frame whose only caption-bar button is the close box,
where Qt's own title bar would offer minimise, which leaves a modal dialog out
of reach over a blocked window. Return answers the replace question with its
default No, Esc cancels the save dialog, the close box closes the message box
as its escape button does, and the window answers the mouse once they are
gone."""

import os
import subprocess
import sys
import tempfile
import time

import e2e
from generation_case import CLEAR_BUTTON, END_BOX, START_BOX, START_BUTTON
from save_case import SAVE_NUMBERS_BUTTON
from wayland_case import (BORDER, CAPTION_HEIGHT, OUTER_SIZE, PANEL_HEIGHT, SCREEN, Failure,
                          Weston, changed_box, check, check_caption_buttons)

PARKED = (SCREEN[0] - 5, SCREEN[1] - 5)  # where the pointer waits, on the desktop
MIN_EDGE = 100  # the shortest frame edge that is looked for


class Desk:
    """weston on the X11 backend of an Xvfb screen of weston's size, so that
    a point of weston's output is the same point of the X screen."""

    def __init__(self, runtime_dir):
        self.xvfb, self.display = e2e.start_xvfb(*SCREEN)
        # No on-screen keyboard: it would come up over the windows with each
        # text box that takes the focus.
        config = os.path.join(runtime_dir, "weston.ini")
        with open(config, "w", encoding="ascii") as f:
            f.write("[input-method]\npath=\n")
        self.weston = Weston(runtime_dir, backend="x11-backend.so", x_display=self.display,
                             options=[f"--config={config}"])

    def stop(self):
        self.weston.stop()
        self.xvfb.terminate()
        self.xvfb.wait(timeout=20)

    def xdotool(self, *args):
        e2e.run_x(self.display, "xdotool", *args)

    def align_pointer(self):
        """Brings weston's pointer to where the X pointer is. weston's X11
        backend moves its pointer by the X pointer's steps, from where its own
        pointer started, not to the X pointer's place: a sweep to one corner,
        to the other and back pins both to the top-left one, whatever they
        were, since weston stops its pointer at the edges of its output."""
        corners = [(0, 0), (SCREEN[0] - 1, SCREEN[1] - 1), (0, 0)]
        for x, y in corners + [PARKED]:
            self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, point):
        self.xdotool("mousemove", "--sync", str(point[0]), str(point[1]), "click", "1")
        self.xdotool("mousemove", "--sync", str(PARKED[0]), str(PARKED[1]))

    def type_text(self, text):
        self.xdotool("type", "--delay", "40", text)

    def key(self, name):
        self.xdotool("key", name)

    def settled(self, timeout=20):
        """A screenshot that the next one, a moment later, equals."""
        last = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shot = self.weston.screenshot()
            if shot is not None and last is not None and shot.rows[PANEL_HEIGHT:] == \
                    last.rows[PANEL_HEIGHT:]:
                return shot
            last = shot
            time.sleep(0.2)
        raise Failure("the screen did not settle")


def frames(shot, edge_colour):
    """(left, top, width, height) of each whole frame drawn in `edge_colour`,
    found from its top-left corner."""
    colour = bytes(edge_colour)
    edge = colour * MIN_EDGE
    found = []
    for y in range(PANEL_HEIGHT, shot.height - MIN_EDGE):
        row = shot.rows[y]
        start = row.find(edge)
        while start >= 0:
            if start % 3:
                start = row.find(edge, start + 1)
                continue
            x = start // 3
            width = MIN_EDGE
            while x + width < shot.width and shot.pixel(x + width, y) == edge_colour:
                width += 1
            height = 1
            while y + height < shot.height and shot.pixel(x, y + height) == edge_colour:
                height += 1
            if (x == 0 or shot.pixel(x - 1, y) != edge_colour) and height >= MIN_EDGE and \
                    closed(shot, edge_colour, (x, y, width, height)):
                found.append((x, y, width, height))
            start = row.find(edge, 3 * (x + width))
    return found


def closed(shot, edge_colour, box):
    """Whether the right and bottom edges of `box` are there too: a whole
    frame, not a part of one that another window covers."""
    left, top, width, height = box
    right, bottom = left + width - 1, top + height - 1
    return all(shot.pixel(right, y) == edge_colour for y in range(top, bottom + 1)) and \
        shot.rows[bottom][3 * left:3 * (right + 1)] == bytes(edge_colour) * width


def new_frame(desk, edge_colour, known):
    """The frame that has shown besides the `known` ones."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        shot = desk.settled()
        fresh = [box for box in frames(shot, edge_colour) if box[:2] not in
                 [other[:2] for other in known]]
        if fresh:
            return shot, fresh[0]
    raise Failure("no new window in a caption frame showed")


def wait_gone(desk, edge_colour, box):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if box[:2] not in [other[:2] for other in frames(desk.settled(), edge_colour)]:
            return
    raise Failure(f"the window at {box[:2]} stayed")


def client_point(window, name):
    """The screen point of the middle of the control named `name`."""
    x, y = e2e.control_centre(name)
    return window[0] + BORDER + x, window[1] + CAPTION_HEIGHT + y


def close_box(box):
    left, top, width, _ = box
    return left + width - BORDER - 4 - 9, top + CAPTION_HEIGHT // 2


def escape_through_caption(desk, edge, dialog):
    """A click on the dialog's caption bar gives it the keyboard (where the
    compositor gives it once another window is gone is its own choice); Esc
    then cancels it."""
    desk.click((dialog[0] + dialog[2] // 2, dialog[1] + CAPTION_HEIGHT // 2))
    desk.key("Escape")
    wait_gone(desk, edge, dialog)


def close_message_of_an_empty_list(desk, edge, window):
    """Clears the list twice: the second time a message says it is empty,
    which comes in its frame and is closed by its close box."""
    desk.click(client_point(window, CLEAR_BUTTON))
    desk.settled()
    desk.click(client_point(window, CLEAR_BUTTON))
    shot, message = new_frame(desk, edge, [window])
    check_caption_buttons(shot, message)
    desk.click(close_box(message))
    wait_gone(desk, edge, message)


def case(executable, desk, folder):
    desktop = None
    deadline = time.monotonic() + 20
    while desktop is None and time.monotonic() < deadline:
        desktop = desk.weston.screenshot()
    check(desktop is not None, "weston's screenshooter gave no picture")
    desk.align_pointer()
    desktop = desk.settled()
    env = dict(desk.weston.env, QT_QPA_PLATFORM="wayland", HOME=folder)
    app = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        window = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            window = changed_box(desk.settled(), desktop)
            if window is not None and window[2:] == OUTER_SIZE:
                break
        check(window is not None and window[2:] == OUTER_SIZE, f"no main window: {window}")
        shot = desk.settled()
        # The frame's edge colour, from the main window's top-left corner.
        edge = shot.pixel(*window[:2])
        check(window[:2] in [box[:2] for box in frames(shot, edge)],
              "the main window's frame is not found by its edges")

        desk.click(client_point(window, START_BOX))
        desk.type_text("12345")
        desk.click(client_point(window, END_BOX))
        desk.type_text("12360")
        desk.click(client_point(window, START_BUTTON))
        desk.settled()

        existing = os.path.join(folder, "earlier.txt")
        with open(existing, "wb") as f:
            f.write(b"earlier\r\n")
        desk.click(client_point(window, SAVE_NUMBERS_BUTTON))
        shot, dialog = new_frame(desk, edge, [window])
        check_caption_buttons(shot, dialog)
        # The name box has the focus: the typed name and Return reach the dialog.
        desk.type_text(existing)
        desk.key("Escape")  # the completer's list of names
        desk.key("Return")
        shot, question = new_frame(desk, edge, [window, dialog])
        check_caption_buttons(shot, question)
        desk.key("Return")  # the default answer: No
        wait_gone(desk, edge, question)
        with open(existing, "rb") as f:
            check(f.read() == b"earlier\r\n", "the file was replaced although No is the default")
        # Where the compositor gives the keyboard once the question is gone is
        # its own choice; a click on the dialog's caption bar gives it back.
        escape_through_caption(desk, edge, dialog)

        # Cleared twice: the second time a message says the list is empty.
        close_message_of_an_empty_list(desk, edge, window)

        # The window answers again: a new run fills the cleared list.
        cleared = desk.settled()
        desk.click(client_point(window, START_BUTTON))
        after = desk.settled()
        left, top, width, height = window
        inside = lambda shot: [row[3 * left:3 * (left + width)]
                               for row in shot.rows[top:top + height]]
        check(inside(after) != inside(cleared),
              "the window did not answer once the dialogs were closed")
        # The save dialog and the message box are made once and shown again
        # for each save: the second time they come in their frames as well.
        desk.click(client_point(window, SAVE_NUMBERS_BUTTON))
        shot, again = new_frame(desk, edge, [window])
        check_caption_buttons(shot, again)
        escape_through_caption(desk, edge, again)
        close_message_of_an_empty_list(desk, edge, window)
        check(app.poll() is None, f"the program ended with status {app.returncode}")
    finally:
        app.terminate()
        app.wait(timeout=20)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: wayland_dialog_case.py <path of the velquin executable>")
    with tempfile.TemporaryDirectory(prefix="velquin-wayland-") as runtime_dir, \
            tempfile.TemporaryDirectory(prefix="velquin-home-") as home:
        os.chmod(runtime_dir, 0o700)
        desk = Desk(runtime_dir)
        try:
            case(sys.argv[1], desk, home)
        except (Failure, e2e.E2EFailure) as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            sys.exit(1)
        finally:
            desk.stop()
    print("PASS")


if __name__ == "__main__":
    main()
