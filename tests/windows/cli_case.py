"""velquin-cli.exe under Wine, against the reference table of the Linux
command-line tests (tests/cli/cli_test.py): exact bytes of both kinds with
both line ends, on standard output and into a file named with -o, in Wine's
drive C: and through its drive Z:; refused arguments exit 2 with the exact
messages and write nothing; file names that Windows refuses keep the earlier
file whole. Every case runs as on a Simplified Chinese Windows: Wine gives
the program the ANSI code page 936 (a zh_CN locale, made here with
localedef), and the messages and the help that reach a redirected stream are
in that code page, while the list lines stay ASCII.

    python3 cli_case.py SESSION-SCRIPT SESSION-DIR velquin-cli.exe MAIL-DOMAIN
"""

import os
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
import cli_support  # noqa: E402  the arguments of each kind and line end
import cli_test  # noqa: E402  the Linux table: reference(), messages, cases
import wine  # noqa: E402

SESSION = None
PROGRAM = None
# The environment of a Chinese system, and the code page its programs expect
# of a redirected stream.
CHINESE = None
CODE_PAGE = "gbk"


def run(args, cwd=None):
    return SESSION.run(PROGRAM, *args, cwd=cwd, env=CHINESE)


class Output(unittest.TestCase):
    def test_standard_output_matches_the_reference(self):
        for args, lines in cli_support.output_cases(cli_test.Output.RANGES):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                expected = cli_test.reference(*lines)
                # Not assertEqual: a diff of megabytes helps nobody.
                self.assertTrue(result.stdout == expected,
                                f"{len(result.stdout)} bytes, first "
                                f"{result.stdout[:40]!r}, expected {len(expected)}")

    def test_file_output_replaces_the_old_file_in_drive_c_and_in_drive_z(self):
        drive_c_folder = SESSION.unix_path("C:\\velquin-cli-test")
        shutil.rmtree(drive_c_folder, ignore_errors=True)
        os.makedirs(drive_c_folder)
        with tempfile.TemporaryDirectory() as drive_z_folder:
            for folder, windows_name in [
                (drive_c_folder, "C:\\velquin-cli-test\\list.txt"),
                (drive_z_folder, wine.windows_path(os.path.join(drive_z_folder, "list.txt"))),
            ]:
                path = os.path.join(folder, "list.txt")
                with open(path, "wb") as f:
                    f.write(cli_test.OLD_BYTES * 1000)
                for args, expected in [
                    (["99990", "100009", "-o", windows_name], cli_test.reference(99990, 100009)),
                    (["--numbers", "-o", windows_name, "--lf", "12345", "12347"],
                     cli_test.reference(12345, 12347, numbers=True, lf=True)),
                ]:
                    with self.subTest(args=args):
                        result = run(args)
                        self.assertEqual((result.returncode, result.stdout, result.stderr),
                                         (0, b"", b""))
                        self.assertEqual(cli_test.read(path), expected)
                        self.assertEqual(os.listdir(folder), ["list.txt"])
        shutil.rmtree(drive_c_folder)

    def test_dash_is_standard_output(self):
        result = run(["12345", "12346", "--addresses", "-o", "-"])
        self.assertEqual((result.returncode, result.stdout), (0, cli_test.reference(12345, 12346)))

    def test_help_and_version(self):
        help_text = run(["12345", "--help"])
        self.assertEqual(help_text.returncode, 0)
        self.assertTrue(help_text.stdout.decode(CODE_PAGE).startswith(cli_test.USAGE + "\n"),
                        help_text.stdout[:200])
        self.assertEqual(len(cli_test.help_text_columns(help_text.stdout.decode(CODE_PAGE))), 1,
                         help_text.stdout.decode(CODE_PAGE))
        version = run(["--version"])
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout.decode(), r"^velquin-cli \d+\.\d+\.\d+\n$")


class BadArguments(unittest.TestCase):
    def test_each_gets_its_message_and_status_2_and_writes_nothing(self):
        for args, message in cli_test.BadArguments.CASES:
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                result = run([*args, "-o", "out.txt"] if "-o" not in args else args, cwd=folder)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr, (message + "\n").encode(CODE_PAGE))
                self.assertEqual(result.stdout, b"")
                self.assertEqual(os.listdir(folder), [])


class FileFailures(unittest.TestCase):
    """Names that Windows refuses: each keeps the earlier file byte for byte
    and leaves no other file."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = os.path.join(self.dir.name, "target")
        os.mkdir(self.folder)
        self.old = os.path.join(self.folder, "old.txt")
        with open(self.old, "wb") as f:
            f.write(cli_test.OLD_BYTES)

    def tearDown(self):
        os.chmod(self.old, 0o644)
        self.dir.cleanup()

    def assert_refused(self, target, message):
        result = run(["12345", "12346", "-o", target])
        self.assertEqual((result.returncode, result.stderr, result.stdout),
                         (1, (message + "\n").encode(CODE_PAGE), b""))
        self.assertEqual(cli_test.read(self.old), cli_test.OLD_BYTES)
        self.assertEqual(os.listdir(self.folder), ["old.txt"])

    def test_names_that_are_not_files(self):
        folder = wine.windows_path(self.folder)
        for target, message in [
            (folder, cli_test.IS_FOLDER),
            (folder + "\\missing\\a.txt", cli_test.NO_FOLDER),
            (folder + "\\old.txt\\a.txt", cli_test.NO_FOLDER),
            ("NUL", cli_test.NOT_REGULAR_FILE),
            ("CON", cli_test.NOT_REGULAR_FILE),
            (folder + "\\com1.txt", cli_test.NOT_REGULAR_FILE),
            (folder + "\\LPT1", cli_test.NOT_REGULAR_FILE),
            ("\\\\.\\NUL", cli_test.NOT_REGULAR_FILE),
        ]:
            with self.subTest(target=target):
                self.assert_refused(target, message)

    def test_read_only_file(self):
        # Wine shows a file without write permission as FILE_ATTRIBUTE_READONLY.
        os.chmod(self.old, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.assert_refused(wine.windows_path(self.old), cli_test.NO_PERMISSION)


class CodePage(unittest.TestCase):
    def test_redirected_help_is_in_code_page_936_not_utf8(self):
        help_text = run(["--help"]).stdout
        self.assertIn("退出状态".encode(CODE_PAGE), help_text)
        with self.assertRaises(UnicodeDecodeError):
            help_text.decode("utf-8")


if __name__ == "__main__":
    SESSION = wine.from_arguments()
    LOCALES = tempfile.TemporaryDirectory(prefix="velquin-locales-")
    CHINESE = wine.chinese_locale(LOCALES.name)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 1:
        cli_test.DOMAIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
