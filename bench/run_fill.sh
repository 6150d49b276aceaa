#!/usr/bin/env bash
# Fills the result list from empty (2,147,483,647 rows) through the run
# controller; prints rows per second and resident memory. Goal: under 10 s,
# under 150 MB.
set -euo pipefail
build=${1:-build/release}
bench_exe="$build/bench/run_fill"
[ -x "$bench_exe" ] || { echo "run_fill not built in $build" >&2; exit 1; }
"$bench_exe"
