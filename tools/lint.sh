#!/usr/bin/env bash
# The project's static checks over the product sources that a build directory's
# compile database lists (the sources of this platform, not the other's):
# clang-tidy with .clang-tidy's checks, then cppcheck. Any finding fails.
# Usage: tools/lint.sh BUILD_DIR [JOBS]
set -euo pipefail
build=${1:?usage: tools/lint.sh BUILD_DIR [JOBS]}
jobs=${2:-2}
cd "$(dirname "$0")/.."

# The product's entries of the compile database, without the files the build
# generates, which exist only once their targets are built.
python3 - "$build/compile_commands.json" "$build/lint_commands.json" <<'PY'
import json, os, sys
src = os.path.abspath("src") + os.sep
entries = [e for e in json.load(open(sys.argv[1])) if e["file"].startswith(src)]
json.dump(entries, open(sys.argv[2], "w"))
PY

python3 -c 'import json,sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
    "$build/lint_commands.json" | sort -u |
    xargs -P "$jobs" -n 8 clang-tidy -p "$build" --quiet --warnings-as-errors='*'

cppcheck --enable=warning,performance,portability --inline-suppr --quiet --error-exitcode=1 \
    --project="$build/lint_commands.json" --suppress='*:build/*'
