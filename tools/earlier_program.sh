#!/usr/bin/env bash
# Builds the window program as it was at an earlier commit, for the start-up
# benchmark's --earlier. By default the commit is e5edae5, the last one before
# Qt's Chinese catalogue, the accessible names, the splash's caption and the
# packaging came in. The sources are taken with git archive (the checkout is
# left alone) and built with the release settings into FOLDER. Prints the
# built program's path.
# usage: tools/earlier_program.sh [COMMIT] [FOLDER]
set -euo pipefail
commit=${1:-e5edae5}
root=$(git rev-parse --show-toplevel)
folder=${2:-$root/build/earlier-$commit}
mkdir -p "$folder/source"
if [ ! -f "$folder/source/CMakeLists.txt" ]; then
    git -C "$root" archive "$commit" | tar -x -C "$folder/source"
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$folder/source" -B "$folder/build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >&2
cmake --build "$folder/build" --target velquin -j "$(nproc)" >&2
echo "$folder/build/src/velquin"
