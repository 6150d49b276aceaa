#!/usr/bin/env bash
# Saves 10,000,000 and 100,000,000 mailbox addresses (180,000,000 and
# 1,800,000,000 bytes) through the program's writer and measures, in the same
# folder and the same run, the disk's streaming limit: dd writing as many bytes
# in 8 MiB blocks around the file cache (oflag=direct), just before and just
# after each save. The save ends with its file on the disk, so that limit is
# what it is measured against; dd through the cache with conv=fdatasync, which
# also ends on the disk, is printed beside it. The small size is also timed
# against a seq/sed pipeline producing the same text. Medians count.
# Goal: at 1.8 GB the save takes at most 1.3 times the limit.
set -euo pipefail
build=${1:-build/release}
bench_exe="$build/bench/save_bench"
[ -x "$bench_exe" ] || { echo "save_bench not built in $build" >&2; exit 1; }

work=$(mktemp -d "$build/save-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
first=100000000

# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"

check_save() {  # rows bytes
    local last=$((first + $1 - 1))
    [ "$(stat -c %s "$work/save.txt")" -eq "$2" ] ||
        { echo "save wrote $(stat -c %s "$work/save.txt") bytes, expected $2" >&2; exit 1; }
    head -c 36 "$work/save.txt" | cmp -s - <(printf '100000000@qq.com\r\n100000001@qq.com\r\n') ||
        { echo "save text does not begin as expected" >&2; exit 1; }
    tail -c 18 "$work/save.txt" | cmp -s - <(printf '%s@qq.com\r\n' "$last") ||
        { echo "save text does not end as expected" >&2; exit 1; }
}

dd_bytes() {  # bytes, then dd's own flags
    local bytes=$1
    shift
    dd if=/dev/zero of="$work/dd.bin" bs=8M iflag=count_bytes count="$bytes" status=none "$@"
    rm -f "$work/dd.bin"
}
dd_direct() { dd_bytes "$1" oflag=direct; }
dd_synced() { dd_bytes "$1" conv=fdatasync; }
sed_pipeline() { seq "$first" $((first + $1 - 1)) | sed 's/$/@qq.com\r/' >"$work/sed.txt"; }

measure() {  # rows bytes repeats with_sed
    local rows=$1 bytes=$2 repeats=$3 with_sed=$4
    local save_times=() limit_times=() sync_times=() sed_times=() s before after
    for _ in $(seq "$repeats"); do
        before=$(seconds_of dd_direct "$bytes")
        read -r s _ < <("$bench_exe" "$work" "$rows")
        check_save "$rows" "$bytes"
        rm -f "$work/save.txt"
        after=$(seconds_of dd_direct "$bytes")
        save_times+=("$s")
        limit_times+=("$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.3f\n", (a + b) / 2 }')")
        sync_times+=("$(seconds_of dd_synced "$bytes")")
        if [ "$with_sed" = yes ]; then
            sed_times+=("$(seconds_of sed_pipeline "$rows")")
            [ "$(stat -c %s "$work/sed.txt")" -eq "$bytes" ] ||
                { echo "seq/sed wrote a different size" >&2; exit 1; }
            rm -f "$work/sed.txt"
        fi
    done
    local save_s limit_s sync_s sed_s=0
    save_s=$(printf '%s\n' "${save_times[@]}" | median)
    limit_s=$(printf '%s\n' "${limit_times[@]}" | median)
    sync_s=$(printf '%s\n' "${sync_times[@]}" | median)
    [ "$with_sed" = yes ] && sed_s=$(printf '%s\n' "${sed_times[@]}" | median)
    awk -v rows="$rows" -v bytes="$bytes" -v n="$repeats" -v save="$save_s" -v limit="$limit_s" \
        -v sync="$sync_s" -v sed="$sed_s" 'BEGIN {
        printf "%d addresses, %d bytes; median of %d runs\n", rows, bytes, n
        printf "  save:                              %7.3f s\n", save
        printf "  disk limit (dd 8 MiB oflag=direct): %7.3f s  (mean of before and after)\n", limit
        printf "  dd conv=fdatasync:                 %7.3f s\n", sync
        printf "  save / limit:                      %7.2f\n", save / limit
        printf "  save / dd conv=fdatasync:          %7.2f\n", save / sync
        if (sed > 0) printf "  seq|sed:  %.3f s; seq|sed / save: %.2f\n", sed, sed / save
    }'
}

measure 10000000 180000000 5 yes
measure 100000000 1800000000 3 no
echo "goal: save / limit at most 1.3 at 1,800,000,000 bytes"
