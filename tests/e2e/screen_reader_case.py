"""The program as a blind user hears it, through Orca, the screen reader that
Debian ships: Orca runs against the real program on the session's
accessibility bus, speaking through speech-dispatcher's dummy module into an
ALSA null device, and what it would have said is read from its debug log
(its "SPEECH OUTPUT" lines). Orca says the window's title when the window
comes; the digit counter after a start number is typed (Orca's "where am I",
KP_Enter); the run's outcome from the status bar (Orca's "read status bar",
Insert+KP_Enter twice); a row of the list after Down; and a Tab pressed
during a long run is spoken within half a second. Neither voice prompt plays
while Orca listens.

The case runs in a D-Bus session and a runtime folder of its own (as
list_reader_case does), with a private home whose speech-dispatcher
configuration names the dummy module and the null device, so nothing is
played and no sound card is needed."""

import datetime
import os
import pty
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

import e2e
from generation_case import END_BOX, START_BOX, type_into
from list_reader_case import PRIVATE_SESSION, named, program_frame, run_in_private_session
from program_facts import MAIL_DOMAIN, WINDOW_TITLE
import pyatspi  # after list_reader_case, which asks gi for the AT-SPI version  # noqa: E402

# How long Orca may take to speak the new focus after a Tab during a long
# run. It takes about a tenth of that on an idle 2-core machine; the margin
# is for a machine busy with other tests.
TAB_SPOKEN_WITHIN_S = 0.5

# The number boxes' names for assistive technology.
START_NAME = "起始号码"
END_NAME = "结束号码"

SPEECH_CONFIG = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""

ORCA_CUSTOMIZATIONS = """import orca.debug
orca.debug.debugLevel = orca.debug.LEVEL_INFO
"""

SPEECH_LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'")


def seconds_of_day(moment=None):
    moment = moment or datetime.datetime.now()
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


