"""Start-up: from launch to the map of the main window titled as the program
titles it, against a bare Qt window of the same title and size
(bench/bare_window.cpp) started the same way on the same display. The two
alternate run by run, in PAIRS pairs (40 unless VELQUIN_STARTUP_BENCH_PAIRS
says otherwise), the order swapping every pair, so that a machine that slows
down or speeds up meets both alike; each pair gives one ratio, program /
bare window, and the median ratio counts, printed with the median times and
the spread of the ratios. startup_probe starts each process and waits for its
window without polling. Goal: median ratio at most 1.15.

The session bus weighs in: Qt's accessibility bridge opens it the first time
a widget reports a change, and a window of controls does that while they are
made, before the map, where the bare window does it after its map. With no
session bus in the environment (DBUS_SESSION_BUS_ADDRESS unset, as under a
bare Xvfb) that open launches one (dbus-launch --autolaunch). Run the
benchmark under dbus-run-session for a desktop session's figure, or give
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent after -- for one without the
bridge's bus.

With --earlier PROGRAM, a third program (an earlier build of this one, made
by tools/earlier_program.sh) takes its turn in every round as well, and its
ratio is printed beside the program's: the same measure of both builds on the
same display at the same time.

The rounds and the report are shared with the Windows build's start under
Wine (wine_startup_bench.py).

usage: startup_bench.py <build folder> [--earlier PROGRAM] [-- extra environment NAME=VALUE ...]
"""

import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

def start_xvfb():
    # -noreset: a desktop's display server stays up between two starts of a
    # program, while a bare Xvfb resets each time its last client leaves,
    # so that every start would meet a server just made again (and a start
    # that came during the reset would find no display).
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as pipe:
        number = pipe.readline().strip()
    if not number:
        process.kill()
        sys.exit("Xvfb did not report a display number")
    return process, ":" + number.decode()


def window_title(build):
    facts = pathlib.Path(build, "tests", "e2e", "program_facts.py")
    for line in facts.read_text().splitlines():
        if line.startswith("WINDOW_TITLE = "):
            return line.split("=", 1)[1].strip().strip('"')
    sys.exit(f"no window title in {facts}")


def timed_start(probe, title, command, env):
    """Milliseconds from starting `command` (a list: the program, then its
    arguments) to the map of its window titled `title`."""
    result = subprocess.run([str(probe), title, *map(str, command)], env=env,
                            capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        # A negative status is the signal that ended the probe.
        sys.exit(f"{command[-1]}: probe status {result.returncode}: {result.stderr.strip()}")
    # The probe's figure is its last line: the program shares its output.
    return float(result.stdout.split()[-1])


def alternated_runs(probe, title, commands, pairs, env):
    """{name: [milliseconds, ...]} for each of `commands` ({name: command}):
    one unmeasured start of each first, so that the file cache is warm for
    all, then `pairs` rounds, the order reversed every other round."""
    runs = {name: [] for name in commands}
    for command in commands.values():
        timed_start(probe, title, command, env)
    for pair in range(pairs):
        order = list(commands) if pair % 2 == 0 else list(reversed(commands))
        for name in order:
            runs[name].append(timed_start(probe, title, commands[name], env))
    return runs


def ratios(numerators, denominators):
    return sorted(n / d for n, d in zip(numerators, denominators))


def report(runs, pairs):
    """Prints the median times of the program and of the bare window, and the
    median and spread of their ratios pair by pair."""
    program_ratios = ratios(runs["program"], runs["bare"])
    print(f"start to the mapped window, {pairs} alternated pairs (medians): "
          f"program {statistics.median(runs['program']):.0f} ms, "
          f"bare Qt window {statistics.median(runs['bare']):.0f} ms")
    print(f"program / bare window: median {statistics.median(program_ratios):.2f}, spread "
          f"{program_ratios[0]:.2f} to {program_ratios[-1]:.2f} (goal: median <= 1.15)")


def pair_count():
    return int(os.environ.get("VELQUIN_STARTUP_BENCH_PAIRS", "40"))


def main():
    arguments = sys.argv[1:]
    build = pathlib.Path(arguments.pop(0) if arguments else "build/release")
    earlier = None
    if arguments[:1] == ["--earlier"] and len(arguments) >= 2:
        earlier = pathlib.Path(arguments[1])
        arguments = arguments[2:]
    extra = dict(item.split("=", 1) for item in arguments[1:]) if arguments[:1] == ["--"] else {}
    pairs = pair_count()
    probe = build / "bench" / "startup_probe"
    bare = build / "bench" / "bare_window"
    program = build / "src" / "velquin"
    for path in (probe, bare, program, *([earlier] if earlier else [])):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} not built (cmake --build --target velquin_benchmarks)")
    title = window_title(build)
    commands = {"program": [program], "bare": [bare]}
    if earlier:
        commands["earlier"] = [earlier]
    xvfb, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="velquin-startup-") as home:
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home)
            env.pop("WAYLAND_DISPLAY", None)
            env.update(extra)
            runs = alternated_runs(probe, title, commands, pairs, env)
    finally:
        xvfb.terminate()
        xvfb.wait()
    report(runs, pairs)
    if earlier:
        earlier_ratios = ratios(runs["earlier"], runs["bare"])
        against_earlier = ratios(runs["program"], runs["earlier"])
        print(f"earlier build: median {statistics.median(runs['earlier']):.0f} ms, / bare window: "
              f"median {statistics.median(earlier_ratios):.2f}, spread {earlier_ratios[0]:.2f} to "
              f"{earlier_ratios[-1]:.2f}")
        print(f"program / earlier build: median {statistics.median(against_earlier):.2f}, spread "
              f"{against_earlier[0]:.2f} to {against_earlier[-1]:.2f} ({earlier})")
    bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "none (autolaunched)")
    print(f"session bus: {extra.get('DBUS_SESSION_BUS_ADDRESS', bus)}")
    if extra:
        print(f"extra environment: {extra}")


if __name__ == "__main__":
    main()
