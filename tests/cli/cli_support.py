"""What the command-line suites share: the lines velquin-cli must write, a
range that no test sees finished, and how wide a text shows on a terminal."""

import unicodedata

# A range far larger than any write finishes in the moments a test waits.
ENDLESS = ["100000000", "999999999999"]


def reference(start, end, domain, numbers=False, lf=False):
    """The lines for the accounts start ... end, made here one by one."""
    suffix = ("" if numbers else "@" + domain) + ("\n" if lf else "\r\n")
    return "".join(f"{n}{suffix}" for n in range(start, end + 1)).encode("ascii")


def display_width(text):
    """Columns on a terminal or a Chinese console: CJK characters take two."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)
