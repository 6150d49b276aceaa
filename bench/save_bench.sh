#!/usr/bin/env bash
# Saves 10,000,000 mailbox addresses (180,000,000 bytes) through the program's
# writer and times, in the same folder, dd writing as many bytes and a seq/sed
# pipeline producing the same text. Goal: the save takes at most 1.5 times dd.
set -euo pipefail
build=${1:-build/release}
bench_exe="$build/bench/save_bench"
[ -x "$bench_exe" ] || { echo "save_bench not built in $build" >&2; exit 1; }

work=$(mktemp -d "$build/save-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
bytes=180000000

seconds_of() {  # runs "$@" and prints the wall-clock seconds it took
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

read -r save_s save_bytes < <("$bench_exe" "$work")
[ "$save_bytes" -eq "$bytes" ] || { echo "save wrote $save_bytes bytes, expected $bytes" >&2; exit 1; }
head -c 36 "$work/save.txt" | cmp -s - <(printf '100000000@qq.com\r\n100000001@qq.com\r\n') ||
    { echo "save text does not begin as expected" >&2; exit 1; }
tail -c 18 "$work/save.txt" | cmp -s - <(printf '109999999@qq.com\r\n') ||
    { echo "save text does not end as expected" >&2; exit 1; }
rm -f "$work/save.txt"

dd_s=$(seconds_of dd if=/dev/zero of="$work/dd.bin" bs=1000000 count=$((bytes / 1000000)) status=none)
rm -f "$work/dd.bin"

sed_pipeline() { seq 100000000 109999999 | sed 's/$/@qq.com\r/' >"$work/sed.txt"; }
sed_s=$(seconds_of sed_pipeline)
[ "$(stat -c %s "$work/sed.txt")" -eq "$bytes" ] || { echo "seq/sed wrote a different size" >&2; exit 1; }
rm -f "$work/sed.txt"

awk -v save="$save_s" -v dd="$dd_s" -v sed="$sed_s" 'BEGIN {
    printf "save 10,000,000 addresses (180,000,000 bytes): %.3f s\n", save
    printf "dd of the same bytes:                          %.3f s\n", dd
    printf "seq | sed of the same text:                    %.3f s\n", sed
    printf "save / dd:      %.2f (goal <= 1.5)\n", save / dd
    printf "seq+sed / save: %.2f\n", sed / save
}'
