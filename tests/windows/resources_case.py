"""The Windows executables' resources, read from the files as Windows reads
them (the resource directory of the PE image), on Linux without Wine:

- both programs carry a manifest that runs them as the invoking user and
  names Windows 10 (and 11) as the only supported system; the window
  program's also asks for the common controls of version 6;
- the version resources are Simplified Chinese (resource language and string
  table 0804, code page 1200) with a Chinese file description, and every
  executable, the installer's included, names one and the same CompanyName;
- the icon group holds the program icon at 16, 24, 32, 48, 64 and 256 pixels,
  32-bit, the 256-pixel one the same picture as the 256-pixel desktop icon.

    python3 resources_case.py velquin.exe velquin-cli.exe setup.exe 256x256.png PUBLISHER
"""

import re
import struct
import sys
import unittest

PROGRAMS = {}
INSTALLER = None
DESKTOP_ICON_256 = None
PUBLISHER = None

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
SIMPLIFIED_CHINESE = 0x0804
UNICODE_CODE_PAGE = 1200
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ICON_SIZES = [16, 24, 32, 48, 64, 256]


class PeImage:
    """The resources of a PE image: {(type, name, language): bytes}."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        assert self.data[pe:pe + 4] == b"PE\0\0", f"{path} is no PE image"
        sections, optional_size = struct.unpack_from("<H12xH", self.data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        directories = optional + (112 if magic == 0x20B else 96)
        self.resource_rva = struct.unpack_from("<I", self.data, directories + 2 * 8)[0]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            size, rva, raw_size, raw = struct.unpack_from("<IIII", self.data, table + 40 * i + 8)
            self.sections.append((rva, max(size, raw_size), raw))
        self.resources = {}
        if self.resource_rva:
            self.base = self.offset(self.resource_rva)
            self.walk(self.base, [])

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise AssertionError(f"RVA {rva:#x} lies in no section")

    def walk(self, directory, path):
        named, ids = struct.unpack_from("<HH", self.data, directory + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
            key = self.name(name) if name & 0x80000000 else name
            if target & 0x80000000:
                self.walk(self.base + (target & 0x7FFFFFFF), path + [key])
            else:
                rva, size = struct.unpack_from("<II", self.data, self.base + target)
                start = self.offset(rva)
                self.resources[tuple(path + [key])] = self.data[start:start + size]

    def name(self, entry):
        at = self.base + (entry & 0x7FFFFFFF)
        length = struct.unpack_from("<H", self.data, at)[0]
        return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")

    def of_type(self, kind):
        return {key[1:]: value for key, value in self.resources.items() if key[0] == kind}


def version_blocks(data, at=0):
    """One VS_VERSIONINFO-style block: (key, value bytes, text?, children)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, at)
    end = data.index(b"\0\0", at + 6)
    while (end - at - 6) % 2:
        end = data.index(b"\0\0", end + 1)
    key = data[at + 6:end].decode("utf-16-le")
    position = (end + 2 + 3) & ~3
    value_bytes = value_length * 2 if is_text else value_length
    value = data[position:position + value_bytes]
    position = (position + value_bytes + 3) & ~3
    children = []
    while position < at + length:
        child = version_blocks(data, position)
        children.append(child)
        position = (position + child[4] + 3) & ~3
    return key, value, is_text, children, length


def version_strings(image):
    """{table name: {key: text}} and the translations of the version resource."""
    versions = image.of_type(RT_VERSION)
    assert len(versions) == 1, versions.keys()
    (_, language), data = next(iter(versions.items()))
    key, _, _, children, _ = version_blocks(data)
    assert key == "VS_VERSION_INFO", key
    tables, translations = {}, []
    for child in children:
        if child[0] == "StringFileInfo":
            for table in child[3]:
                tables[table[0]] = {
                    entry[0]: entry[1].decode("utf-16-le").rstrip("\0") for entry in table[3]}
        elif child[0] == "VarFileInfo":
            for var in child[3]:
                translations += [struct.unpack_from("<HH", var[1], i)
                                 for i in range(0, len(var[1]), 4)]
    return language, tables, translations


