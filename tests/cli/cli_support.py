"""What the command-line suites share: the lines velquin-cli must write, the
arguments of each kind and line end, a range that no test sees finished, and
how wide a text shows on a terminal."""

import unicodedata

# A range far larger than any write finishes in the moments a test waits.
ENDLESS = ["100000000", "999999999999"]


def reference(start, end, domain, numbers=False, lf=False):
    """The lines for the accounts start ... end, made here one by one."""
    suffix = ("" if numbers else "@" + domain) + ("\n" if lf else "\r\n")
    return "".join(f"{n}{suffix}" for n in range(start, end + 1)).encode("ascii")


def output_cases(ranges):
    """(arguments, (start, end, numbers, lf)) for each range of `ranges` as
    both kinds, with both line ends: what the output suites run, and what
    reference() takes for the lines it must write."""
    for start, end in ranges:
        for numbers in (False, True):
            for lf in (False, True):
                args = [str(start), str(end)]
                args += ["--numbers"] if numbers else []
                args += ["--lf"] if lf else []
                yield args, (start, end, numbers, lf)


def display_width(text):
    """Columns on a terminal or a Chinese console: CJK characters take two."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)
