#!/usr/bin/env bash
# The real program fills its list from empty under Xvfb; see program_fill.py.
set -euo pipefail
build=${1:-build/release}
# The end-to-end helpers that it shares read the build's program_facts.py.
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$build/tests/e2e" \
    python3 "$(dirname "$0")/program_fill.py" "$build/src/velquin"