class Manifests(unittest.TestCase):
    def test_both_programs_run_as_invoker_on_windows_10_only(self):
        for name, image in PROGRAMS.items():
            with self.subTest(program=name):
                manifests = image.of_type(RT_MANIFEST)
                self.assertEqual(list(manifests), [(1, SIMPLIFIED_CHINESE)])
                text = manifests[(1, SIMPLIFIED_CHINESE)].decode("utf-8")
                self.assertRegex(text, r'requestedExecutionLevel\s+level="asInvoker"')
                self.assertEqual(re.findall(r'supportedOS\s+Id="([^"]+)"', text), [WINDOWS_10])

    def test_the_window_program_asks_for_common_controls_6(self):
        text = PROGRAMS["velquin.exe"].of_type(RT_MANIFEST)[(1, SIMPLIFIED_CHINESE)].decode()
        self.assertRegex(text, r'name="Microsoft.Windows.Common-Controls"\s+version="6.0.0.0"')


class VersionResources(unittest.TestCase):
    def test_programs_are_simplified_chinese(self):
        for name, image in PROGRAMS.items():
            with self.subTest(program=name):
                language, tables, translations = version_strings(image)
                self.assertEqual(language, SIMPLIFIED_CHINESE)
                self.assertEqual(list(tables), ["080404b0"])
                self.assertEqual(translations, [(SIMPLIFIED_CHINESE, UNICODE_CODE_PAGE)])
                strings = tables["080404b0"]
                self.assertEqual(strings["OriginalFilename"], name)
                self.assertRegex(strings["FileDescription"], r"[\u4e00-\u9fff]")
                self.assertEqual(strings["FileVersion"], strings["ProductVersion"])

    def test_one_company_name_everywhere(self):
        images = dict(PROGRAMS, installer=INSTALLER)
        for name, image in images.items():
            with self.subTest(file=name):
                _, tables, translations = version_strings(image)
                self.assertEqual(translations, [(SIMPLIFIED_CHINESE, UNICODE_CODE_PAGE)])
                for table in tables.values():
                    self.assertEqual(table["CompanyName"], PUBLISHER)

    def test_descriptions_tell_the_programs_apart(self):
        descriptions = {version_strings(image)[1]["080404b0"]["FileDescription"]
                        for image in PROGRAMS.values()}
        self.assertEqual(len(descriptions), len(PROGRAMS))


class Icons(unittest.TestCase):
    def test_both_programs_hold_the_icon_at_every_size(self):
        with open(DESKTOP_ICON_256, "rb") as f:
            desktop_256 = f.read()
        for name, image in PROGRAMS.items():
            with self.subTest(program=name):
                groups = image.of_type(RT_GROUP_ICON)
                self.assertEqual(len(groups), 1)
                group = next(iter(groups.values()))
                icons = {key[0]: value for key, value in image.of_type(RT_ICON).items()}
                _, kind, count = struct.unpack_from("<HHH", group, 0)
                self.assertEqual(kind, 1)
                sizes = []
                for i in range(count):
                    width, height, _, _, _, bits, size, icon_id = struct.unpack_from(
                        "<BBBBHHIH", group, 6 + 14 * i)
                    width, height = width or 256, height or 256
                    self.assertEqual((width, bits, len(icons[icon_id])), (height, 32, size))
                    sizes.append(width)
                    if width == 256:
                        self.assertEqual(icons[icon_id], desktop_256)
                    else:
                        header = struct.unpack_from("<IiiHH", icons[icon_id], 0)
                        self.assertEqual(header, (40, width, 2 * width, 1, 32))
                self.assertEqual(sorted(sizes), ICON_SIZES)


if __name__ == "__main__":
    for path in sys.argv[1:3]:
        PROGRAMS[path.replace("\\", "/").rsplit("/", 1)[-1]] = PeImage(path)
    INSTALLER = PeImage(sys.argv[3])
    DESKTOP_ICON_256 = sys.argv[4]
    PUBLISHER = sys.argv[5]
    del sys.argv[1:6]
    unittest.main(verbosity=2)
