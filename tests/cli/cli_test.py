"""Tests of velquin-cli, run against the built program:

    python3 cli_test.py PATH/TO/velquin-cli MAIL-DOMAIN

Every expected output is computed here, independently of the program's own
formatter. Cases that need a full or read-only disk mount a small tmpfs and
are skipped when that is not allowed (not root).
"""

import contextlib
import ctypes
import fcntl
import os
import platform
import re
import pty
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import cli_support
from cli_support import ENDLESS, display_width

PROGRAM = None
DOMAIN = "qq.com"

USAGE = ("用法：velquin-cli 起始号码 结束号码 [--numbers | --addresses] [-o 文件] "
         "[--lf] [--quiet]")
NUMBER_RULE = ("对不起，QQ号码不能为空，不能以0开头\r\n"
               "且必须是大于等于5位，小于等于12位的阿拉伯数字！")
RANGE_RULE = "对不起，结束号码必须大于起始号码！"
TOO_MANY_DIGITS = "对不起，最长支持12位QQ号，请返回修改！"
DISK_FULL = "对不起，保存失败：磁盘空间不足！"
NO_PERMISSION = "对不起，保存失败：没有写入权限！"
IS_FOLDER = "对不起，保存失败：该名称是一个文件夹！"
NO_FOLDER = "对不起，保存失败：文件夹不存在！"
NOT_REGULAR_FILE = "对不起，保存失败：该名称不是普通文件！"
NO_WORKING_FOLDER = "对不起，保存失败：当前文件夹已被删除，请使用完整路径！"
FILE_IN_USE = "对不起，保存失败：文件正被其他程序使用！"
FILE_TOO_LARGE = "对不起，保存失败：文件超过了系统允许的大小！"
OUT_OF_MEMORY = "对不起，保存失败：内存不足！"
NOT_DURABLE = ("对不起，文件可能没有完整保存：系统未能确认新内容已写入磁盘，"
               "断电或重启后可能丢失！")
OLD_BYTES = b"10000@qq.com\r\n10001@qq.com\r\n10002@qq.com\r\n"


def reference(start, end, numbers=False, lf=False):
    return cli_support.reference(start, end, DOMAIN, numbers, lf)


def help_text_columns(help_text):
    """The display column where each option's description begins, and where
    each of its continuation lines begins: one column when they line up."""
    columns = set()
    in_options = False
    for line in help_text.splitlines():
        option = re.match(r"^(  -\S.*?\s{2,})\S", line)
        if option:
            in_options = True
            columns.add(display_width(option.group(1)))
        elif in_options and re.match(r"^ {4,}\S", line):
            columns.add(len(line) - len(line.lstrip(" ")))
        else:
            in_options = False
    return columns


def run(args, cwd=None, **kwargs):
    return subprocess.run([PROGRAM, *args], cwd=cwd, capture_output=True, timeout=120,
                          **kwargs)


def read(path):
    with open(path, "rb") as f:
        return f.read()


@contextlib.contextmanager
def tmpfs(folder, options):
    """A small tmpfs over `folder`; skips the test when it cannot be mounted."""
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", folder],
                             capture_output=True).returncode == 0
    if not mounted:
        raise unittest.SkipTest("a tmpfs cannot be mounted here (needs root)")
    try:
        yield
    finally:
        subprocess.run(["umount", "-l", folder], capture_output=True)


class Output(unittest.TestCase):
    RANGES = [
        (12345, 12350),                  # five digits
        (99990, 100009),                 # the carry to six digits
        (999999999990, 999999999999),    # the top, twelve digits
        (99999000, 100200000),           # many blocks, across the carry to nine digits
    ]

    def test_standard_output_matches_the_reference(self):
        for args, lines in cli_support.output_cases(self.RANGES):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout == reference(*lines))

    def test_file_output_matches_the_reference_and_replaces_the_old_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "list.txt")
            with open(path, "wb") as f:
                f.write(OLD_BYTES * 1000)
            for args, expected in [
                (["99990", "100009", "-o", path], reference(99990, 100009)),
                (["--numbers", "-o", path, "--lf", " 12345 ", "12347"],
                 reference(12345, 12347, numbers=True, lf=True)),
            ]:
                with self.subTest(args=args):
                    result = run(args)
                    self.assertEqual((result.returncode, result.stdout, result.stderr),
                                     (0, b"", b""))
                    self.assertEqual(read(path), expected)
                    self.assertEqual(os.listdir(folder), ["list.txt"])

    def test_dash_is_standard_output(self):
        result = run(["12345", "12346", "--addresses", "-o", "-"])
        self.assertEqual((result.returncode, result.stdout), (0, reference(12345, 12346)))

    def test_help_and_version(self):
        help_text = run(["12345", "--help"])
        self.assertEqual(help_text.returncode, 0)
        self.assertTrue(help_text.stdout.decode().startswith(USAGE + "\n"))
        self.assertEqual(len(help_text_columns(help_text.stdout.decode())), 1,
                         help_text.stdout.decode())
        versions = [run(args) for args in (["--version"], ["-v"], ["12345", "-v", "--numbers"])]
        for version in versions:
            self.assertEqual((version.returncode, version.stderr), (0, b""))
            self.assertRegex(version.stdout.decode(), r"^velquin-cli \d+\.\d+\.\d+\n$")
            self.assertEqual(version.stdout, versions[0].stdout)


