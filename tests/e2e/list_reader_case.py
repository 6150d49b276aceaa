"""The result list as a screen reader meets it, through AT-SPI (pyatspi, the
library that screen readers use) on the session's accessibility bus: after a
short run the list is a table whose row count, column headers and cells read
what the list shows; the rows of the run are announced a few at a time, not
one event per row; a click on a row and the Down key move the focus, and the
selection with it, from cell to cell, each move announced.

Around the list: the window is a frame named by its title; every display
reads what it shows as its name (the digit counters, the total and the time,
each labelled by its caption, the percentage, the current number as one
readout, the status bar), and the twelve digit cells are not there; a run
started from the keyboard leaves the focus on the pause button, and while a
long run goes the program sends at most 20 events a second.

The case runs itself again in a D-Bus session of its own (dbus-run-session)
with a runtime folder of its own, so the accessibility bus and its registry
are private to it: without a runtime folder the bus launcher puts its socket
at one fixed path under ~/.cache, which cases running at once would share."""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

import e2e  # noqa: E402
from generation_case import END_BOX, START_BOX, START_BUTTON, type_into  # noqa: E402
from program_facts import MAIL_DOMAIN, WINDOW_TITLE  # noqa: E402

FIRST_NUMBER = 12345
LAST_NUMBER = 12400
ROWS = LAST_NUMBER - FIRST_NUMBER + 1
LIST_NAME = "结果列表"
HEADERS = ["序号", "QQ邮箱地址"]


class Events:
    """AT-SPI events of some kinds, collected while the GLib loop is pumped:
    (type, source name, detail1, source, any_data) each."""

    def __init__(self, *kinds):
        self.seen = []
        self._kinds = kinds
        pyatspi.Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        try:
            name = event.source.name
        except GLib.Error:
            name = None
        self.seen.append((event.type, name, event.detail1, event.source, event.any_data))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def mark(self):
        """Where the events from now on begin, for since() and wait_for()."""
        self.pump(0)
        return len(self.seen)

    def since(self, mark):
        return self.seen[mark:]

    def wait_for(self, mark, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.05)
            found = [e for e in self.since(mark) if condition(e)]
            if found:
                return found
        raise e2e.E2EFailure(f"no event: {what}; seen {[e[:3] for e in self.since(mark)]}")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self._kinds)


def find_list(timeout=20):
    """The accessible of the result list in the program's tree."""
    def search():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            found = pyatspi.findDescendant(
                app, lambda node: node is not None and node.name == LIST_NAME)
            if found is not None:
                return found
        return None

    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = search()
        if found is not None:
            return found
        time.sleep(0.2)
    apps = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    raise e2e.E2EFailure(f"no accessible named {LIST_NAME!r} on the accessibility bus; "
                         f"applications there: {apps}")


def table_of(listed):
    """The table interface of the list; fails when the list offers none."""
    e2e.check(listed.getRole() == pyatspi.ROLE_TABLE,
              f"the list is a {listed.getRoleName()!r}, not a table")
    try:
        return listed.queryTable()
    except NotImplementedError as error:
        raise e2e.E2EFailure("the list has no table interface") from error


def cell_name(table, row, column):
    cell = table.getAccessibleAt(row, column)
    e2e.check(cell is not None, f"no cell at row {row}, column {column}")
    return cell.name


def is_focused(table, row, column):
    return table.getAccessibleAt(row, column).getState().contains(pyatspi.STATE_FOCUSED)


def read_the_list(listed):
    table = table_of(listed)
    e2e.check(table.nColumns == 2, f"{table.nColumns} columns")
    e2e.check(table.nRows == ROWS, f"{table.nRows} rows after the run, expected {ROWS}")
    for column, title in enumerate(HEADERS):
        e2e.check(table.getColumnDescription(column) == title,
                  f"column {column} is described as {table.getColumnDescription(column)!r}")
        header = table.getColumnHeader(column)
        e2e.check(header is not None and header.name == title,
                  f"column {column} has the header {header and header.name!r}")
    expected = {
        (0, 0): "1", (0, 1): f"{FIRST_NUMBER}@{MAIL_DOMAIN}",
        (ROWS - 1, 0): str(ROWS), (ROWS - 1, 1): f"{LAST_NUMBER}@{MAIL_DOMAIN}",
    }
    for (row, column), text in expected.items():
        read = cell_name(table, row, column)
        e2e.check(read == text, f"cell ({row}, {column}) reads {read!r}, expected {text!r}")
    return table


