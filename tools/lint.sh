#!/usr/bin/env bash
# The project's static checks over the product's and the tests' sources that
# the build directories' compile databases list: clang-tidy with .clang-tidy's
# checks, then cppcheck. Any finding fails.
#
# BUILD_DIR is this machine's build (its sources and tests). WINDOWS_BUILD_DIR,
# where given, is the MinGW-w64 cross build: its sources that BUILD_DIR does not
# compile (the Windows platform folder, the Windows-only tests) are checked too,
# by clang-tidy as the cross compiler sees them (its target and its C++ headers).
# Usage: tools/lint.sh BUILD_DIR [JOBS] [WINDOWS_BUILD_DIR]
set -euo pipefail
build=${1:?usage: tools/lint.sh BUILD_DIR [JOBS] [WINDOWS_BUILD_DIR]}
jobs=${2:-2}
windows_build=${3:-}
cd "$(dirname "$0")/.."

# The entries of a compile database for the sources under src/ and tests/,
# without the files the build generates (they exist only once their targets
# are built), and without the files that EXCLUDED_DATABASE already lists.
lint_entries() {
    python3 - "$@" <<'PY'
import json, os, sys
database, output = sys.argv[1], sys.argv[2]
excluded = set()
if len(sys.argv) > 3:
    excluded = {e["file"] for e in json.load(open(sys.argv[3]))}
roots = tuple(os.path.abspath(d) + os.sep for d in ("src", "tests"))
entries = [e for e in json.load(open(database))
           if e["file"].startswith(roots) and e["file"] not in excluded]
json.dump(entries, open(output, "w"))
PY
}

files_of() {
    python3 -c 'import json,sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
        "$1" | sort -u
}

# clang-tidy DATABASE_DIR ENTRIES [EXTRA_ARG...]
tidy() {
    local database=$1 entries=$2
    shift 2
    files_of "$entries" |
        xargs -P "$jobs" -n 8 clang-tidy -p "$database" --quiet --warnings-as-errors='*' "$@"
}

# The C++ library headers of the compiler that a compile database names: clang
# finds the MinGW-w64 C headers by the compiler's target, but not the C++
# headers of a GCC whose version folder carries a thread model ("12-posix").
cxx_header_args() {
    local compiler
    compiler=$(python3 -c 'import json,sys; e=json.load(open(sys.argv[1]))[0]; print((e.get("arguments") or e["command"].split())[0])' "$1")
    echo | "$compiler" -x c++ -E -v - 2>&1 |
        sed -n '/#include <...> search starts here:/,/End of search list./p' |
        awk '$1 ~ /\/c\+\+/ { print "--extra-arg=-isystem" $1 }'
}

lint_entries "$build/compile_commands.json" "$build/lint_commands.json"
tidy "$build" "$build/lint_commands.json"

if [ -n "$windows_build" ]; then
    lint_entries "$windows_build/compile_commands.json" "$windows_build/lint_commands.json" \
        "$build/compile_commands.json"
    mapfile -t header_args < <(cxx_header_args "$windows_build/lint_commands.json")
    tidy "$windows_build" "$windows_build/lint_commands.json" "${header_args[@]}"
fi

# cppcheck reads the product's sources as they are, and the tests with the
# googletest macros known to it. It stops on the chrono literals of one test
# (an internal error of cppcheck 2.10, no finding), which is left out.
entries_under() {
    python3 - "$@" <<'PY'
import json, os, sys
folder = os.path.abspath(sys.argv[1]) + os.sep
entries = [e for e in json.load(open(sys.argv[2])) if e["file"].startswith(folder)]
json.dump(entries, open(sys.argv[3], "w"))
PY
}
entries_under src "$build/lint_commands.json" "$build/lint_src_commands.json"
entries_under tests "$build/lint_commands.json" "$build/lint_tests_commands.json"
checks=(--enable=warning,performance,portability --inline-suppr --quiet --error-exitcode=1
        --suppress='*:build/*')
cppcheck "${checks[@]}" --project="$build/lint_src_commands.json"
cppcheck "${checks[@]}" --library=googletest --project="$build/lint_tests_commands.json" \
    --suppress='cppcheckError:*tests/core/RunControllerTest.cpp'
