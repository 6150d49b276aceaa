"""The portable Windows zip, as a user unpacks it: one folder with the two
programs, the licence and a short read-me in Simplified Chinese that Notepad
opens as UTF-8 (a byte-order mark, CR LF line ends), names the real minimum,
Windows 10, and tells how to start, remove and use velquin-cli.exe.

    python3 zip_case.py velquin-VERSION-win64.zip VERSION
"""

import posixpath
import sys
import unittest
import zipfile

ZIP = None
VERSION = None
FILES = ["LICENSE.txt", "README.txt", "velquin-cli.exe", "velquin.exe"]


def members():
    with zipfile.ZipFile(ZIP) as archive:
        return {info.filename: archive.read(info) for info in archive.infolist()
                if not info.is_dir()}


class PortableZip(unittest.TestCase):
    def test_one_folder_with_the_programs_licence_and_read_me(self):
        names = sorted(members())
        folders = {posixpath.dirname(name) for name in names}
        self.assertEqual(len(folders), 1, names)
        self.assertEqual(sorted(posixpath.basename(name) for name in names), FILES)

    def test_read_me_is_chinese_utf8_for_notepad(self):
        readme = next(data for name, data in members().items() if name.endswith("/README.txt"))
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), readme[:20])
        self.assertNotIn(b"\n", readme.replace(b"\r\n", b""))
        text = readme[3:].decode("utf-8")
        for expected in (f"Velquin {VERSION}", "Windows 10 或更高版本", "velquin.exe",
                         "velquin-cli.exe --help", "删除整个文件夹"):
            self.assertIn(expected, text)
        self.assertNotRegex(text, r"@[A-Z_]+@")


if __name__ == "__main__":
    ZIP, VERSION = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