class BadArguments(unittest.TestCase):
    CASES = [
        ([], "对不起，请给出起始号码和结束号码！\n" + USAGE),
        (["12345"], "对不起，请给出起始号码和结束号码！\n" + USAGE),
        (["12345", "12346", "12347"], "对不起，多余的参数：12347\n" + USAGE),
        (["--bogus", "12345", "12346"], "对不起，未知的选项：--bogus\n" + USAGE),
        (["-12345", "12346"], "对不起，未知的选项：-12345\n" + USAGE),
        (["12345", "12346", "-o"], "对不起，选项 -o 后面缺少文件名！\n" + USAGE),
        (["12345", "12346", "-o", ""], "对不起，选项 -o 后面缺少文件名！\n" + USAGE),
        (["12345", "12346", "-o", "a.txt", "-o", "b.txt"], "对不起，选项 -o 只能给一次！\n" + USAGE),
        (["12345", "12346", "-o", "a.txt", "-o"], "对不起，选项 -o 只能给一次！\n" + USAGE),
        (["12345", "12346", "-o=a.txt"], "对不起，未知的选项：-o=a.txt\n" + USAGE),
        (["--numbers", "--addresses", "12345", "12346"],
         "对不起，--numbers 和 --addresses 只能选一个！\n" + USAGE),
        # The window's checks, in the window's order.
        (["1234567890123", "12"], TOO_MANY_DIGITS),
        (["12345", "1234567890123"], TOO_MANY_DIGITS),
        (["", "12346"], NUMBER_RULE),
        (["0", "12346"], NUMBER_RULE),
        (["01234", "12346"], NUMBER_RULE),
        (["1234", "12346"], NUMBER_RULE),
        (["12a45", "12346"], NUMBER_RULE),
        (["12 45", "12346"], NUMBER_RULE),
        (["12345", "1234"], NUMBER_RULE),
        (["12345", "１２３４６"], NUMBER_RULE),  # full-width digits are not Arabic digits
        (["12345", "12345"], RANGE_RULE),
        (["100000", "99999"], RANGE_RULE),
    ]

    def test_each_gets_its_message_and_status_2_and_writes_nothing(self):
        for args, message in self.CASES:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                result = run([*args, "-o", "out.txt"] if "-o" not in args else args, cwd=folder)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.decode(), message + "\n")
                self.assertEqual(result.stdout, b"")
                self.assertEqual(os.listdir(folder), [])


