# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the start-up benchmarks, on a private desktop: starts programs in interleaved
# rounds through startup_probe and reads the figures back. Needs $work and $probe.

# start_rounds RUNS NAME=PROGRAM...: one start of each program a round, in the order given;
# NAME's figures ("MILLISECONDS RSS_KIB", one line a round) go to $work/NAME. A round counts
# only when every program showed a window, so that its figures stay paired.
start_rounds() {
    local runs=$1 run entry
    shift
    local -A program=() figures=()
    local order=()
    for entry in "$@"; do
        program[${entry%%=*}]=${entry#*=}
        order+=("${entry%%=*}")
    done
    # The platform is left to each program, as when a user starts it.
    for entry in "${order[@]}"; do "$probe" "${program[$entry]}" >/dev/null 2>&1 || true; done # warm
    for ((run = 1; run <= runs; run++)); do
        figures=()
        for entry in "${order[@]}"; do
            figures[$entry]=$("$probe" "${program[$entry]}" 2>/dev/null) ||
                { echo "round $run: $entry showed no window" >&2; continue 2; }
        done
        for entry in "${order[@]}"; do echo "${figures[$entry]}" >>"$work/$entry"; done
    done
}

median() { # results file, column
    sort -n -k"$2" "$1" | awk -v col="$2" '{v[NR] = $col} END {print v[int((NR + 1) / 2)]}'
}

# One program's medians: name, time, resident memory.
print_medians() { # name
    printf '  %-12s %7.1f ms %8.1f MB resident\n' "$1" "$(median "$work/$1" 1)" \
        "$(awk -v kib="$(median "$work/$1" 2)" 'BEGIN {print kib / 1024}')"
}

# The ratio pairs each run of one program with the other's run in the same round, and takes
# the median of those: the machine's speed drifts between rounds by more than the difference
# being measured, and pairing cancels the drift.
paired_ratio() { # program, against, column
    paste "$work/$1" "$work/$2" |
        awk -v col="$3" -v cols="$(awk '{print NF; exit}' "$work/$1")" \
            '{print $col / $(cols + col)}' | sort -g |
        awk '{v[NR] = $1} END {printf "%.3f", v[int((NR + 1) / 2)]}'
}
