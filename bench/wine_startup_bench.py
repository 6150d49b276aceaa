"""Start-up of the Windows build under Wine: from launch to the map of
velquin.exe's main window, against a bare Qt window (bench/bare_window.cpp)
built from the same static Qt with the same title and size. The measure, the
rounds and the report are the Linux start-up benchmark's (startup_bench.py):
the same probe on the same X display, PAIRS alternated pairs (40 unless
VELQUIN_STARTUP_BENCH_PAIRS says otherwise), one unmeasured start of each
first, the median ratio with its spread. Goal: median ratio at most 1.15.

Both programs run in one Wine session of their own, made as the Windows tests
make theirs (tools/wine-session.sh): a fresh prefix reporting Windows 10, an
Xvfb of its own, and a wineserver that stays up from the first start to the
last, so that each start is a program's start and not Wine's. Each program
runs as on a Simplified Chinese Windows, in code page 936 (tests/windows/wine.py).
A start under Wine holds the Wine loader's start as well, for both programs
alike: the session's `run` execs `wine`, which becomes the program's process,
so the probe's SIGTERM once the window is mapped ends the program itself.

usage: wine_startup_bench.py <Linux build folder> <Windows build folder>
"""

import os
import pathlib
import subprocess
import sys
import tempfile

# The shared modules are imported from the source tree: no bytecode is left there.
sys.dont_write_bytecode = True
HERE = pathlib.Path(__file__).resolve().parent
SESSION_SCRIPT = HERE.parent / "tools" / "wine-session.sh"
sys.path.insert(0, str(HERE.parent / "tests" / "windows"))
import startup_bench  # noqa: E402  the probe's timing, the rounds and the report
import wine  # noqa: E402  the Wine session of the Windows tests and its Chinese locale


def wine_version():
    result = subprocess.run(["wine", "--version"], capture_output=True, text=True, timeout=30)
    return result.stdout.strip() or "Wine of unknown version"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.rsplit("usage: ", 1)[1])
    build, windows_build = (pathlib.Path(a) for a in sys.argv[1:])
    pairs = startup_bench.pair_count()
    probe = build / "bench" / "startup_probe"
    program = windows_build / "src" / "velquin.exe"
    bare = windows_build / "bench" / "bare_window.exe"
    if not os.access(probe, os.X_OK):
        sys.exit(f"{probe} not built (cmake --build --target velquin_benchmarks)")
    for path in (program, bare):
        if not path.is_file():
            sys.exit(f"{path} not built (make windows, then make bench)")
    title = startup_bench.window_title(build)
    with tempfile.TemporaryDirectory(prefix="velquin-wine-startup-") as folder:
        session_folder = os.path.join(folder, "session")
        locales = os.path.join(folder, "locales")
        os.mkdir(locales)
        env = wine.chinese_locale(locales)
        subprocess.run([SESSION_SCRIPT, "start", session_folder], check=True,
                       stdout=subprocess.DEVNULL, timeout=600)
        try:
            session = wine.Wine(SESSION_SCRIPT, session_folder)
            env["DISPLAY"] = session.display
            commands = {"program": session.command(program.resolve()),
                        "bare": session.command(bare.resolve())}
            runs = startup_bench.alternated_runs(probe, title, commands, pairs, env)
        finally:
            subprocess.run([SESSION_SCRIPT, "stop", session_folder], timeout=120)
    print(f"Windows build under {wine_version()}, code page 936, one wineserver for all starts")
    startup_bench.report(runs, pairs)


if __name__ == "__main__":
    main()