class SaveFolder:
    """A folder holding an earlier save, old.txt."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = os.path.join(self.dir.name, "target")
        os.mkdir(self.folder)
        self.old = os.path.join(self.folder, "old.txt")

    def tearDown(self):
        os.chmod(self.folder, 0o755)  # a case may have taken its write permission
        self.dir.cleanup()

    def place_old_file(self):
        with open(self.old, "wb") as f:
            f.write(OLD_BYTES)

    def assert_old_file_alone_and_intact(self):
        self.assertEqual(read(self.old), OLD_BYTES)
        self.assertEqual(os.listdir(self.folder), ["old.txt"])

    def assert_failure(self, result, message):
        self.assertEqual((result.returncode, result.stderr.decode(), result.stdout),
                         (1, message + "\n", b""))


class FileFailures(SaveFolder, unittest.TestCase):
    """Each failure keeps the earlier file byte for byte and leaves no other file."""

    def test_full_disk(self):
        with tmpfs(self.folder, "size=1m"):
            self.place_old_file()
            result = run(["100000000", "100200000", "-o", self.old])  # 3.6 MB into 1 MiB
            self.assert_failure(result, DISK_FULL)
            self.assert_old_file_alone_and_intact()

    def test_read_only_folder(self):
        with tmpfs(self.folder, "size=1m"):
            self.place_old_file()
            subprocess.run(["mount", "-o", "remount,ro", self.folder], check=True)
            for target in (self.old, os.path.join(self.folder, "new.txt")):
                with self.subTest(target=target):
                    self.assert_failure(run(["12345", "12346", "-o", target]), NO_PERMISSION)
                    self.assert_old_file_alone_and_intact()

    def test_targets_that_are_not_files(self):
        self.place_old_file()
        for target, message in [
            (self.folder, IS_FOLDER),
            (os.path.join(self.folder, "missing", "a.txt"), NO_FOLDER),
            ("/dev/null", NOT_REGULAR_FILE),
        ]:
            with self.subTest(target=target):
                self.assert_failure(run(["12345", "12346", "-o", target]), message)
                self.assert_old_file_alone_and_intact()

    def test_signal_mid_write(self):
        for sig, status in [(signal.SIGINT, 130), (signal.SIGTERM, 130),
                            (signal.SIGKILL, -signal.SIGKILL)]:
            with self.subTest(signal=sig.name):
                if sig == signal.SIGKILL and not self.has_unnamed_files():
                    self.skipTest("only unnamed new files survive a kill without a trace")
                self.place_old_file()
                process = subprocess.Popen([PROGRAM, *ENDLESS, "-o", self.old],
                                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                time.sleep(0.5)
                self.assertIsNone(process.poll(), "the write ended before the signal")
                process.send_signal(sig)
                out, err = process.communicate(timeout=60)
                self.assertEqual((process.returncode, out, err), (status, b"", b""))
                self.assert_old_file_alone_and_intact()

    def has_unnamed_files(self):
        try:
            os.close(os.open(self.folder, os.O_TMPFILE | os.O_WRONLY, 0o600))
            return True
        except OSError:
            return False

    def test_relative_name_in_a_deleted_working_folder(self):
        """The shell's working folder is removed before the program starts: a
        relative name names nothing, and nothing is written anywhere."""
        gone = os.path.join(self.folder, "gone")
        os.mkdir(gone)
        name = f"velquin-deleted-folder-{os.getpid()}.txt"
        for relative in (name, os.path.join("sub", "..", name)):
            with self.subTest(name=relative):
                result = subprocess.run(
                    ["sh", "-c", 'mkdir -p "$1" && cd "$1" && rmdir "$1" && shift && exec "$0" "$@"',
                     PROGRAM, gone, "12345", "12346", "-o", relative],
                    capture_output=True, timeout=60)
                self.assert_failure(result, NO_WORKING_FOLDER)
                self.assertFalse(os.path.exists("/" + name))
                self.assertEqual(os.listdir(self.folder), [])

    def test_standard_output_to_a_full_device(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM, "12345", "12346"], stdout=full,
                                    stderr=subprocess.PIPE, timeout=60)
        self.assertEqual((result.returncode, result.stderr.decode()), (1, DISK_FULL + "\n"))


TARGET_CHANGED = "对不起，保存失败：文件在保存过程中被其他程序替换了！"
NOBODY = 65534


def run_as_nobody(command, **kwargs):
    """`command` as the user nobody, through setpriv."""
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *command]


def traced_environment():
    """The environment of a program run under strace: LeakSanitizer cannot work
    under ptrace, so a sanitized build checks for leaks in the runs that are
    not traced."""
    environment = dict(os.environ)
    environment["ASAN_OPTIONS"] = ":".join(
        filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return environment


def children_of(strace_pid):
    with open(f"/proc/{strace_pid}/task/{strace_pid}/children") as f:
        return [int(pid) for pid in f.read().split()]


def stop_children(strace_pid, signal_number):
    for pid in children_of(strace_pid):
        os.kill(pid, signal_number)


TGKILL = {"x86_64": 234, "aarch64": 131}.get(platform.machine())


def signal_thread(process_id, thread_id, signal_number):
    """Sends a signal to one thread of a process (tgkill), not to the process."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.syscall(TGKILL, process_id, thread_id, signal_number) != 0:
        raise OSError(ctypes.get_errno(), f"tgkill {process_id} {thread_id}")


