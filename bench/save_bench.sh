#!/usr/bin/env bash
# The two saves to a file, each against the disk's streaming limit:
#   window   the window's save of a long list (a background save through
#            SaveWriter), run by save_bench
#   cli      velquin-cli START END -o FILE
# 100,000,000 mailbox addresses (1,800,000,000 bytes) each. The limit is dd
# writing as many bytes from /dev/zero in 8 MiB blocks around the file cache
# (oflag=direct), in the same folder. Program and dd alternate run by run, in
# PAIRS pairs (5 unless given), so that a disk that slows down or speeds up
# meets both alike; each pair gives one ratio, program / dd, and the median
# ratio counts, printed with its spread (lowest and highest). Whole processes
# are timed: start-up, and the save's final fdatasync, which is part of its
# promise (the file is on the disk when the save says it is saved), count;
# dd's direct writes need none. Each timed run starts after an untimed sync,
# so that none of them pays for the flush of what the run before it left in
# the disk's cache.
# Goal: the median ratio at most 1.0 for both.
# VELQUIN_SAVE_BENCH_ROWS and VELQUIN_SAVE_BENCH_PAIRS set a smaller run.
set -euo pipefail
build=${1:-build/release}
bench_exe="$build/bench/save_bench"
cli="$build/src/velquin-cli"
[ -x "$bench_exe" ] || { echo "save_bench not built in $build" >&2; exit 1; }
[ -x "$cli" ] || { echo "velquin-cli not built in $build" >&2; exit 1; }

rows=${VELQUIN_SAVE_BENCH_ROWS:-100000000}
pairs=${VELQUIN_SAVE_BENCH_PAIRS:-5}
[ "$pairs" -ge 5 ] || { echo "at least 5 pairs" >&2; exit 1; }
first=100000000
last=$((first + rows - 1))

work=$(mktemp -d "$build/save-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"

save_window() { "$bench_exe" "$work" "$rows" >/dev/null; }
save_cli() { "$cli" "$first" "$last" --quiet -o "$work/save.txt"; }

check_save() {  # the file each save leaves: size, first and last lines
    local domain
    domain=$(head -n 1 "$work/save.txt" | tr -d '\r' | cut -d@ -f2)
    [ "$(head -n 1 "$work/save.txt")" = "$first@$domain"$'\r' ] &&
        [ "$(tail -n 1 "$work/save.txt")" = "$last@$domain"$'\r' ] ||
        { echo "the save wrote an unexpected text" >&2; exit 1; }
    stat -c %s "$work/save.txt"
}

settled() {  # a command, timed after every earlier write has reached the disk
    sync
    seconds_of "$@"
}

dd_direct() {  # bytes; the file is removed outside the timing, as the save's is
    dd if=/dev/zero of="$work/dd.bin" bs=8M iflag=count_bytes count="$1" oflag=direct status=none
}

dd_synced() {  # bytes; as dd_direct, then synced as the save syncs: the disk's cache flushed
    dd if=/dev/zero of="$work/dd.bin" bs=8M iflag=count_bytes count="$1" oflag=direct conv=fdatasync \
        status=none
}

spread() {  # ratios on standard input: "median lowest highest"
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1], v[NR] }'
}

measure() {  # name, then the save's function
    local name=$1 save=$2 bytes=0 limit synced program ratios=() synced_ratios=() dd_times=() save_times=()
    for _ in $(seq "$pairs"); do
        [ "$bytes" -gt 0 ] || { "$save"; bytes=$(check_save); rm -f "$work/save.txt"; }
        limit=$(settled dd_direct "$bytes")
        rm -f "$work/dd.bin"
        synced=$(settled dd_synced "$bytes")
        rm -f "$work/dd.bin"
        program=$(settled "$save")
        [ "$(check_save)" -eq "$bytes" ] || { echo "$name: size changed" >&2; exit 1; }
        rm -f "$work/save.txt"
        dd_times+=("$limit")
        save_times+=("$program")
        ratios+=("$(awk -v p="$program" -v d="$limit" 'BEGIN { printf "%.3f\n", p / d }')")
        synced_ratios+=("$(awk -v p="$program" -v d="$synced" 'BEGIN { printf "%.3f\n", p / d }')")
    done
    read -r median low high < <(printf '%s\n' "${ratios[@]}" | spread)
    read -r synced_median synced_low synced_high < <(printf '%s\n' "${synced_ratios[@]}" | spread)
    awk -v name="$name" -v bytes="$bytes" -v n="$pairs" -v median="$median" -v low="$low" \
        -v high="$high" -v smedian="$synced_median" -v slow="$synced_low" -v shigh="$synced_high" \
        -v save="$(printf '%s\n' "${save_times[@]}" | median)" \
        -v dd="$(printf '%s\n' "${dd_times[@]}" | median)" 'BEGIN {
        printf "%-6s %d bytes, %d pairs: save %.3f s, dd %.3f s (medians)\n", name, bytes, n, save, dd
        printf "       save / dd: median %.2f, spread %.2f to %.2f (goal: median <= 1.0)\n", median, low, high
        printf "       save / dd conv=fdatasync: median %.2f, spread %.2f to %.2f (the sync counted on both sides)\n", smedian, slow, shigh
    }'
}

echo "$rows addresses; velquin-cli -o and the window's save, each against dd bs=8M oflag=direct"
measure window save_window
measure cli save_cli
