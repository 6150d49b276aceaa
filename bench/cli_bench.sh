#!/usr/bin/env bash
# velquin-cli side by side with the system's own tools, 100,000,000 addresses
# (1,800,000,000 bytes) each, in one run:
#   to /dev/null    against head -c BYTES /dev/zero      goal: at most 2 times
#   to /dev/null    against seq | sed                    goal: at least 20 times faster
# The fast ones are run three times and their medians count; seq | sed once.
# velquin-cli -o FILE against the disk's limit is measured by save_bench.sh.
# VELQUIN_CLI_BENCH_ROWS sets a smaller count for a quick look.
set -euo pipefail
build=${1:-build/release}
cli="$build/src/velquin-cli"
[ -x "$cli" ] || { echo "velquin-cli not built in $build" >&2; exit 1; }

rows=${VELQUIN_CLI_BENCH_ROWS:-100000000}
first=100000000
last=$((first + rows - 1))
repeats=3

work=$(mktemp -d "$build/cli-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"

median_of() {  # median seconds of $repeats runs of "$@"
    local times=()
    for _ in $(seq "$repeats"); do
        times+=("$(seconds_of "$@")")
    done
    printf '%s\n' "${times[@]}" | median
}

cli_to_null() { "$cli" "$first" "$last" --quiet >/dev/null; }
head_to_null() { head -c "$bytes" /dev/zero >/dev/null; }
sed_to_null() { seq "$first" "$last" | sed "s/\$/@$domain\r/" >/dev/null; }
cli_to_file() { "$cli" "$first" "$last" --quiet -o "$work/list.txt"; }

# The file run first: its size is the byte count, and its text is checked.
cli_to_file
bytes=$(stat -c %s "$work/list.txt")
domain=$(head -n 1 "$work/list.txt" | tr -d '\r' | cut -d@ -f2)
[ "$(head -n 1 "$work/list.txt")" = "$first@$domain"$'\r' ] &&
    [ "$(tail -n 1 "$work/list.txt")" = "$last@$domain"$'\r' ] ||
    { echo "velquin-cli wrote an unexpected text" >&2; exit 1; }
[ "$("$cli" "$first" "$last" --quiet | wc -c)" -eq "$bytes" ] ||
    { echo "standard output and file differ in size" >&2; exit 1; }

rm -f "$work/list.txt"
null_s=$(median_of cli_to_null)
head_s=$(median_of head_to_null)
sed_s=$(seconds_of sed_to_null)

awk -v rows="$rows" -v bytes="$bytes" -v null="$null_s" -v head="$head_s" -v sed="$sed_s" \
    -v n="$repeats" 'BEGIN {
    printf "%d addresses, %d bytes; medians of %d runs (seq | sed: one run)\n", rows, bytes, n
    printf "velquin-cli > /dev/null:            %8.3f s\n", null
    printf "head -c /dev/zero > /dev/null:      %8.3f s\n", head
    printf "seq | sed > /dev/null:              %8.3f s\n", sed
    printf "ratio /dev/null, cli / head:        %8.2f (goal <= 2)\n", null / head
    printf "ratio /dev/null, seq|sed / cli:     %8.2f (goal >= 20)\n", sed / null
}'