class SavedUnderTrace:
    """velquin-cli under strace, which sends the program `sig` as it enters
    the `when`-th call of `syscall` (counted among the calls that name
    `path`, when given; a relative path matches also the calls that name it
    from its folder's handle). The signal takes effect once that call is done.
    strace's report comes through a pipe of its own."""

    def __init__(self, args, syscall, sig, when=1, path=None, as_nobody=False, cwd=None,
                 name_files=False):
        report, self.report_end = os.pipe()
        command = ["strace", "-f", "-qq", "-o", f"/dev/fd/{self.report_end}",
                   "-e", f"trace={syscall}", "-e", f"inject={syscall}:signal={sig}:when={when}"]
        if name_files:
            command.append("-y")  # each descriptor with the file it stands for
        if path is not None:
            command += ["-P", path]
        program = [PROGRAM, *args]
        command += run_as_nobody(program) if as_nobody else program
        environment = traced_environment()
        self.process = subprocess.Popen(command,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        cwd=cwd, pass_fds=(self.report_end,), env=environment)
        os.close(self.report_end)
        self.report = os.fdopen(report, "rb")

    def wait_until_stopped(self):
        """Reads strace's report until the program is held by SIGSTOP."""
        for line in self.report:
            if b"--- stopped by SIGSTOP ---" in line:
                return True
        return False

    def resume(self):
        stop_children(self.process.pid, signal.SIGCONT)

    def interrupt_after_writes_into(self, folder, count):
        """For a run held by SIGSTOP after every `write` (with name_files):
        lets the program go on after each one, and sends SIGINT to the thread
        that made the `count`-th write into a file of `folder` while it is
        held there, so that the interrupt comes before its next step. Writes
        to anything else, such as the probes that a sanitizer writes into a
        pipe, are not counted. Returns whether that write came."""
        prefix = os.fsencode(os.path.join(folder, ""))
        written_into = {}  # thread -> the file of its last write
        seen = 0
        held = False
        for line in self.report:
            thread, _, event = line.partition(b" ")
            event = event.lstrip()
            write = re.match(rb"write\(\d+<([^>]*)>", event)
            if write:
                written_into[thread] = write[1]
            elif event.startswith(b"--- SIGSTOP "):
                held = True
                if written_into.pop(thread, b"").startswith(prefix):
                    seen += 1
                    if seen == count:
                        signal_thread(children_of(self.process.pid)[0], int(thread),
                                      signal.SIGINT)
            elif held and event.startswith(b"--- stopped by SIGSTOP ---"):
                held = False
                self.resume()
        return seen >= count

    def finish(self):
        out, err = self.process.communicate(timeout=120)
        self.report.close()
        # Without strace's note on how it read a relative path.
        own = b"".join(line for line in err.splitlines(keepends=True)
                       if not line.startswith(b"strace: "))
        return self.process.returncode, out, own


def needs_strace(test):
    def wrapper(self):
        if subprocess.run(["strace", "-qq", "true"], capture_output=True).returncode != 0:
            self.skipTest("strace cannot trace here")
        return test(self)
    return wrapper


def needs_root(test):
    def wrapper(self):
        if os.geteuid() != 0:
            self.skipTest("needs root, to give files and folders to other users")
        return test(self)
    return wrapper


