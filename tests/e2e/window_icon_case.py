"""The main window's icon as a desktop reads it: _NET_WM_ICON of the real
window, read with xprop, holds every size of the icon theme (16 to 256
pixels), so that a task bar or a window switcher scales nothing."""

import re

import e2e

ICON_SIZES = [(16, 16), (32, 32), (48, 48), (64, 64), (128, 128), (256, 256)]


def icon_sizes(session):
    out = e2e.run_x(session.display, "xprop", "-len", "4000000", "-id", session.window,
                     "_NET_WM_ICON").decode()
    return sorted((int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out))


def every_size_present(session):
    sizes = icon_sizes(session)
    e2e.check(sizes == ICON_SIZES, f"_NET_WM_ICON holds {sizes}, not {ICON_SIZES}")
    return True


def case(session):
    session.wait_window()
    # The window shows with its own size; the others follow once it is up.
    session.wait_until(lambda: every_size_present(session), timeout=10)
    session.close_cleanly()


if __name__ == "__main__":
    e2e.run_case(case)
