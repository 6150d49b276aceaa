"""Without a display to open the window on, the program says so in one
Chinese line on standard error and exits with status 1, as its usage
promises, instead of Qt's English messages and an abort: started with no
display at all, with a platform that does not exist, and with a Wayland
display that nobody serves."""

import os
import subprocess
import sys
import tempfile

import e2e

NO_DISPLAY_LINE = "对不起，无法打开图形显示，窗口无法创建！\n".encode()


def bare_environment(runtime_dir):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = runtime_dir
    return env


def run(executable, arguments, env):
    return subprocess.run([executable, *arguments], env=env, capture_output=True, timeout=30)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: no_display_case.py <path of the velquin executable>")
    executable = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="velquin-no-display-") as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        env = bare_environment(runtime_dir)
        cases = [
            ("no display", [], env),
            ("unknown platform", ["-platform", "velquin-none"], dict(env, DISPLAY=":0")),
            ("unreachable Wayland display", [],
             dict(env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="velquin-nowhere")),
        ]
        for name, arguments, case_env in cases:
            result = run(executable, arguments, case_env)
            if (result.returncode, result.stdout, result.stderr) != (1, b"", NO_DISPLAY_LINE):
                failures.append(f"{name}: status {result.returncode}, stdout {result.stdout!r}, "
                                f"stderr {result.stderr.decode(errors='replace')!r}")
    e2e.report(failures)


if __name__ == "__main__":
    main()
