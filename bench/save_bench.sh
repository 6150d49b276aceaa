#!/usr/bin/env bash
# Saves 10,000,000 mailbox addresses (180,000,000 bytes) through the program's
# writer and times, in the same folder, dd writing as many bytes and a seq/sed
# pipeline producing the same text. Each is run five times; the medians count.
# Goal: the save takes at most 1.5 times dd.
#
# The save ends with the file on the disk (its commit syncs before it replaces
# the target), which plain dd does not wait for; dd with conv=fdatasync is
# printed beside it for that reason.
set -euo pipefail
build=${1:-build/release}
bench_exe="$build/bench/save_bench"
[ -x "$bench_exe" ] || { echo "save_bench not built in $build" >&2; exit 1; }

work=$(mktemp -d "$build/save-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
bytes=180000000
repeats=5

seconds_of() {  # runs "$@" and prints the wall-clock seconds it took
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

check_save() {
    [ "$(stat -c %s "$work/save.txt")" -eq "$bytes" ] ||
        { echo "save wrote $(stat -c %s "$work/save.txt") bytes, expected $bytes" >&2; exit 1; }
    head -c 36 "$work/save.txt" | cmp -s - <(printf '100000000@qq.com\r\n100000001@qq.com\r\n') ||
        { echo "save text does not begin as expected" >&2; exit 1; }
    tail -c 18 "$work/save.txt" | cmp -s - <(printf '109999999@qq.com\r\n') ||
        { echo "save text does not end as expected" >&2; exit 1; }
}

dd_plain() { dd if=/dev/zero of="$work/dd.bin" bs=1000000 count=$((bytes / 1000000)) status=none; }
dd_synced() { dd_plain conv=fdatasync; }
sed_pipeline() { seq 100000000 109999999 | sed 's/$/@qq.com\r/' >"$work/sed.txt"; }

save_times=() dd_times=() sync_times=() sed_times=()
for _ in $(seq "$repeats"); do
    read -r s _ < <("$bench_exe" "$work")
    save_times+=("$s")
    check_save
    rm -f "$work/save.txt"
    dd_times+=("$(seconds_of dd_plain)")
    rm -f "$work/dd.bin"
    sync_times+=("$(seconds_of dd_synced)")
    rm -f "$work/dd.bin"
    sed_times+=("$(seconds_of sed_pipeline)")
    [ "$(stat -c %s "$work/sed.txt")" -eq "$bytes" ] || { echo "seq/sed wrote a different size" >&2; exit 1; }
    rm -f "$work/sed.txt"
done

save_s=$(printf '%s\n' "${save_times[@]}" | median)
dd_s=$(printf '%s\n' "${dd_times[@]}" | median)
sync_s=$(printf '%s\n' "${sync_times[@]}" | median)
sed_s=$(printf '%s\n' "${sed_times[@]}" | median)

awk -v save="$save_s" -v dd="$dd_s" -v sync="$sync_s" -v sed="$sed_s" -v n="$repeats" 'BEGIN {
    printf "median of %d runs, 180,000,000 bytes each\n", n
    printf "save of 10,000,000 addresses:  %.3f s\n", save
    printf "dd:                            %.3f s\n", dd
    printf "seq | sed:                     %.3f s\n", sed
    printf "save / dd:                     %.2f (goal <= 1.5)\n", save / dd
    printf "seq|sed / save:                %.2f\n", sed / save
    printf "(dd conv=fdatasync:            %.3f s; save / that: %.2f)\n", sync, save / sync
}'
