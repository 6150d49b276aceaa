# Shared by the benchmark scripts (sourced): wall-clock timing and medians.

seconds_of() {  # runs "$@" and prints the wall-clock seconds it took
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