def run_and_count_announcements(session, events, listed):
    """Runs the short range; returns the events that announced new children
    of the list."""
    mark = events.mark()
    type_into(session, START_BOX, str(FIRST_NUMBER))
    type_into(session, END_BOX, str(LAST_NUMBER))
    session.click_control(START_BUTTON)
    table = table_of(listed)
    session.wait_until(lambda: table.nRows == ROWS, timeout=20)
    # New rows are told at most once a second; the last of them within it.
    events.pump(1.5)
    return [e for e in events.since(mark) if e[0].startswith("object:children-changed:add")
            and e[3] == listed]


def click_cell(session, table, row, column):
    extents = table.getAccessibleAt(row, column).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    e2e.check(extents.width > 0 and extents.height > 0, f"cell ({row}, {column}) has no area")
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    e2e.run_x(session.display, "xdotool", "mousemove", "--sync", str(x), str(y))
    e2e.run_x(session.display, "xdotool", "click", "1")


def focus_follows_the_keys(session, events, table):
    mark = events.mark()
    click_cell(session, table, 0, 1)
    events.wait_for(mark, lambda e: e[0] == "object:state-changed:focused" and e[2] == 1
                    and e[1] in ("1", f"{FIRST_NUMBER}@{MAIL_DOMAIN}"),
                    "focus on the first row after a click on it")
    e2e.check(table.isRowSelected(0), "the clicked row is not selected")
    mark = events.mark()
    session.key("Down")
    second = ("2", f"{FIRST_NUMBER + 1}@{MAIL_DOMAIN}")
    events.wait_for(mark, lambda e: e[0] == "object:state-changed:focused" and e[2] == 1
                    and e[1] in second, "focus moving to the second row with Down")
    events.wait_for(mark, lambda e: e[0] == "object:state-changed:selected" and e[2] == 1
                    and e[1] in second, "the second row announced as selected")
    e2e.check(table.isRowSelected(1) and not table.isRowSelected(0),
              f"selected rows after Down: {list(table.getSelectedRows())}")
    e2e.check(table.nSelectedRows == 1, f"{table.nSelectedRows} rows selected")
    focused = [(row, column) for row in (0, 1) for column in (0, 1)
               if is_focused(table, row, column)]
    e2e.check(len(focused) == 1 and focused[0][0] == 1,
              f"focused cells after Down: {focused}")

    # Away and back with the keyboard: the reader lands on the current row,
    # after the list itself.
    session.key("Tab")
    mark = events.mark()
    session.key("shift+Tab")
    events.wait_for(mark, lambda e: e[0] == "object:state-changed:focused" and e[2] == 1
                    and e[1] in second, "focus back on the second row after Shift+Tab")
    events.pump(0.3)
    gained = [e for e in events.since(mark)
              if e[0] == "object:state-changed:focused" and e[2] == 1]
    e2e.check(gained[-1][1] in second,
              f"focus last went to {gained[-1][1]!r}, not to the current row")


