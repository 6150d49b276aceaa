"""A generation run driven through the real program on a real X server:
typing a range, starting, the list and the dashboard filling, the message of
an empty start box, and pause, continue and stop on a long range with the
pause button's caption following."""

import time

import e2e

# The controls the cases use, by their object names.
START_BOX = "编辑框1"
END_BOX = "编辑框2"
START_BUTTON = "按钮_开始生成"
STOP_BUTTON = "按钮_停止生成"
PAUSE_BUTTON = "按钮_暂停生成"
CLEAR_BUTTON = "按钮_清空列表"
PROGRESS_BAR = "进度条1"

# Centre pixels of the seven segments of a 15 x 20 digit picture, a ... g.
SEGMENT_PIXELS = [(7, 1), (12, 5), (12, 13), (7, 17), (1, 13), (1, 5), (7, 9)]
DIGIT_SEGMENTS = {
    "abcdef": 0, "bc": 1, "abdeg": 2, "abcdg": 3, "bcfg": 4,
    "acdfg": 5, "acdefg": 6, "abc": 7, "abcdefg": 8, "abcdfg": 9,
}


def is_white(rgb):
    return all(v >= 200 for v in rgb)


def is_ink(rgb):
    return sum(rgb) / 3 < 180


def digit_row(session, shot):
    """The twelve digit cells read back as text; '?' for a cell showing no digit."""
    text = ""
    for cell in range(12):
        left, top, _, _ = e2e.control_place(f"图片框{cell}")
        lit = "".join(name for name, (x, y) in zip("abcdefg", SEGMENT_PIXELS)
                      if is_white(session.client_pixel(shot, left + x, top + y)))
        digit = DIGIT_SEGMENTS.get(lit)
        text += "?" if digit is None else str(digit)
    return text


def list_text_lines(session, shot):
    """Bands of text in the address column of the list, header included."""
    left, top, width, height = e2e.control_place("超级列表框1")
    bands, inked_before = 0, False
    for y in range(top + 2, top + height - 2):
        # Text is near black; the header's edge and the grid lines are lighter.
        inked = any(sum(session.client_pixel(shot, x, y)) / 3 < 100
                    for x in range(left + 60, left + width - 6))
        if inked and not inked_before:
            bands += 1
        inked_before = inked
    return bands


def caption_mask(session, shot, button):
    """Which pixels of a button's caption area are ink: tells two captions apart."""
    cx, cy = e2e.control_centre(button)
    return tuple(is_ink(session.client_pixel(shot, x, y))
                 for x in range(cx - 30, cx + 30) for y in range(cy - 7, cy + 7))


def same_caption(first, second):
    """Two caption masks show the same text: hover and focus shading move the
    anti-aliased edge of a glyph by a pixel here and there, another caption
    changes far more."""
    differing = sum(1 for a, b in zip(first, second) if a != b)
    return differing <= len(first) // 100


def type_into(session, box, text):
    session.click_control(box)
    session.key("ctrl+a", "BackSpace")
    session.type_text(text)


def message_box_shows(session):
    return e2e.wait_window(session.display, "消息", timeout=10)


def close_message_box(session, box):
    e2e.run_x(session.display, "xdotool", "windowfocus", "--sync", box)
    e2e.run_x(session.display, "xdotool", "key", "Return")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        out = e2e.run_x(session.display, "xdotool", "search", "--onlyvisible", "--name",
                        "^消息$", check_result=False)
        if not out.split():
            return
        time.sleep(0.1)
    raise e2e.E2EFailure("the message box did not close")


def empty_start_box_draws_the_number_rule_message(session):
    type_into(session, END_BOX, "12347")
    session.click_control(START_BUTTON)
    box = message_box_shows(session)
    close_message_box(session, box)


def short_run_fills_list_and_dashboard(session, idle_pause_mask):
    type_into(session, START_BOX, "12345")
    type_into(session, END_BOX, "12347")
    # Near the bar's two ends, on its middle line: the ends fill last and first.
    left, top, width, height = e2e.control_place(PROGRESS_BAR)
    far_end, near_end, middle = left + width - 5, left + 3, top + height // 2
    bar_empty = session.screenshot_pixel(far_end, middle)
    session.click_control(START_BUTTON)
    session.wait_until(lambda: digit_row(session, session.screenshot()) == "000000012347",
                       timeout=20)
    shot = session.screenshot()
    bar_end = session.client_pixel(shot, far_end, middle)
    e2e.check(bar_end != bar_empty, "the bar is not full after the run")
    e2e.check(bar_end == session.client_pixel(shot, near_end, middle), "bar filled unevenly")
    lines = session.wait_until(lambda: list_text_lines(session, session.screenshot()) == 4,
                               timeout=10)
    e2e.check(lines, "expected the header and three rows in the list")
    e2e.check(same_caption(caption_mask(session, shot, PAUSE_BUTTON), idle_pause_mask),
              "pause caption changed after a finished run")


def long_run_pauses_continues_and_stops(session, idle_pause_mask):
    session.click_control(CLEAR_BUTTON)
    type_into(session, START_BOX, "10000")
    type_into(session, END_BOX, "2147493646")
    session.click_control(START_BUTTON)
    time.sleep(0.2)
    running = caption_mask(session, session.screenshot(), PAUSE_BUTTON)
    session.click_control(PAUSE_BUTTON)
    time.sleep(0.3)
    first = session.screenshot()
    time.sleep(0.6)
    second = session.screenshot()
    held = digit_row(session, first)
    e2e.check(held != "000000012347" and "?" not in held, f"digit row reads {held}")
    e2e.check(held == digit_row(session, second), "the digit row moves while paused")
    e2e.check(not same_caption(caption_mask(session, second, PAUSE_BUTTON), running),
              "pause caption did not change to continue")

    session.click_control(PAUSE_BUTTON)
    session.wait_until(lambda: digit_row(session, session.screenshot()) != held, timeout=10)
    e2e.check(same_caption(caption_mask(session, session.screenshot(), PAUSE_BUTTON), running),
              "caption did not go back after continue")

    session.click_control(STOP_BUTTON)
    time.sleep(0.5)
    stopped = digit_row(session, session.screenshot())
    time.sleep(0.5)
    shot = session.screenshot()
    e2e.check(digit_row(session, shot) == stopped, "rows still made after stop")
    e2e.check(stopped != "002147493646", "the run ended by itself before the stop")
    e2e.check(same_caption(caption_mask(session, shot, PAUSE_BUTTON), idle_pause_mask),
              "pause caption not restored after stop")


def case(session):
    session.wait_window()
    time.sleep(1.5)  # the loading splash closes after about a second
    idle_pause_mask = caption_mask(session, session.screenshot(), PAUSE_BUTTON)
    empty_start_box_draws_the_number_rule_message(session)
    short_run_fills_list_and_dashboard(session, idle_pause_mask)
    long_run_pauses_continues_and_stops(session, idle_pause_mask)
    session.close_cleanly()


if __name__ == "__main__":
    e2e.run_case(case)
