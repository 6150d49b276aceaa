#!/usr/bin/env bash
# The Windows build's start under Wine against a bare Qt window's; see
# wine_startup_bench.py. The Windows build is the folder beside the given one
# (build/windows beside build/release) unless VELQUIN_WINDOWS_BUILD names
# another. Without that build, or without Wine, the benchmark is skipped.
set -euo pipefail
build=${1:-build/release}
windows=${VELQUIN_WINDOWS_BUILD:-$(dirname "$build")/windows}
skip() {
    echo "skipped: $*"
    exit 0
}
[ -f "$windows/src/velquin.exe" ] || skip "no Windows build in $windows (make windows makes it)"
[ -f "$windows/bench/bare_window.exe" ] ||
    skip "no $windows/bench/bare_window.exe (make windows, then make bench)"
command -v wine >/dev/null || skip "Wine is not installed"
python3 "$(dirname "$0")/wine_startup_bench.py" "$build" "$windows"
