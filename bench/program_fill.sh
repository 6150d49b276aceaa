#!/usr/bin/env bash
# The real program fills its list from empty under Xvfb; see program_fill.py.
set -euo pipefail
build=${1:-build/release}
python3 "$(dirname "$0")/program_fill.py" "$build/src/velquin"
