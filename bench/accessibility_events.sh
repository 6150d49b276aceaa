#!/usr/bin/env bash
# AT-SPI events a second during a run, as a screen reader receives them; see
# accessibility_events.py. Needs Debian's python3 for pyatspi.
set -euo pipefail
build=${1:-build/release}
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$build/tests/e2e" \
    /usr/bin/python3 "$(dirname "$0")/accessibility_events.py" "$build/src/velquin"
