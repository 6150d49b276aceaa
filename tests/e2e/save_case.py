"""Saving through the real save dialog of the real program: a run of 100
numbers saved as mailbox addresses and as account numbers by typing a path
into the dialog, the success message, the exact bytes of both files, and a
second save with a shorter list over the first file, confirmed in the
overwrite question; then a pipe and a link to a missing file as targets, each
refused with a message and no question, leaving both as they were; last, a
file-size limit set on the running program (ulimit -f), under which a long
save fails with a message while the program lives on with its list."""

import os
import shutil
import stat
import subprocess
import tempfile
import time

import e2e
from generation_case import (CLEAR_BUTTON, END_BOX, START_BOX, START_BUTTON, digit_row,
                             type_into)

SAVE_ADDRESSES_BUTTON = "按钮_保存邮箱"
SAVE_NUMBERS_BUTTON = "按钮_保存QQ号"


def visible_windows(session):
    out = e2e.run_x(session.display, "xdotool", "search", "--onlyvisible", "--name", ".",
                    check_result=False)
    return set(out.decode().split())


def wait_new_window(session, known, timeout=20):
    """The id of a visible window that is not in `known`."""
    def appeared():
        fresh = visible_windows(session) - known
        return sorted(fresh)[0] if fresh else None
    return session.wait_until(appeared, timeout=timeout)


def wait_gone(session, window, timeout=20):
    session.wait_until(lambda: window not in visible_windows(session), timeout=timeout)


def send_keys_to(session, window, *keys):
    e2e.run_x(session.display, "xdotool", "windowfocus", "--sync", window)
    e2e.run_x(session.display, "xdotool", "key", "--delay", "50", *keys)


def generate(session, start, end):
    type_into(session, START_BOX, str(start))
    type_into(session, END_BOX, str(end))
    session.click_control(START_BUTTON)
    session.wait_until(lambda: digit_row(session, session.screenshot()) == f"{end:012d}",
                       timeout=20)


def save_through_dialog(session, button, path, confirm_overwrite=False):
    known = visible_windows(session)
    session.click_control(button)
    dialog = wait_new_window(session, known)
    time.sleep(0.5)  # the dialog's name box takes the focus once it is shown
    e2e.run_x(session.display, "xdotool", "windowfocus", "--sync", dialog)
    session.type_text(path)
    send_keys_to(session, dialog, "Return")
    if confirm_overwrite:
        question = wait_new_window(session, known | {dialog})
        send_keys_to(session, question, "alt+y")
        wait_gone(session, question)
    wait_gone(session, dialog)
    message = e2e.wait_window(session.display, "消息", timeout=20)
    send_keys_to(session, message, "Return")
    wait_gone(session, message)


def expect_file(path, lines):
    with open(path, "rb") as f:
        content = f.read()
    expected = b"".join(line.encode("ascii") + b"\r\n" for line in lines)
    e2e.check(content == expected,
              f"{os.path.basename(path)}: {len(content)} bytes, expected {len(expected)}; "
              f"begins {content[:40]!r}")


def save_under_a_file_size_limit(session, folder):
    """700 kB of addresses (saved on the window's thread, with no progress
    dialog) where files may grow to 100 kB: the write fails with EFBIG rather
    than the signal that would end the program."""
    limited = os.path.join(folder, "limited.txt")
    with open(limited, "wb") as f:
        f.write(b"old\r\n")
    session.click_control(CLEAR_BUTTON)
    generate(session, 10000, 59999)
    subprocess.run(["prlimit", f"--pid={session.app.pid}", "--fsize=100000"], check=True)
    save_through_dialog(session, SAVE_ADDRESSES_BUTTON, limited, confirm_overwrite=True)
    e2e.check(session.app.poll() is None,
              f"the program ended under the limit: status {session.app.poll()}")
    with open(limited, "rb") as f:
        e2e.check(f.read() == b"old\r\n", "the earlier file was changed")
    e2e.check(digit_row(session, session.screenshot()) == "59999".zfill(12),
              "the list's last number is no longer shown")


def case(session):
    folder = tempfile.mkdtemp(prefix="velquin-e2e-")
    try:
        session.wait_window()
        time.sleep(1.5)  # the loading splash closes after about a second
        generate(session, 10000, 10099)
        addresses = os.path.join(folder, "addresses")
        save_through_dialog(session, SAVE_ADDRESSES_BUTTON, addresses)
        expect_file(addresses + ".txt", [f"{n}@qq.com" for n in range(10000, 10100)])
        numbers = os.path.join(folder, "numbers.txt")
        save_through_dialog(session, SAVE_NUMBERS_BUTTON, numbers)
        expect_file(numbers, [str(n) for n in range(10000, 10100)])

        session.click_control(CLEAR_BUTTON)
        generate(session, 20000, 20009)
        save_through_dialog(session, SAVE_ADDRESSES_BUTTON, addresses + ".txt",
                            confirm_overwrite=True)
        expect_file(addresses + ".txt", [f"{n}@qq.com" for n in range(20000, 20010)])

        # Not regular files: the dialog asks nothing, the save refuses them.
        pipe = os.path.join(folder, "pipe.txt")
        os.mkfifo(pipe)
        dangling = os.path.join(folder, "dangling.txt")
        os.symlink(os.path.join(folder, "elsewhere.txt"), dangling)
        save_through_dialog(session, SAVE_ADDRESSES_BUTTON, pipe)
        save_through_dialog(session, SAVE_NUMBERS_BUTTON, dangling)
        e2e.check(stat.S_ISFIFO(os.lstat(pipe).st_mode), "the pipe was replaced")
        e2e.check(os.path.islink(dangling), "the link was replaced")

        save_under_a_file_size_limit(session, folder)
        leftovers = sorted(set(os.listdir(folder)) - {"addresses.txt", "numbers.txt", "pipe.txt",
                                                     "dangling.txt", "limited.txt"})
        e2e.check(not leftovers, f"files left behind: {leftovers}")

        session.close_cleanly()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    e2e.run_case(case)
