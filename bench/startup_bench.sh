#!/usr/bin/env bash
# The program's start against a bare Qt window's; see startup_bench.py.
# VELQUIN_STARTUP_EARLIER names an earlier build (tools/earlier_program.sh)
# to time in the same rounds.
set -euo pipefail
build=${1:-build/release}
python3 "$(dirname "$0")/startup_bench.py" "$build" \
    ${VELQUIN_STARTUP_EARLIER:+--earlier "$VELQUIN_STARTUP_EARLIER"}
