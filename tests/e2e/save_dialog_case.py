"""The save dialog as a user meets it, with a private home that holds a
Documents folder: its title is Chinese; a name in a folder that does not
exist is refused inside the dialog, which stays open; the first save goes to
Documents although the program's folder is the working directory; a later
dialog opens in the folder of the previous save. The program keeps nothing
between runs: after the saves, the home folder holds the saved files and
nothing else, no settings file of Qt's or of anyone's."""

import os
import shutil
import tempfile
import time

import e2e
from save_case import (SAVE_NUMBERS_BUTTON, generate, send_keys_to, visible_windows,
                       wait_gone, wait_new_window)

def has_chinese(text):
    return any("\u4e00" <= ch <= "\u9fff" for ch in text)


def window_name(session, window):
    return e2e.run_x(session.display, "xdotool", "getwindowname", window).decode().strip()


def open_dialog(session, button):
    known = visible_windows(session)
    session.click_control(button)
    dialog = wait_new_window(session, known)
    time.sleep(0.5)  # the dialog's name box takes the focus once it is shown
    return dialog, known


def type_name(session, dialog, name):
    e2e.run_x(session.display, "xdotool", "windowfocus", "--sync", dialog)
    send_keys_to(session, dialog, "ctrl+a")
    session.type_text(name)
    send_keys_to(session, dialog, "Return")


def confirm_success(session, dialog):
    wait_gone(session, dialog)
    message = e2e.wait_window(session.display, "消息", timeout=20)
    send_keys_to(session, message, "Return")
    wait_gone(session, message)


def expect_numbers(path, first, last):
    with open(path, "rb") as f:
        content = f.read()
    expected = b"".join(f"{n}\r\n".encode() for n in range(first, last + 1))
    e2e.check(content == expected, f"{path}: {content[:40]!r}")


def case(session, home):
    documents = os.path.join(home, "Documents")
    other = os.path.join(home, "other")
    os.mkdir(documents)
    os.mkdir(other)
    program_folder = os.path.dirname(os.path.abspath(session.executable))
    before = set(os.listdir(program_folder))

    session.wait_window()
    time.sleep(1.5)  # the loading splash closes after about a second
    generate(session, 10000, 10009)

    dialog, known = open_dialog(session, SAVE_NUMBERS_BUTTON)
    title = window_name(session, dialog)
    e2e.check(has_chinese(title), f"save dialog titled {title!r}")
    type_name(session, dialog, "missing/list")
    warning = wait_new_window(session, known | {dialog})
    e2e.check(dialog in visible_windows(session), "the dialog closed on a missing folder")
    send_keys_to(session, warning, "Return")
    wait_gone(session, warning)
    e2e.check(dialog in visible_windows(session), "the dialog closed with the warning")

    type_name(session, dialog, "list")
    confirm_success(session, dialog)
    expect_numbers(os.path.join(documents, "list.txt"), 10000, 10009)
    e2e.check(set(os.listdir(program_folder)) == before, "a file went to the program's folder")

    dialog, _ = open_dialog(session, SAVE_NUMBERS_BUTTON)
    type_name(session, dialog, os.path.join(other, "second"))
    confirm_success(session, dialog)
    dialog, _ = open_dialog(session, SAVE_NUMBERS_BUTTON)
    type_name(session, dialog, "third")
    confirm_success(session, dialog)
    expect_numbers(os.path.join(other, "third.txt"), 10000, 10009)

    session.close_cleanly()
    left = sorted(os.path.relpath(os.path.join(folder, name), home)
                  for folder, folders, files in os.walk(home) for name in folders + files)
    e2e.check(left == ["Documents", "Documents/list.txt", "other", "other/second.txt",
                       "other/third.txt"], f"the home folder holds {left}")


def main():
    home = tempfile.mkdtemp(prefix="velquin-e2e-home-")
    try:
        e2e.run_case(lambda session: case(session, home),
                     {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                      "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                      "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                      "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
                      # As on a desktop, a session bus is named, so that libdbus
                      # does not start one of its own and note it in the home.
                      "DBUS_SESSION_BUS_ADDRESS": "unix:path=/dev/null/no-session-bus"})
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
