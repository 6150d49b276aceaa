#!/bin/sh
# Runs a widget test program where Qt's accessibility bridge is active: on a
# real X server (Xvfb) in a D-Bus session and a runtime folder of its own,
# with the accessibility bus started before the program (Qt's bridge waits
# for the bus to appear; it does not start it) and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as when a screen reader listens.
# Usage: on_accessibility_bus.sh PROGRAM [ARGUMENT...]
set -eu
runtime=$(mktemp -d "${TMPDIR:-/tmp}/velquin-a11y-XXXXXX")
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
unset AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"' sh "$@"
