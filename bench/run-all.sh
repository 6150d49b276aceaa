#!/usr/bin/env bash
# Runs every benchmark built under the given build folder: each executable
# script here (timing.sh is only sourced). The Windows build's start under
# Wine (wine_startup_bench.sh) finds that build beside the given one and says
# that it is skipped where there is none.
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
for script in "$here"/*.sh; do
    [ "$(basename "$script")" = run-all.sh ] && continue
    [ -x "$script" ] || continue
    echo "== $(basename "$script")"
    "$script" "$build"
done