def program_frame():
    """The frame of the main window: the application's top-level child."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == WINDOW_TITLE:
                return child
    raise e2e.E2EFailure(f"no top-level accessible named {WINDOW_TITLE!r}")


def nodes_of(frame):
    """Every accessible below the frame, but the cells of tables."""
    found = []
    pending = [frame]
    while pending:
        node = pending.pop()
        found.append(node)
        if node.getRole() == pyatspi.ROLE_TABLE:
            continue
        pending.extend(child for child in node if child is not None)
    return found


def named(frame, name):
    return [node for node in nodes_of(frame) if node.name == name]


def labels_of(node):
    return [relation.getTarget(0).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def the_window_reads_what_it_shows(frame, rows):
    e2e.check(frame.getRole() == pyatspi.ROLE_FRAME,
              f"the main window is a {frame.getRoleName()!r}, not a frame")
    shown = {
        "已输入5位": pyatspi.ROLE_LABEL,  # the start number's digit counter
        f"{rows:012d}": pyatspi.ROLE_LABEL,
        "100%": pyatspi.ROLE_LABEL,
        f"当前号码 {LAST_NUMBER:012d}": pyatspi.ROLE_LABEL,
        f"生成完毕，共生成 {rows} 个邮箱地址": pyatspi.ROLE_STATUS_BAR,
    }
    for name, role in shown.items():
        found = named(frame, name)
        e2e.check(len(found) >= 1 and found[0].getRole() == role,
                  f"no {pyatspi.Accessible.getRoleName(found[0]) if found else 'node'} "
                  f"reading {name!r}")
    total = named(frame, f"{rows:012d}")
    e2e.check(total and labels_of(total[0]) == ["合计"],
              f"the total is labelled by {total and labels_of(total[0])}")
    times = [node for node in nodes_of(frame) if node.getRole() == pyatspi.ROLE_LABEL
             and labels_of(node) == ["耗时"]]
    e2e.check(len(times) == 1 and times[0].name.count(":") == 2,
              f"the elapsed time reads {[node.name for node in times]}")
    cells = [node for node in nodes_of(frame) if node.name.startswith("第")
             and node.name.endswith("位数字")]
    e2e.check(not cells, f"{len(cells)} digit cells are visible to a reader")


def a_long_run_keeps_a_human_pace(session, frame):
    """Started with the keyboard: the focus lands on the pause button, and
    the program sends at most 20 events a second while the run goes."""
    events = Events("object:", "window:")
    type_into(session, START_BOX, "10000")
    type_into(session, END_BOX, "2000000000")
    session.key("Tab")  # from the end number's box to the start button
    session.key("space")
    session.wait_until(lambda: any(node.getState().contains(pyatspi.STATE_FOCUSED)
                                   for node in named(frame, "暂停生成")), timeout=5)
    mark = events.mark()
    events.pump(2.0)
    during = events.since(mark)
    e2e.check(len(during) <= 2 * 20,
              f"{len(during)} events in 2 s of a run: "
              f"{sorted({(e[0], e[1]) for e in during})[:20]}")
    # Stopped, unless it ended by itself meanwhile (a fast machine makes the
    # two billion rows in about 4 s): Shift+Tab then goes to the end box,
    # where the space does no harm.
    session.key("shift+Tab")
    session.key("space")
    session.wait_until(lambda: any(node.getRole() == pyatspi.ROLE_STATUS_BAR
                                   and node.name.startswith(("已停止", "生成完毕"))
                                   for node in nodes_of(frame)), timeout=20)
    events.close()


def case(session):
    session.wait_window()
    time.sleep(1.5)  # the loading splash closes after about a second
    listed = find_list()
    # Registered well before the events it waits for: the program learns of
    # a new listener through the registry, a moment later.
    events = Events("object:children-changed", "object:state-changed:focused",
                    "object:state-changed:selected")
    announced = run_and_count_announcements(session, events, listed)
    table = read_the_list(listed)
    e2e.check(1 <= len(announced) < ROWS // 4,
              f"{len(announced)} announcements of new rows for a run of {ROWS} rows")
    newest = announced[-1][4]
    newest_row = table.getRowAtIndex(newest.getIndexInParent())
    e2e.check(newest_row == ROWS - 1 and newest.name == str(ROWS),
              f"the last announcement is of row {newest_row} ({newest.name!r}), "
              f"not of the last row")
    frame = program_frame()
    the_window_reads_what_it_shows(frame, ROWS)
    focus_follows_the_keys(session, events, table)
    events.close()
    a_long_run_keeps_a_human_pace(session, frame)
    session.close_cleanly()


PRIVATE_SESSION = "VELQUIN_E2E_PRIVATE_ACCESSIBILITY_BUS"


def run_in_private_session():
    """Runs this script again inside dbus-run-session with a fresh runtime
    folder; returns its exit status."""
    with tempfile.TemporaryDirectory(prefix="velquin-a11y-") as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env[PRIVATE_SESSION] = "1"
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                              env=env, check=False).returncode


if __name__ == "__main__":
    if os.environ.get(PRIVATE_SESSION) != "1":
        sys.exit(run_in_private_session())
    e2e.run_case(case, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
