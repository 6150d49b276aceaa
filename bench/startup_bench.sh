#!/usr/bin/env bash
# The program's start against a bare Qt window's; see startup_bench.py.
set -euo pipefail
build=${1:-build/release}
python3 "$(dirname "$0")/startup_bench.py" "$build"
