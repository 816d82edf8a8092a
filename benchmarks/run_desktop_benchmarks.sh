#!/usr/bin/env bash
# The figures that need a real display, on a private X server with a window manager:
# start-up time (exec to the first window mapped and painted) and resident memory once
# idle, for the calculator and two floors run by run in turn; then the About window's
# opening time and memory across a stress run. Prints figures; fails nothing.
# Usage: run_desktop_benchmarks.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-21}
# Its work folder in the build tree, BUILD_DIR/bench-work, so that a run stopped hard leaves
# nothing elsewhere.
TOLVARK_WORK_ROOT=${TOLVARK_WORK_ROOT:-$build/bench-work}
source "$(dirname "$0")/../scripts/work-folder.sh"
source "$(dirname "$0")/../scripts/private-desktop.sh"
start_private_desktop "$work"

probe=$build/benchmarks/startup_probe
declare -A program=(
    [bare]=$build/benchmarks/floor_bare
    [text]=$build/benchmarks/floor_text
    [calculator]=$build/ui/tolvark-xp-calculator
)
order=(bare text calculator)
# The platform is left to each program, as when a user starts it.
for name in "${order[@]}"; do "$probe" "${program[$name]}" >/dev/null 2>&1 || true; done # warm

# A round counts only when all three programs showed a window, so its figures stay paired.
for ((run = 1; run <= runs; run++)); do
    declare -A figures=()
    for name in "${order[@]}"; do
        figures[$name]=$("$probe" "${program[$name]}" 2>/dev/null) ||
            { echo "round $run: $name showed no window" >&2; continue 2; }
    done
    for name in "${order[@]}"; do echo "${figures[$name]}" >>"$work/$name"; done
done

median() { # column of a results file
    sort -n -k"$2" "$1" | awk -v col="$2" '{v[NR] = $col} END {print v[int((NR + 1) / 2)]}'
}
echo "Start-up, median of $runs interleaved rounds (exec to window mapped and painted):"
for name in "${order[@]}"; do
    printf '  %-10s %7.1f ms %8.1f MB resident\n' "$name" "$(median "$work/$name" 1)" \
        "$(awk -v kib="$(median "$work/$name" 2)" 'BEGIN {print kib / 1024}')"
done
# The ratios pair each run of the calculator with the runs of the floors in the same round,
# and take the median of those: the machine's speed drifts between rounds by more than the
# difference being measured, and pairing cancels the drift.
paired_ratio() { # floor, column
    paste "$work/calculator" "$work/$1" |
        awk -v col="$2" -v cols="$(awk '{print NF; exit}' "$work/calculator")" \
            '{print $col / $(cols + col)}' | sort -g |
        awk '{v[NR] = $1} END {printf "%.3f", v[int((NR + 1) / 2)]}'
}
for floor in bare text; do
    echo "  calculator / $floor floor: time $(paired_ratio "$floor" 1) x, memory $(paired_ratio "$floor" 2) x"
done
echo "  targets: within 1.05 x the text floor in time and in memory"

echo
"$build/benchmarks/bench_windows" 2>&1 | grep -v XDG_RUNTIME_DIR
