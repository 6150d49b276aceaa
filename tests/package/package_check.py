"""The Debian package checked the way a packager checks it, without
installing it: build it with CPack from the built tree, unpack it into a
temporary folder, run lintian, desktop-file-validate and appstreamcli on it,
ask AppStream for its name, summary and description under a Chinese and an
English locale as a software centre does, check both manual pages in English
and in Chinese (their dates, and that `man -L zh_CN` finds the Chinese ones),
start the unpacked program with --version, --help and a wrong option without
a display, then under Xvfb, and find its window by its title and by the
window class that its desktop entry names.

usage: package_check.py <CPackConfig.cmake> <version> <application id> <window title>
"""

import datetime
import gzip
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))
import e2e  # noqa: E402

ICON_SIZES = (16, 32, 48, 64, 128, 256)
RUNTIME_DEPENDS = (
    "qt6-translations-l10n", "fonts-wqy-microhei", "libqt6gui6", "libasound2")
SHLIB_DEPENDS = ("libc6", "libqt6core6", "libqt6widgets6", "libstdc++6")


def run(*args, **kwargs):
    return subprocess.run(list(args), capture_output=True, encoding="utf-8", errors="replace",
                          timeout=600, **kwargs)


def build_package(cpack_config, folder):
    result = run("cpack", "--config", cpack_config, "-G", "DEB", "-B", folder)
    e2e.check(result.returncode == 0, f"cpack failed:\n{result.stdout}{result.stderr}")
    debs = list(pathlib.Path(folder).glob("*.deb"))
    e2e.check(len(debs) == 1, f"cpack made {debs}")
    return debs[0]


def depends_names(field):
    return {re.split(r"[ (]", entry.strip())[0] for entry in field.split(",")}


def check_control(deb, version):
    fields = {name: run("dpkg-deb", "-f", str(deb), name).stdout.strip()
              for name in ("Package", "Version", "Architecture", "Depends", "Maintainer")}
    e2e.check(fields["Package"] == "velquin", f"package name {fields['Package']!r}")
    e2e.check(fields["Version"] == version, f"package version {fields['Version']!r}")
    e2e.check(deb.name == f"velquin_{version}_{fields['Architecture']}.deb",
              f"file name {deb.name}")
    names = depends_names(fields["Depends"])
    for name in RUNTIME_DEPENDS + SHLIB_DEPENDS:
        e2e.check(name in names, f"Depends lacks {name}: {fields['Depends']}")


def check_contents(deb):
    listing = run("dpkg-deb", "-c", str(deb)).stdout
    paths = [line.split()[-1] for line in listing.splitlines()]
    e2e.check("./usr/bin/velquin" in paths, "no /usr/bin/velquin")
    outside = [p for p in paths if not p.startswith("./usr/") and p not in ("./",)]
    e2e.check(not outside, f"files outside /usr: {outside}")
    local = [p for p in paths if p.startswith("./usr/local")]
    e2e.check(not local, f"files under /usr/local: {local}")


