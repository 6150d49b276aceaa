"""The progress bar as the screen shows it during a long run: while running,
paused at several points, after a stop and at the end of a run, the filled
share of the bar's inner row matches the share of the range made, which is
read from the digit row of the same screenshot (the row shows the last
account number made)."""

import time

import e2e
from generation_case import (CLEAR_BUTTON, END_BOX, PAUSE_BUTTON, START_BOX, START_BUTTON,
                             STOP_BUTTON, digit_row, type_into)

# The whole capacity of the list: about four seconds of rows on a quiet machine.
RANGE_START = 10000
RANGE_END = 2147493646
# Inner pixels of the bar `进度条1` (client coordinates; its one-pixel border
# lies around them), on a row above the percentage text.
BAR_INNER_LEFT = 260
BAR_INNER_RIGHT = 448
BAR_ROW = 214
# Points of the range by which the bar may differ from the digits: a pixel of
# the bar is half a point, and rounding and one refresh add a little.
TOLERANCE = 0.025
# Each pause aims this much further into the range than the one before.
PAUSE_STEP = 0.15


def bar_fill(session, shot, empty):
    """The filled share of the bar's inner row, 0 ... 1. Fails unless the fill
    is one piece from the left edge."""
    row = [session.client_pixel(shot, x, BAR_ROW)
           for x in range(BAR_INNER_LEFT, BAR_INNER_RIGHT + 1)]
    filled = [pixel != empty for pixel in row]
    count = sum(filled)
    e2e.check(all(filled[:count]) and not any(filled[count:]),
              f"the bar's fill is not one piece from the left: "
              f"{''.join('#' if f else '.' for f in filled)}")
    return count / len(row)


def made_share(digits, start, end):
    e2e.check(digits.isdigit(), f"the digit row reads {digits}")
    return (int(digits) - start + 1) / (end - start + 1)


def check_bar_matches_digits(session, shot, empty, start, end, moment):
    """Returns the share made that the digit row shows."""
    digits = digit_row(session, shot)
    made = made_share(digits, start, end)
    shown = bar_fill(session, shot, empty)
    e2e.check(abs(shown - made) <= TOLERANCE,
              f"{moment}: the digit row shows {made:.1%} of the range made "
              f"({digits}), the bar {shown:.1%}")
    return made


def start_long_run(session):
    session.click_control(CLEAR_BUTTON)
    type_into(session, START_BOX, str(RANGE_START))
    type_into(session, END_BOX, str(RANGE_END))
    session.click_control(START_BUTTON)


def pause_and_check(session, empty):
    """Pauses the run and checks the bar twice while paused; returns the share
    made, 1 when the run ended before the pause."""
    session.click_control(PAUSE_BUTTON)
    time.sleep(0.3)
    made = check_bar_matches_digits(session, session.screenshot(), empty, RANGE_START,
                                    RANGE_END, "paused")
    time.sleep(0.3)
    check_bar_matches_digits(session, session.screenshot(), empty, RANGE_START, RANGE_END,
                             "still paused" if made < 1 else "done")
    return made


def paused_checks(session, empty, wanted=4):
    """Pauses long runs at about every PAUSE_STEP of the range, continuing
    after each check, until `wanted` pauses have been checked. A run that
    ends between two pauses (rows come faster when the machine gets quieter)
    is followed by a new one. Returns the shares checked while paused."""
    checked = []
    made = 0.0
    delay = 0.3
    start_long_run(session)
    while len(checked) < wanted:
        began = time.monotonic()
        time.sleep(delay)
        check_bar_matches_digits(session, session.screenshot(), empty, RANGE_START, RANGE_END,
                                 "running")
        running = time.monotonic() - began
        previous = made
        made = pause_and_check(session, empty)
        if made < 1:
            checked.append(made)
            # Aim the next pause one step further at the latest rate.
            rate = max(made - previous, 0.001) / running
            delay = min(max(PAUSE_STEP / rate - (running - delay), 0.05), 5.0)
            session.click_control(PAUSE_BUTTON)
        else:
            made = 0.0
            delay = 0.3
            start_long_run(session)
    return checked


def stopped_check(session, empty):
    time.sleep(0.1)
    session.click_control(STOP_BUTTON)
    time.sleep(0.5)
    check_bar_matches_digits(session, session.screenshot(), empty, RANGE_START, RANGE_END,
                             "stopped")


def finished_run_fills_the_bar(session, empty):
    session.click_control(CLEAR_BUTTON)
    end = RANGE_START + 99_999_999
    type_into(session, END_BOX, str(end))
    session.click_control(START_BUTTON)
    session.wait_until(lambda: digit_row(session, session.screenshot()) == f"{end:012d}",
                       timeout=30)
    time.sleep(0.3)
    shot = session.screenshot()
    e2e.check(bar_fill(session, shot, empty) == 1, "the bar is not full after the run")
    check_bar_matches_digits(session, shot, empty, RANGE_START, end, "done")


def case(session):
    session.wait_window()
    time.sleep(1.5)  # the loading splash closes after about a second
    empty = session.client_pixel(session.screenshot(), BAR_INNER_LEFT, BAR_ROW)
    paused_checks(session, empty)
    stopped_check(session, empty)
    finished_run_fills_the_bar(session, empty)
    session.close_cleanly()


if __name__ == "__main__":
    e2e.run_case(case)