class OrcaSpeech:
    """What Orca said, read from its debug log: (seconds of the day, text)."""

    def __init__(self, log):
        self.log = log

    def said(self):
        if not os.path.exists(self.log):
            return []
        spoken = []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            for line in f:
                match = SPEECH_LINE.match(line)
                if match:
                    hours, minutes, seconds, text = match.groups()
                    spoken.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), text))
        return spoken

    def wait_for(self, since, wanted, what, timeout=10):
        """The first utterance at or after `since` that contains `wanted`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for moment, text in self.said():
                if moment >= since and wanted in text:
                    return moment, text
            time.sleep(0.05)
        heard = [text for moment, text in self.said() if moment >= since]
        raise e2e.E2EFailure(f"Orca did not say {what} ({wanted!r}); it said {heard}")


class OrcaSession(e2e.Session):
    """Xvfb, the accessibility bus, Orca, then the program."""

    def __init__(self, executable, home):
        super().__init__(executable)
        self.home = home
        self.orca = None
        self.speech = OrcaSpeech(os.path.join(home, "orca.log"))

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise

    def _start(self):
        self.xvfb, self.display = e2e.start_xvfb()
        config = os.path.join(self.home, ".config", "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write(SPEECH_CONFIG)
        env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"))
        # Qt's bridge and Orca meet on the accessibility bus, which only
        # starts when someone asks for it.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       env=env, check=True, capture_output=True, timeout=30)
        # With --debug-file Orca logs everything it does, down to each D-Bus
        # call, which slows it; its customizations file, read from the
        # preferences folder, keeps the log to the INFO level: what it says
        # and the events it handles.
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as f:
            f.write(ORCA_CUSTOMIZATIONS)
        # Orca writes its debug log through a buffer of 8 KiB, which would hold
        # back the last things it said; to a terminal it writes each line at
        # once. It gets a pseudo-terminal, whose lines go to the log.
        self.orca = subprocess.Popen(
            ["orca", "--debug-file", "/dev/stdout", "-u", prefs], env=env,
            stdin=subprocess.DEVNULL, stdout=self._terminal(), stderr=subprocess.DEVNULL)
        os.close(self._terminal_end)
        self.speech.wait_for(0, "Screen reader on", "that it is on", timeout=30)
        self.app = e2e.start_app(self.executable, self.display, {"HOME": self.home})
        return self

    def _terminal(self):
        """The end of a new pseudo-terminal that Orca writes to; a thread
        copies what it writes into the log, line by line."""
        reading, self._terminal_end = pty.openpty()

        def copy():
            with open(self.speech.log, "ab") as log:
                while True:
                    try:
                        chunk = os.read(reading, 65536)
                    except OSError:  # Orca has ended
                        break
                    if not chunk:
                        break
                    log.write(chunk)
                    log.flush()
            os.close(reading)

        threading.Thread(target=copy, daemon=True).start()
        return self._terminal_end

    def __exit__(self, *exc):
        if self.orca and self.orca.poll() is None:
            self.orca.terminate()
            try:
                self.orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()
        # speech-dispatcher, which Orca started, leaves its pid in the
        # private runtime folder.
        pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        if os.path.isfile(pid_file):
            with open(pid_file, encoding="ascii") as f:
                pid = f.read().strip()
            if pid.isdigit():
                try:
                    os.kill(int(pid), signal.SIGTERM)
                except ProcessLookupError:
                    pass
        return super().__exit__(*exc)


def box_text(name):
    """What the number box named `name` holds, read through AT-SPI."""
    boxes = [node for node in named(program_frame(), name)
             if node.getState().contains(pyatspi.STATE_EDITABLE)]
    e2e.check(len(boxes) == 1, f"{len(boxes)} editable boxes named {name!r}")
    return boxes[0].queryText().getText(0, -1)


def type_number(session, box, name, text):
    """Types `text` into the number box `box` (its accessible name `name`)
    until the box holds it. While Orca listens, Qt hands each key to the
    accessibility bus first and waits 100 ms for its answer; when Orca, busy
    speaking, answers late, Qt passes on every key it holds, and the late
    answers are taken for the keys after them: now and then a key never
    reaches the box. A person types the lost digit again; so does the case."""
    for _ in range(3):
        type_into(session, box, text)
        time.sleep(0.3)
        if box_text(name) == text:
            return
    raise e2e.E2EFailure(f"the box {name!r} holds {box_text(name)!r}, not {text!r}, "
                         "after three tries")


def focus_key(session, key):
    """Presses `key` in the main window; returns the moment it went out."""
    e2e.run_x(session.display, "xdotool", "windowfocus", "--sync", session.window)
    pressed = seconds_of_day()
    e2e.run_x(session.display, "xdotool", "key", key)
    return pressed


def case(session):
    speech = session.speech
    start = seconds_of_day()
    session.wait_window()
    speech.wait_for(start, WINDOW_TITLE, "the window's title")
    time.sleep(1.5)  # the loading splash comes and goes

    # The start number's digit counter, heard with its box.
    type_number(session, START_BOX, START_NAME, "12345")
    mark = focus_key(session, "KP_Enter")
    speech.wait_for(mark, "已输入5位", "the digit counter after typing")

    # A short run, its outcome from the status bar.
    type_number(session, END_BOX, END_NAME, "12400")
    session.key("Tab")  # to the start button
    session.key("space")
    time.sleep(1.0)
    e2e.run_x(session.display, "xdotool", "windowfocus", "--sync", session.window)
    mark = seconds_of_day()
    e2e.run_x(session.display, "xdotool", "key", "--delay", "150", "Insert+KP_Enter",
              "Insert+KP_Enter")
    speech.wait_for(mark, "生成完毕，共生成 56 个邮箱地址", "the run's outcome")
    # Neither voice prompt talked over Orca, the welcome nor the one at the
    # end of the run: the sound output loads ALSA with the first clip it
    # plays, and the program has not loaded it.
    with open(f"/proc/{session.app.pid}/maps", encoding="utf-8") as maps:
        e2e.check("libasound" not in maps.read(), "a voice prompt played over the screen reader")

    # A row of the list: from the start button back to the list, whose first
    # row becomes current, then Down to the second.
    for _ in range(3):
        session.key("shift+Tab")
    mark = focus_key(session, "Down")
    speech.wait_for(mark, f"12346@{MAIL_DOMAIN}", "the second row")

    # A Tab during a long run is spoken at once.
    type_number(session, START_BOX, START_NAME, "10000")
    type_number(session, END_BOX, END_NAME, "2000000000")
    session.key("Tab")
    mark = focus_key(session, "space")
    speech.wait_for(mark, "暂停生成", "the pause button, where the focus goes when a run starts")
    time.sleep(1.0)
    pressed = focus_key(session, "Tab")  # from the pause button round to the list
    spoken, text = speech.wait_for(pressed, "结果列表", "the list after a Tab during the run")
    e2e.check(spoken - pressed <= TAB_SPOKEN_WITHIN_S,
              f"the Tab was spoken {spoken - pressed:.2f} s after it was pressed ({text!r})")
    session.close_cleanly()


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: screen_reader_case.py <path of the velquin executable>")
    if os.environ.get(PRIVATE_SESSION) != "1":
        sys.exit(run_in_private_session())
    try:
        with tempfile.TemporaryDirectory(prefix="velquin-orca-") as home:
            with OrcaSession(sys.argv[1], home) as session:
                case(session)
    except e2e.E2EFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