def check_lintian(deb):
    result = run("lintian", "--fail-on", "error,warning", "--display-info", str(deb))
    tags = [line for line in result.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
    for line in tags:
        print("lintian:", line)
    e2e.check(result.returncode == 0 and not any(t[0] in "EW" for t in tags),
              f"lintian reports errors or warnings:\n{result.stdout}{result.stderr}")


def release_date(root):
    """The date of the changelog's newest entry, as 2026-12-16."""
    changelog = gzip.decompress((root / "usr/share/doc/velquin/changelog.gz").read_bytes())
    trailer = next(line for line in changelog.decode().splitlines() if line.startswith(" -- "))
    stamp = trailer.split(">", 1)[1].strip()
    return datetime.datetime.strptime(stamp, "%a, %d %b %Y %H:%M:%S %z").date().isoformat()


# The manual pages' languages: the folder under usr/share/man, and a
# section heading that only a page in that language has.
MAN_LANGUAGES = (("", ".SH NAME"), ("zh_CN", ".SH 名称"))


def check_program_files(root):
    """Stripped programs, each with its manual page in English and in
    Simplified Chinese, dated with the release."""
    date = release_date(root)
    for program in sorted((root / "usr/bin").iterdir()):
        sections = run("readelf", "-S", str(program)).stdout
        e2e.check(".symtab" not in sections, f"{program.name} is not stripped")
        for language, heading in MAN_LANGUAGES:
            page = root / "usr/share/man" / language / f"man1/{program.name}.1.gz"
            e2e.check(page.is_file(), f"no manual page for {program.name} in {page.parent}")
            lines = gzip.decompress(page.read_bytes()).decode().splitlines()
            e2e.check(heading in lines, f"{page}: no {heading!r}, not in its language")
            title = next(line for line in lines if line.startswith(".TH "))
            fields = re.findall(r'"([^"]*)"|(\S+)', title[4:])
            e2e.check(len(fields) >= 3 and fields[2][0] == date,
                      f"{page}: the date of {title!r} is not the release's, {date}")
        check_man_finds(root, program.name)


def check_man_finds(root, name):
    """`man -L zh_CN NAME` finds the Chinese page in the package's manual
    folder, and renders it without an error; other languages the English one."""
    env = dict(os.environ, MANPATH=str(root / "usr/share/man"), MANPAGER="cat", MANWIDTH="80",
               LC_ALL="C.UTF-8")
    for language, expected in (("zh_CN", f"zh_CN/man1/{name}.1.gz"), ("C", f"man1/{name}.1.gz")):
        found = run("man", "-L", language, "-w", name, env=env)
        e2e.check(found.stdout.strip() == str(root / "usr/share/man" / expected),
                  f"man -L {language} -w {name}: {found.stdout!r} {found.stderr!r}")
    shown = run("man", "-L", "zh_CN", name, env=env)
    e2e.check(shown.returncode == 0 and "名称" in shown.stdout,
              f"man -L zh_CN {name}: {shown.returncode} {shown.stderr!r}")


def png_size(path):
    header = path.read_bytes()[:24]
    e2e.check(header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def desktop_entry(path):
    entry = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


def check_desktop_files(root, app_id, version):
    """The desktop entry, the metainfo and the icons, all named by the
    application id, valid under the freedesktop and AppStream validators."""
    desktop = root / f"usr/share/applications/{app_id}.desktop"
    metainfo = root / f"usr/share/metainfo/{app_id}.metainfo.xml"
    e2e.check(desktop.is_file(), f"no desktop entry {desktop.name}")
    e2e.check(metainfo.is_file(), f"no metainfo {metainfo.name}")

    result = run("desktop-file-validate", str(desktop))
    e2e.check(result.returncode == 0 and not result.stdout.strip(),
              f"desktop-file-validate: {result.stdout}{result.stderr}")
    result = run("appstreamcli", "validate", "--no-net", "--pedantic", str(metainfo))
    e2e.check(result.returncode == 0, f"appstreamcli: {result.stdout}{result.stderr}")

    entry = desktop_entry(desktop)
    for key in ("Name", "Name[zh_CN]", "Name[zh_SG]", "Name[zh_TW]", "Name[zh_HK]", "Comment",
                "Comment[zh_CN]", "Keywords"):
        e2e.check(entry.get(key), f"desktop entry lacks {key}")
    e2e.check(entry["Icon"] == app_id, f"desktop entry icon {entry['Icon']!r}")
    e2e.check((root / "usr/bin" / entry["Exec"].split()[0]).is_file(),
              f"Exec {entry['Exec']!r} is not in the package")

    component = ElementTree.parse(metainfo).getroot()
    e2e.check(component.findtext("id") == app_id, "metainfo id")
    e2e.check(component.findtext("launchable") == f"{app_id}.desktop", "metainfo launchable")
    newest = component.find("releases/release")
    e2e.check(newest is not None and newest.get("version") == version,
              "the metainfo's newest release is not the package version")
    e2e.check(newest.get("date") == release_date(root),
              f"the metainfo's newest release is dated {newest.get('date')}, the changelog "
              f"{release_date(root)}")
    provided = sorted(binary.text for binary in component.findall("provides/binary"))
    programs = sorted(program.name for program in (root / "usr/bin").iterdir())
    e2e.check(provided == programs, f"the metainfo provides {provided}, the package has {programs}")
    e2e.check(component.find("screenshots/screenshot/image") is not None, "no screenshot")
    e2e.check(component.find("content_rating") is not None, "no content rating")

    check_software_centre_texts(root, app_id, entry)

    for size in ICON_SIZES:
        icon = root / f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png"
        e2e.check(icon.is_file(), f"no {size} px icon")
        e2e.check(png_size(icon) == (size, size), f"{icon.name} at {size} is {png_size(icon)}")
    return entry


def appstream_get(root, app_id, lang):
    """What `LANG=<lang> appstreamcli get --details` shows of the component
    with the package's metainfo in /usr/share/metainfo, as a software centre
    reads it: the unpacked folder is mounted there in a mount namespace of its
    own, so nothing is installed. The text as shown."""
    with tempfile.TemporaryDirectory(prefix="velquin-appstream-") as cache:
        script = ('mount --bind "$1" /usr/share/metainfo && '
                  'exec appstreamcli get --details --no-cache --cachepath "$2" "$3"')
        # GLib prints in the locale's character set; CHARSET keeps it UTF-8
        # where the Chinese locale itself is not generated.
        env = dict(os.environ, LANG=lang, CHARSET="UTF-8")
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        env.pop("LANGUAGE", None)
        result = run("unshare", "--mount", "--map-root-user", "sh", "-c", script, "sh",
                     str(root / "usr/share/metainfo"), cache, app_id, env=env)
    e2e.check(result.returncode == 0, f"appstreamcli get under {lang}: {result.returncode} "
                                      f"{result.stdout}{result.stderr}")
    return result.stdout


# A sentence of the metainfo's description in each language.
DESCRIPTIONS = {"zh_CN.UTF-8": "Velquin 批量生成QQ邮箱地址列表。",
                "C.UTF-8": "Velquin makes lists of QQ Mail addresses in bulk."}


def check_software_centre_texts(root, app_id, entry):
    """AppStream finds the Chinese name, summary and description under a
    Chinese locale and the English ones otherwise; the name and summary are
    the desktop entry's texts."""
    for lang, suffix in (("zh_CN.UTF-8", "[zh_CN]"), ("C.UTF-8", "")):
        text = appstream_get(root, app_id, lang)
        shown = dict(line.split(": ", 1) for line in text.splitlines() if ": " in line)
        flowing = " ".join(text.split())
        for other_lang, sentence in DESCRIPTIONS.items():
            wanted = other_lang == lang
            e2e.check((sentence in flowing) == wanted,
                      f"under {lang} AppStream's description {'lacks' if wanted else 'shows'} "
                      f"{sentence!r}:\n{text}")
        expected_name = entry[f"Name{suffix}"]
        expected_summary = entry[f"Comment{suffix}"]
        e2e.check(shown.get("Name") == expected_name,
                  f"under {lang} AppStream shows the name {shown.get('Name')!r}, "
                  f"not {expected_name!r}")
        e2e.check(shown.get("Summary") == expected_summary,
                  f"under {lang} AppStream shows the summary {shown.get('Summary')!r}, "
                  f"not {expected_summary!r}")


def without_display():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return env


def check_command_line(program, version):
    env = without_display()
    result = run(str(program), "--version", env=env)
    e2e.check((result.returncode, result.stdout) == (0, f"Velquin {version}\n"),
              f"--version: {result.returncode} {result.stdout!r} {result.stderr!r}")
    result = run(str(program), "--help", env=env)
    e2e.check(result.returncode == 0 and result.stdout.startswith("用法：velquin"),
              f"--help: {result.returncode} {result.stdout!r} {result.stderr!r}")
    result = run(str(program), "--no-such-option", env=env)
    e2e.check(result.returncode == 2 and not result.stdout
              and "用法：velquin" in result.stderr,
              f"wrong option: {result.returncode} {result.stdout!r} {result.stderr!r}")


def check_window(program, title, window_class):
    xvfb, display = e2e.start_xvfb()
    app = None
    try:
        app = e2e.start_app(str(program), display)
        window = e2e.wait_window(display, title).encode()
        # A search can fail while the loading splash goes away; try again.
        deadline = time.monotonic() + 20
        found = []
        while window not in found and time.monotonic() < deadline:
            found = e2e.run_x(display, "xdotool", "search", "--onlyvisible", "--class",
                              f"^{window_class}$", check_result=False).split()
            time.sleep(0.2)
        e2e.check(window in found,
                  f"the window's class is not {window_class!r}, the desktop entry's")
    finally:
        if app:
            if app.poll() is None:
                app.kill()
            app.wait()
            app.stdout.close()
        xvfb.terminate()
        xvfb.wait()


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cpack_config, version, app_id, title = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="velquin-package-") as folder:
        deb = build_package(cpack_config, os.path.join(folder, "build"))
        check_control(deb, version)
        check_contents(deb)
        root = pathlib.Path(folder, "root")
        subprocess.run(["dpkg-deb", "-x", str(deb), str(root)], check=True)
        check_program_files(root)
        entry = check_desktop_files(root, app_id, version)
        program = root / "usr/bin/velquin"
        check_command_line(program, version)
        check_window(program, title, entry["StartupWMClass"])
        check_lintian(deb)


if __name__ == "__main__":
    try:
        main()
    except e2e.E2EFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
