#!/usr/bin/env bash
# One Wine session for the Windows tests: a fresh Wine prefix and an Xvfb
# server of its own, made once per test run and shared by every Windows case.
#
#   wine-session.sh start DIR                  new prefix DIR/prefix reporting Windows 10,
#                                              Xvfb, wineboot --init
#   wine-session.sh run DIR PROGRAM [ARGS...]  runs a Windows program in the session
#                                              (under VELQUIN_WINE_LOCALE, if set)
#   wine-session.sh stop DIR                   ends the session's wineserver and Xvfb
#
# Run as root, `start` also mounts a 1 MiB tmpfs on DIR/small-disk, a disk
# that the save tests can fill (Wine sees it through its drive Z:).
#
# ctest runs `start` and `stop` as the setup and cleanup of the fixture that
# every Windows test requires, and `run` is the build's cross-compiling
# emulator, so the core's test programs run through it as well.
set -euo pipefail

command=${1:?usage: wine-session.sh start|run|stop DIR [PROGRAM ARGS...]}
dir=$(realpath -m "${2:?the session folder is missing}")
shift 2

export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
# No Mono or Gecko: the programs need neither, and Wine would offer to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# No menu entries or file associations in the Linux desktop for what the
# tests install into the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
# Command lines and file names pass between Linux and Windows as UTF-8.
export LC_ALL=C.UTF-8

session_display() {
    [ -s "$dir/display" ] || { echo "no Wine session in $dir: run 'start' first" >&2; exit 125; }
    cat "$dir/display"
}

stop() {
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
    fi
    if mountpoint -q "$dir/small-disk" 2>/dev/null; then
        umount -l "$dir/small-disk" || true
    fi
    if [ -s "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$dir/display" "$dir/xvfb.pid"
}

start() {
    stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$dir"
    # Xvfb picks a free display number and writes it into the file.
    rm -f "$dir/display.number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display.number" \
        >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    local number=""
    for _ in $(seq 600); do
        number=$(tr -dc 0-9 <"$dir/display.number")
        [ -n "$number" ] && break
        sleep 0.1
    done
    [ -n "$number" ] || { echo "Xvfb did not start (see $dir/xvfb.log)" >&2; stop; exit 1; }
    echo ":$number" >"$dir/display"
    export DISPLAY=":$number"
    # The small disk exists only where it could be mounted.
    rmdir "$dir/small-disk" 2>/dev/null || true
    if [ "$(id -u)" -eq 0 ]; then
        mkdir -p "$dir/small-disk"
        mount -t tmpfs -o size=1m tmpfs "$dir/small-disk" 2>/dev/null || {
            rmdir "$dir/small-disk"
            echo "no small disk: a tmpfs cannot be mounted here"
        }
    fi
    local began=$SECONDS
    # A wineserver that stays until `stop`, so that Wine's own background
    # programs (services, the desktop) start once, here, with their output
    # in the log: started by a test's program they would hold that test's
    # output pipes open after it ends.
    mkdir -p "$WINEPREFIX"
    wineserver -p >>"$dir/wine.log" 2>&1
    wineboot --init >>"$dir/wine.log" 2>&1 || { tail "$dir/wine.log" >&2; exit 1; }
    # The prefix reports Windows 10, the oldest Windows the programs run on,
    # whatever this Wine's default is.
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >>"$dir/wine.log" 2>&1
    # The desktop process (explorer.exe /desktop) starts with the first
    # program that opens a window; rundll32 opens a hidden one.
    wine rundll32.exe user32.dll,GetDesktopWindow >>"$dir/wine.log" 2>&1
    echo "Wine prefix made in $((SECONDS - began)) s; display $DISPLAY"
}

case $command in
    start) start ;;
    stop) stop ;;
    run)
        DISPLAY=$(session_display)
        export DISPLAY
        # Another locale for this program, e.g. zh_CN.UTF-8: Wine then gives it
        # that locale's ANSI code page (936). LOCPATH may name where it is made.
        if [ -n "${VELQUIN_WINE_LOCALE:-}" ]; then
            export LC_ALL=$VELQUIN_WINE_LOCALE
        fi
        exec wine "$@"
        ;;
    *) echo "unknown command: $command" >&2; exit 2 ;;
esac
