"""The main window as the program shows it on a real X server: its place and
size, the pixels that the layout fixes, and Esc ending the program cleanly.

Xvfb runs no window manager, so the window has no frame: its client area
stands where a framed window's outer frame would, at the centre position
((screen width - outer width) / 2, (screen height - outer height) / 2), and has
the client size that CMake sets.
"""

import e2e

BLACK = (0, 0, 0)


def is_white(rgb):
    # Anti-aliased strokes of the small dialog font peak a little below pure white.
    return all(v >= 200 for v in rgb)


def check_place_and_size(session):
    x, y, width, height = session.geometry()
    expected = ((e2e.SCREEN_WIDTH - e2e.OUTER_WIDTH) // 2,
                (e2e.SCREEN_HEIGHT - e2e.OUTER_HEIGHT) // 2)
    e2e.check((width, height) == (e2e.CLIENT_WIDTH, e2e.CLIENT_HEIGHT),
              f"client size {width}x{height}")
    e2e.check((x, y) == expected, f"window at {x},{y}, expected {expected}")


def layout_pixels_hold(session):
    """Raises E2EFailure naming the first pixel rule that does not hold yet
    (the loading splash covers the middle of the window for about a second)."""
    shot = session.screenshot()
    pixel = lambda x, y: session.client_pixel(shot, x, y)
    face = pixel(4, 4)
    # The twelve digit cells: black 15 x 20, one face-coloured pixel apart.
    for cell in range(12):
        left, top = 258 + 16 * cell, 182
        for dx in range(15):
            for dy in range(20):
                e2e.check(pixel(left + dx, top + dy) == BLACK,
                          f"cell {cell} not black at {dx},{dy}")
        if cell < 11:
            e2e.check(pixel(left + 15, top + 10) != BLACK, f"no gap after cell {cell}")
    # The banner: a picture, not the bare face colour.
    covered = sum(1 for x in range(17, 461, 4) for y in range(15, 75, 4)
                  if pixel(x, y) != face)
    e2e.check(covered > 0.9 * (444 // 4) * (60 // 4), "banner mostly face colour")
    # The white "0%" over the bar, and the bar around it not white.
    white = sum(1 for x in range(346, 376) for y in range(212, 232) if is_white(pixel(x, y)))
    e2e.check(white >= 10, f"only {white} white pixels in the percentage label")
    e2e.check(not is_white(pixel(270, 222)), "progress bar is white where its text is white")
    return True


def case(session):
    session.wait_window()
    check_place_and_size(session)
    session.wait_until(lambda: layout_pixels_hold(session), timeout=20)
    session.close_cleanly()


if __name__ == "__main__":
    e2e.run_case(case)
