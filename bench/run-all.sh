#!/usr/bin/env bash
# Runs every benchmark built under the given build folder.
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
for script in "$here"/*.sh; do
    [ "$(basename "$script")" = run-all.sh ] && continue
    echo "== $(basename "$script")"
    "$script" "$build"
done
