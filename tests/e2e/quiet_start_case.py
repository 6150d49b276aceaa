"""A start on a machine without a sound device says nothing: the welcome
prompt that the main window plays once it is first active finds no device,
and neither the program nor ALSA writes a line to stderr about it.

The window is given the focus before Esc is typed, so its activation, and
with it the prompt, comes before the close. The player tries the device even
when it is stopped at once, and the program waits for it on the way out.

ALSA is pointed at a configuration whose only device is a card that does
not exist, so the case sees the same missing device on any machine."""

import os
import pathlib
import subprocess
import sys
import tempfile

import e2e

NO_DEVICE = "pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n"


def main(executable):
    xvfb, display = e2e.start_xvfb()
    app = None
    try:
        with tempfile.TemporaryDirectory(prefix="velquin-quiet-") as folder:
            config = pathlib.Path(folder, "asound.conf")
            config.write_text(NO_DEVICE)
            runtime = pathlib.Path(folder, "runtime")
            runtime.mkdir(mode=0o700)
            # A desktop session's runtime folder, which Qt would otherwise
            # miss aloud: stderr is then the program's alone.
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       ALSA_CONFIG_PATH=str(config), XDG_RUNTIME_DIR=str(runtime))
            env.pop("WAYLAND_DISPLAY", None)
            app = subprocess.Popen([executable], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
            window = e2e.wait_window(display)
            e2e.run_x(display, "xdotool", "windowfocus", "--sync", window)
            e2e.run_x(display, "xdotool", "key", "Escape")
            try:
                out, err = app.communicate(timeout=30)
            except subprocess.TimeoutExpired as error:
                app.kill()
                out, err = app.communicate()
                raise e2e.E2EFailure("program still running 30 s after Esc; stderr: "
                                     f"{err.decode(errors='replace')!r}") from error
        e2e.check(app.returncode == 0, f"exit status {app.returncode}")
        text = err.decode(errors="replace")
        e2e.check(text == "", f"the program wrote to stderr:\n{text}")
        e2e.check(out == b"", f"the program wrote to stdout: {out!r}")
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: quiet_start_case.py <path of the velquin executable>")
    try:
        main(sys.argv[1])
    except e2e.E2EFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
