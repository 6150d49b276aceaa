"""Fills the list of the real program from empty: 10000 to 2147493646, the
2,147,483,647 rows the list holds, typed and started as a user would under
Xvfb. Prints the time to the full digit row, rows per second, and the
program's resident memory at 10^6, 10^8 and 2,147,483,647 rows and at its
peak. Goal: under 10 s, resident memory under 150 MB throughout."""

import os
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import e2e  # noqa: E402
from generation_case import (END_BOX, START_BOX, START_BUTTON, digit_row,  # noqa: E402
                             type_into)

FIRST, LAST = 10000, 2147493646
ROWS = LAST - FIRST + 1


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def main(session):
    session.wait_window()
    time.sleep(1.5)
    type_into(session, START_BOX, str(FIRST))
    type_into(session, END_BOX, str(LAST))
    samples = []  # (seconds since start, resident MB)
    done = threading.Event()

    def sample():
        while not done.is_set():
            samples.append((time.monotonic(), resident_mb(session.app.pid)))
            time.sleep(0.01)

    before = resident_mb(session.app.pid)
    sampler = threading.Thread(target=sample)
    sampler.start()
    start = time.monotonic()
    session.click_control_at(*START_BUTTON)
    session.wait_until(lambda: digit_row(session, session.screenshot()) == f"{LAST:012d}",
                       timeout=120, interval=0.05)
    seconds = time.monotonic() - start
    done.set()
    sampler.join()
    # Rows grow about evenly with time during a run, which places the marks.
    def at_rows(rows):
        moment = start + seconds * rows / ROWS
        return min(samples, key=lambda s: abs(s[0] - moment))[1]

    print(f"resident before the run:  {before:.1f} MB")
    print(f"rows: {ROWS} in {seconds:.2f} s (to the full digit row, screenshot polling) "
          f"= {ROWS / seconds:,.0f} rows/s")
    for rows in (10**6, 10**8, ROWS):
        print(f"resident at about {rows} rows: {at_rows(rows):.1f} MB")
    peak = max(mb for _, mb in samples)
    print(f"peak resident during the run: {peak:.1f} MB")
    met = seconds < 10 and peak < 150
    print("goal (< 10 s, < 150 MB):", "met" if met else "NOT met")
    session.key("Escape")
    session.wait_exit()


if __name__ == "__main__":
    e2e.run_case(main)
