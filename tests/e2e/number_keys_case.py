"""Typing into the number boxes on a real keyboard: digits of other scripts
(full-width, Arabic-Indic, Devanagari) carry the key codes of the ASCII
digits and are swallowed, so a start number typed with them mixed in is the
ASCII digits alone, and the run over the range goes through to its end."""

import time

import e2e
from generation_case import END_BOX, START_BOX, START_BUTTON, digit_row, type_into


def case(session):
    session.wait_window()
    time.sleep(1.5)  # the loading splash closes after about a second
    type_into(session, START_BOX, "1０0٣0५0９0")
    type_into(session, END_BOX, "10009")
    session.click_control(START_BUTTON)
    # Had one of the other digits got in, the start click would refuse the
    # number and the row would stay at zero.
    session.wait_until(lambda: digit_row(session, session.screenshot()) == "000000010009",
                       timeout=20)
    session.close_cleanly()


if __name__ == "__main__":
    e2e.run_case(case)