class SaveFaults(SaveFolder, unittest.TestCase):
    """The save's fault table on velquin-cli: every case keeps the earlier
    file whole, or replaces it completely and says so."""

    ROWS = ["100000000", "101999999"]  # 36 MB: four whole blocks of 8 MiB and a part

    @needs_strace
    def test_cancel_at_every_stage(self):
        new_text = reference(100000000, 101999999)
        cases = [
            # stage, traced call, which one, exit status
            ("after the check of the target", "newfstatat", 3, 130),
            *[(f"after block {n}", "write", n, 130) for n in range(1, 6)],
            ("after the sync", "fdatasync", 1, 130),
            ("after the commit", "renameat2", 1, 0),
        ]
        arguments = [*self.ROWS, "--quiet", "-o", "old.txt"]
        for stage, syscall, when, status in cases:
            with self.subTest(stage=stage):
                self.place_old_file()
                if syscall == "write":
                    # Held after every write; only the writes into the folder count.
                    traced = SavedUnderTrace(arguments, "write", "SIGSTOP", "1+",
                                             cwd=self.folder, name_files=True)
                    self.assertTrue(traced.interrupt_after_writes_into(self.folder, when))
                else:
                    traced = SavedUnderTrace(arguments, syscall, "SIGINT", when,
                                             path="old.txt" if syscall == "newfstatat" else None,
                                             cwd=self.folder)
                self.assertEqual(traced.finish(), (status, b"", b""))
                if status == 0:
                    self.assertTrue(read(self.old) == new_text)
                    self.assertEqual(os.listdir(self.folder), ["old.txt"])
                else:
                    self.assert_old_file_alone_and_intact()

    @needs_strace
    def test_killed_at_the_commit_of_a_new_name_leaves_no_hidden_file(self):
        """A new file takes its free name in one call, with no hidden name
        before it: a kill at a rename that would follow finds none to make,
        and the folder holds the complete file and nothing else."""
        traced = SavedUnderTrace(["12345", "12350", "-o", "new.txt"], "renameat2", "SIGKILL",
                                 cwd=self.folder)
        self.assertEqual(traced.finish(), (0, b"", b""))
        self.assertEqual(os.listdir(self.folder), ["new.txt"])
        self.assertEqual(read(os.path.join(self.folder, "new.txt")), reference(12345, 12350))

    @needs_strace
    def test_killed_at_the_commit_over_a_file_leaves_one_hidden_file_the_next_save_removes(self):
        """Over an existing file, the new text takes a hidden name first and
        swaps it with the file's, then removes the old text. Killed before the
        swap, it leaves the old file whole and the new text hidden; killed
        before the removal, the new text in place and the old one hidden.
        Either way the next save into the folder removes the hidden file."""
        new_text = reference(12345, 12350)
        for call, in_place, hidden in [("renameat2", OLD_BYTES, new_text),
                                       ("unlinkat", new_text, OLD_BYTES)]:
            with self.subTest(killed_at=call):
                self.place_old_file()
                traced = SavedUnderTrace(["12345", "12350", "-o", "old.txt"], call, "SIGKILL",
                                         cwd=self.folder)
                status, _, _ = traced.finish()
                self.assertEqual(status, -signal.SIGKILL)
                self.assertEqual(read(self.old), in_place)
                left = sorted(set(os.listdir(self.folder)) - {"old.txt"})
                self.assertEqual(len(left), 1)
                self.assertRegex(left[0], r"^\.vq[A-Za-z0-9]{12}$")
                self.assertEqual(read(os.path.join(self.folder, left[0])), hidden)
                result = run(["12345", "12346", "-o", "other.txt"], cwd=self.folder)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(sorted(os.listdir(self.folder)), ["old.txt", "other.txt"])
                os.remove(os.path.join(self.folder, "other.txt"))

    def test_names_that_are_not_utf8_are_kept_apart_from_their_look_alikes(self):
        folder = os.fsencode(self.folder)
        look_alike = folder + b"/\xef\xbf\xbd.txt"  # U+FFFD, as "\xfe.txt" is shown
        with open(look_alike, "wb") as f:
            f.write(b"PRECIOUS\n")
        os.mkdir(folder + b"/\xffdir")
        for name in [b"\xfe.txt", b"\xffdir/x.txt"]:
            with self.subTest(name=name):
                result = subprocess.run([PROGRAM, "12345", "12346", "-o", name], cwd=folder,
                                        capture_output=True, timeout=60)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(read(folder + b"/" + name), reference(12345, 12346))
                self.assertEqual(read(look_alike), b"PRECIOUS\n")
        self.assertEqual(sorted(os.listdir(folder)),
                         sorted([b"\xef\xbf\xbd.txt", b"\xfe.txt", b"\xffdir"]))

    def test_name_of_255_bytes(self):
        name = "n" * 251 + ".txt"
        for stage in ["new", "existing"]:
            with self.subTest(stage=stage):
                result = run(["12345", "12346", "-o", name], cwd=self.folder)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(read(os.path.join(self.folder, name)), reference(12345, 12346))
                self.assertEqual(os.listdir(self.folder), [name])

    @needs_root
    def test_sticky_folder_of_another_user(self):
        os.chmod(self.dir.name, 0o755)
        os.chmod(self.folder, 0o1777)
        self.place_old_file()
        os.chown(self.old, 1, 1)  # the user daemon's; nobody may write it, not rename over it
        os.chmod(self.old, 0o666)
        inode = os.stat(self.old).st_ino
        result = subprocess.run(run_as_nobody([PROGRAM, "12345", "12346", "-o", self.old]),
                                capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(read(self.old), reference(12345, 12346))
        self.assertEqual((os.stat(self.old).st_ino, os.stat(self.old).st_uid), (inode, 1))
        self.assertEqual(os.listdir(self.folder), ["old.txt"])

    def in_place_target(self):
        """old.txt, which nobody may write, in a folder that nobody may not:
        a save of nobody's writes it in place."""
        os.chmod(self.dir.name, 0o755)
        self.place_old_file()
        os.chown(self.old, NOBODY, NOBODY)
        os.chmod(self.folder, 0o555)

    @needs_root
    def test_interrupted_save_in_place_puts_the_earlier_text_back(self):
        self.in_place_target()
        process = subprocess.Popen(run_as_nobody([PROGRAM, *ENDLESS, "-o", self.old]),
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # Under way: the file was emptied and holds new lines.
        deadline = time.monotonic() + 30
        while not self.starts_with_new_lines() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertIsNone(process.poll(), "the write ended before the signal")
        process.send_signal(signal.SIGINT)
        out, err = process.communicate(timeout=60)
        self.assertEqual((process.returncode, out, err.decode()), (130, b"", ""))
        self.assert_old_file_alone_and_intact()

    def starts_with_new_lines(self):
        with open(self.old, "rb") as f:
            return f.read(10) == b"100000000@"

    @needs_root
    def test_second_save_in_place_is_refused_while_one_writes(self):
        self.in_place_target()
        with open(self.old, "r+b") as held:
            fcntl.flock(held, fcntl.LOCK_EX)  # as the first save holds it
            result = subprocess.run(run_as_nobody([PROGRAM, "12345", "12346", "-o", self.old]),
                                    capture_output=True, timeout=60)
        self.assert_failure(result, FILE_IN_USE)
        self.assert_old_file_alone_and_intact()

    def test_access_list_and_user_attributes_are_kept(self):
        """The replaced file keeps its ACL (nobody may read it) and the user's
        own attributes, and its mode."""
        # The owner may read and write, the user nobody and the group read.
        acl = struct.pack("<I", 2) + b"".join(
            struct.pack("<HHI", tag, permissions, who) for tag, permissions, who in
            [(0x01, 6, 0xffffffff), (0x02, 4, NOBODY), (0x04, 4, 0xffffffff),
             (0x10, 4, 0xffffffff), (0x20, 0, 0xffffffff)])
        self.place_old_file()
        try:
            os.setxattr(self.old, "system.posix_acl_access", acl)
            os.setxattr(self.old, "user.velquin", b"kept")
        except OSError:
            self.skipTest("this file system keeps no ACL or user attributes")
        inode = os.stat(self.old).st_ino
        result = run(["12345", "12346", "-o", self.old])
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(read(self.old), reference(12345, 12346))
        self.assertNotEqual(os.stat(self.old).st_ino, inode)
        self.assertEqual(os.getxattr(self.old, "system.posix_acl_access"), acl)
        self.assertEqual(os.getxattr(self.old, "user.velquin"), b"kept")
        self.assertEqual(os.stat(self.old).st_mode & 0o7777, 0o640)

    SWAPS = {
        "pipe": lambda path, victim: (os.mkfifo(path), os.chmod(path, 0o666)),
        "link to another file": lambda path, victim: os.symlink(victim, path),
        "another file": lambda path, victim: SaveFaults.write_anyones(path, b"ANOTHER\n"),
    }

    @staticmethod
    def write_anyones(path, data):
        with open(path, "wb") as f:
            f.write(data)
        os.chmod(path, 0o666)

    def swap_between_check_and_open(self, as_nobody):
        outside = os.path.join(self.dir.name, "outside")
        os.makedirs(outside, exist_ok=True)
        victim = os.path.join(outside, "victim.txt")
        for name, swap in self.SWAPS.items():
            with self.subTest(swap=name):
                self.place_old_file()
                self.write_anyones(victim, b"VICTIM\n")
                if as_nobody:
                    os.chown(self.old, NOBODY, NOBODY)
                # Held after the last look at the name, before anything is opened.
                traced = SavedUnderTrace(["12345", "12346", "-o", "old.txt"], "newfstatat",
                                         "SIGSTOP", 3, path="old.txt", as_nobody=as_nobody,
                                         cwd=self.folder)
                self.assertTrue(traced.wait_until_stopped())
                os.unlink(self.old)
                swap(self.old, victim)
                traced.resume()
                self.assertEqual(traced.finish(), (1, b"", (TARGET_CHANGED + "\n").encode()))
                self.assertEqual(read(victim), b"VICTIM\n")
                self.assertEqual(os.listdir(self.folder), ["old.txt"])
                self.assertEqual(os.listdir(outside), ["victim.txt"])
                if name == "another file":
                    self.assertEqual(read(self.old), b"ANOTHER\n")
                os.unlink(self.old)

    @needs_strace
    def test_target_swapped_before_the_replacement(self):
        self.swap_between_check_and_open(as_nobody=False)

    @needs_root
    @needs_strace
    def test_target_swapped_before_the_write_in_place(self):
        # The folder is root's: nobody may write the file but not the folder.
        os.chmod(self.dir.name, 0o755)
        os.chmod(self.folder, 0o755)
        self.swap_between_check_and_open(as_nobody=True)


def sanitized():
    """Whether the program carries a sanitizer's runtime, which reserves more
    address space than any limit here allows."""
    linked = subprocess.run(["ldd", PROGRAM], capture_output=True, text=True).stdout
    return "libasan" in linked or "libtsan" in linked


class SystemLimits(SaveFolder, unittest.TestCase):
    """Limits that the system sets on the process: the save fails with its
    reason, or makes do, and the program ends by itself, never by a signal."""

    ROWS = ["100000000", "100999999"]  # 18 MB

    def run_limited(self, limit, command):
        return subprocess.run(["bash", "-c", f"{limit}; exec \"$@\"", "limited", *command],
                              capture_output=True, timeout=120)

    def test_file_size_limit(self):
        # ulimit -f counts blocks of 1024 bytes: the file may grow to 2 MB.
        for name, command in [("-o", [PROGRAM, *self.ROWS, "-o", self.old]),
                              ("standard output",
                               ["sh", "-c", f'exec "$0" "$@" > "{self.folder}/out.txt"',
                                PROGRAM, *self.ROWS])]:
            with self.subTest(output=name):
                self.place_old_file()
                result = self.run_limited("ulimit -f 2000", command)
                self.assert_failure(result, FILE_TOO_LARGE)
                if name == "-o":
                    self.assert_old_file_alone_and_intact()
                else:
                    os.remove(os.path.join(self.folder, "out.txt"))

    def test_address_space_limit(self):
        if sanitized():
            self.skipTest("a sanitizer's runtime needs more address space than the limits")
        if shutil.which("prlimit") is None:
            self.skipTest("no prlimit")

        def limited(mib, *args):
            return subprocess.run(["prlimit", f"--as={mib * 1024 * 1024}", PROGRAM, *args],
                                  capture_output=True, timeout=120)

        # The least room in which the program starts at all, in steps of 2 MiB.
        least = next((mib for mib in range(16, 400, 2)
                      if limited(mib, "--version").returncode == 0), None)
        self.assertIsNotNone(least, "velquin-cli does not start under any limit tried")
        expected = reference(100000000, 100999999)
        saved = []
        # From no room for a block to room for small ones, but not for the
        # large blocks formatted ahead (3 x 8 MiB and a thread's stack).
        for extra in (0, 2, 6, 14):
            with self.subTest(extra_mib=extra):
                self.place_old_file()
                result = limited(least + extra, *self.ROWS, "-o", self.old)
                self.assertIn(result.returncode, (0, 1), result.stderr.decode(errors="replace"))
                if result.returncode == 0:
                    self.assertTrue(read(self.old) == expected)
                    self.assertEqual(os.listdir(self.folder), ["old.txt"])
                    saved.append(extra)
                else:
                    self.assert_failure(result, OUT_OF_MEMORY)
                    self.assert_old_file_alone_and_intact()
        self.assertTrue(saved, "no save made do with the room it had")

    @needs_strace
    def test_errors_after_the_replacement(self):
        """The system fails the folder's sync or the removal of the earlier
        text once the new text has taken the file's place."""
        new_text = reference(12345, 12350)
        for call, error in [("fsync", "EIO"), ("fsync", "EROFS"), ("unlinkat", "EROFS")]:
            with self.subTest(call=call, error=error):
                self.place_old_file()
                result = subprocess.run(
                    ["strace", "-f", "-qq", "-o", "/dev/null", f"-einject={call}:error={error}",
                     PROGRAM, "12345", "12350", "-o", self.old],
                    capture_output=True, timeout=120, env=traced_environment())
                self.assertEqual((result.returncode, result.stdout), (1, b""))
                message = result.stderr.decode()
                self.assertEqual(read(self.old), new_text)
                left = sorted(set(os.listdir(self.folder)) - {"old.txt"})
                if call == "fsync":
                    self.assertEqual((message, left), (NOT_DURABLE + "\n", []))
                    continue
                self.assertEqual(len(left), 1)
                self.assertTrue(left[0].startswith(".vq"))
                self.assertEqual(read(os.path.join(self.folder, left[0])), OLD_BYTES)
                self.assertEqual(message, NOT_DURABLE + "\r\n原来的内容留在同一文件夹的隐藏文件“"
                                 + left[0] + "”中，可以将它删除。\n")
                os.remove(os.path.join(self.folder, left[0]))


class Streams(unittest.TestCase):
    def test_closed_pipe_ends_quietly(self):
        process = subprocess.Popen([PROGRAM, *ENDLESS], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        first = process.stdout.read(100)
        process.stdout.close()
        err = process.stderr.read()
        process.stderr.close()
        process.wait(timeout=60)
        self.assertEqual(first, reference(100000000, 100000099)[:100])
        self.assertEqual((process.returncode, err), (0, b""))

    def test_closed_pipe_in_a_shell_pipeline(self):
        result = subprocess.run(["sh", "-c", f'"{PROGRAM}" {" ".join(ENDLESS)} | head -n 2'],
                                capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, reference(100000000, 100000001), b""))

    def test_interrupted_stream_ends_with_130(self):
        process = subprocess.Popen([PROGRAM, *ENDLESS], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        time.sleep(0.3)
        process.send_signal(signal.SIGINT)
        _, err = process.communicate(timeout=60)
        self.assertEqual((process.returncode, err), (130, b""))


def run_with_terminal_stderr(args, slow_reader_seconds):
    """Runs the program with stderr on a pseudo-terminal and stdout on a pipe
    read slowly over about `slow_reader_seconds`; returns (status, stdout, stderr)."""
    master, slave = pty.openpty()
    process = subprocess.Popen([PROGRAM, *args], stdout=subprocess.PIPE, stderr=slave)
    os.close(slave)
    out, err = b"", b""
    deadline = time.monotonic() + 60
    pace = time.monotonic()
    while time.monotonic() < deadline:
        ready, _, _ = select.select([process.stdout, master], [], [], 0.02)
        if master in ready:
            try:
                err += os.read(master, 4096)
            except OSError:  # the terminal's other side is closed
                pass
        if process.stdout in ready and time.monotonic() >= pace:
            chunk = os.read(process.stdout.fileno(), 65536)
            if not chunk:
                break
            out += chunk
            pace = time.monotonic() + slow_reader_seconds / 60
    process.wait(timeout=60)
    process.stdout.close()
    with contextlib.suppress(OSError):
        while True:
            ready, _, _ = select.select([master], [], [], 0.1)
            if not ready:
                break
            chunk = os.read(master, 4096)
            if not chunk:
                break
            err += chunk
    os.close(master)
    return process.returncode, out, err


class Progress(unittest.TestCase):
    # 3.6 MB, read 64 KiB at a time over about two seconds.
    ARGS = ["10000000", "10199999"]

    def test_progress_on_a_terminal_is_shown_and_cleared(self):
        status, out, err = run_with_terminal_stderr(self.ARGS, 2.0)
        self.assertEqual(status, 0)
        self.assertTrue(out == reference(10000000, 10199999))
        text = err.decode()
        self.assertRegex(text, r"\d+%  [\d,]+ / 200,000 行  [\d,]+ 行/秒  剩余 \d+:\d\d")
        self.assertTrue(text.endswith("\r\x1b[K"), repr(text[-40:]))

    def test_quiet_shows_none(self):
        status, out, err = run_with_terminal_stderr([*self.ARGS, "--quiet"], 2.0)
        self.assertEqual((status, err), (0, b""))
        self.assertTrue(out == reference(10000000, 10199999))


class LocaleCharacterSet(unittest.TestCase):
    """Messages and the help follow the locale's character set: GB18030
    under zh_CN.GB18030 (made here with localedef, as few systems have it
    generated), UTF-8 under a UTF-8 locale and under C. The list lines are
    ASCII in every locale."""

    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.mkdtemp(prefix="velquin-locales-")
        made = subprocess.run(["localedef", "-i", "zh_CN", "-f", "GB18030",
                               os.path.join(cls.locales, "zh_CN.GB18030")],
                              capture_output=True, timeout=120)
        if made.returncode != 0 or not os.path.isdir(os.path.join(cls.locales, "zh_CN.GB18030")):
            shutil.rmtree(cls.locales, ignore_errors=True)
            raise unittest.SkipTest("localedef cannot make zh_CN.GB18030 (package locales): "
                                    + made.stderr.decode(errors="replace")[-200:])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales, ignore_errors=True)

    def run_in(self, locale, args):
        env = dict(os.environ, LC_ALL=locale, LOCPATH=self.locales)
        env.pop("LANGUAGE", None)
        return run(args, env=env)

    def test_help_and_refusals_in_the_locales_character_set(self):
        cases = [(["--help"], "stdout"), (["99999", "12345"], "stderr"),
                 (["12345", "12346", "--bogus"], "stderr")]
        for args, stream in cases:
            with self.subTest(args=args):
                utf8 = getattr(self.run_in("C.UTF-8", args), stream)
                text = utf8.decode("utf-8")
                self.assertRegex(text, "[\u4e00-\u9fff]")
                gb18030 = getattr(self.run_in("zh_CN.GB18030", args), stream)
                self.assertEqual(gb18030, text.encode("gb18030"))
                self.assertEqual(getattr(self.run_in("C", args), stream), utf8)

    def test_list_lines_are_ascii_in_every_locale(self):
        for locale in ("zh_CN.GB18030", "C", "C.UTF-8"):
            with self.subTest(locale=locale):
                result = self.run_in(locale, ["12345", "12360"])
                self.assertEqual((result.returncode, result.stdout), (0, reference(12345, 12360)))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1:
        DOMAIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
