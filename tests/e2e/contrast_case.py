"""Every text of the main window readable under every look a Debian user can
pick: Qt's GTK 3 platform theme with Adwaita, Adwaita:dark and GTK's
HighContrastInverse, and the adwaita-qt6 styles Adwaita-Dark,
Adwaita-HighContrast and Adwaita-HighContrastInverse (QT_STYLE_OVERRIDE). In
a screenshot of the real program, the text pixels of each label, caption,
button and header reach a contrast of at least 4.5:1 against the background
around them, as WCAG asks of body text. The grey digit counters are among
them, and so is the white percentage over the full bar after a run."""

import os
import sys

import e2e
from generation_case import END_BOX, START_BOX, START_BUTTON, type_into

MINIMUM_CONTRAST = 4.5

# Boxes in client coordinates that hold one text each: (what, left, top,
# width, height). Labels as the layout places them; captions and button text
# inside their control, clear of its frame.
TEXT_BOXES = [
    ("起始号码", 18, 90, 56, 20),
    ("start digit counter", 168, 90, 60, 20),
    ("结束号码", 18, 117, 56, 20),
    ("end digit counter", 168, 117, 60, 20),
    ("合计", 256, 105, 27, 24),
    ("total", 288, 105, 70, 24),
    ("耗时", 360, 105, 26, 24),
    ("elapsed time", 390, 105, 60, 24),
    ("0%", 346, 214, 30, 16),
    ("监控器", 244, 85, 60, 12),
    ("仪表盘", 244, 149, 60, 12),
    ("控制台", 244, 262, 60, 12),
    ("开始生成", 266, 294, 71, 18),
    ("序号", 21, 152, 45, 16),
]
# The percentage over the bar once it is full.
FULL_BAR_BOX = ("100% over the full bar", 346, 214, 30, 16)

# The looks: what the environment sets, and whether a run fills the bar.
LOOKS = [
    ("GTK Adwaita", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"}, True),
    ("GTK Adwaita:dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}, False),
    ("GTK HighContrastInverse",
     {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "HighContrastInverse"}, False),
    ("Adwaita-Dark", {"QT_STYLE_OVERRIDE": "Adwaita-Dark"}, False),
    ("Adwaita-HighContrast", {"QT_STYLE_OVERRIDE": "Adwaita-HighContrast"}, False),
    ("Adwaita-HighContrastInverse", {"QT_STYLE_OVERRIDE": "Adwaita-HighContrastInverse"}, False),
]


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(session, shot, box):
    """The background is the commonest colour of the box; the text is its
    pixel that stands out most from it."""
    _, left, top, width, height = box
    pixels = [session.client_pixel(shot, x, y)
              for x in range(left, left + width) for y in range(top, top + height)]
    background = max(set(pixels), key=pixels.count)
    return max(contrast(p, background) for p in pixels), background


def splash_gone(session):
    out = e2e.run_x(session.display, "xdotool", "search", "--onlyvisible", "--classname",
                    "velquin", check_result=False)
    sizes = [e2e.window_geometry(session.display, w)[2:] for w in out.decode().split()]
    return (e2e.SPLASH_WIDTH, e2e.SPLASH_HEIGHT) not in sizes


def measure(session, shot, boxes):
    failures = []
    for box in boxes:
        ratio, background = text_contrast(session, shot, box)
        if ratio < MINIMUM_CONTRAST:
            failures.append(f"{box[0]} {ratio:.2f}:1 over {background}")
    return failures


def check_look(executable, environment, fill_the_bar):
    with e2e.Session(executable, environment) as session:
        session.wait_window()
        # The splash shows once the window is up, over the texts; they are
        # measured once it has come and gone.
        session.wait_until(lambda: not splash_gone(session))
        session.wait_until(lambda: splash_gone(session))
        failures = measure(session, session.settled_screenshot(), TEXT_BOXES)
        if fill_the_bar:
            type_into(session, START_BOX, "12345")
            type_into(session, END_BOX, "12350")
            session.click_control(START_BUTTON)
            failures += measure(session, session.settled_screenshot(), [FULL_BAR_BOX])
        session.key("Escape")
        e2e.check(session.wait_exit() == 0, "the program did not end cleanly")
        return failures


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: contrast_case.py <path of the velquin executable>")
    failures = []
    for look, environment, fill_the_bar in LOOKS:
        failures += [f"{look}: {failure}"
                     for failure in check_look(sys.argv[1], environment, fill_the_bar)]
    e2e.report(failures)


if __name__ == "__main__":
    main()
