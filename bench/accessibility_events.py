"""How many AT-SPI events the program sends a second while a long run goes,
as a screen reader receives them: the real program under Xvfb with Qt's
accessibility bridge on, in a D-Bus session of its own, and a pyatspi
listener for every object and window event. Prints the rate over a few
seconds of a run and the commonest kinds; a screen reader keeps up with a
few tens a second at most."""

import collections
import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "e2e"))

import e2e  # noqa: E402
from generation_case import END_BOX, START_BOX, type_into  # noqa: E402
from list_reader_case import PRIVATE_SESSION, Events, run_in_private_session  # noqa: E402

SECONDS = 3.0


def measure(session):
    session.wait_window()
    time.sleep(1.5)  # the loading splash comes and goes
    events = Events("object:", "window:")
    events.pump(1.0)  # the program learns of the listener through the registry
    type_into(session, START_BOX, "10000")
    type_into(session, END_BOX, "2000000000")
    session.key("Tab", "space")  # from the end box to the start button, which starts
    events.pump(0.5)
    mark = events.mark()
    started = time.monotonic()
    events.pump(SECONDS)
    elapsed = time.monotonic() - started
    during = events.since(mark)
    events.close()
    kinds = collections.Counter(event[0] for event in during)
    print(f"AT-SPI events during a run: {len(during) / elapsed:.1f}/s "
          f"({len(during)} in {elapsed:.1f} s)")
    for kind, count in kinds.most_common(6):
        print(f"  {kind}: {count}")
    session.key("Escape")


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: accessibility_events.py <path of the velquin executable>")
    if os.environ.get(PRIVATE_SESSION) != "1":
        sys.exit(run_in_private_session())
    e2e.run_case(measure, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})


if __name__ == "__main__":
    main()
