#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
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
source "$(dirname "$0")/../tests/harness/work-folder.sh"
source "$(dirname "$0")/../tests/harness/private-desktop.sh"
start_private_desktop "$work"

source "$(dirname "$0")/startup-rounds.sh"

probe=$build/benchmarks/startup_probe
order=(bare text calculator)
start_rounds "$runs" bare="$build/benchmarks/floor_bare" text="$build/benchmarks/floor_text" \
    calculator="$build/ui/tolvark-xp-calculator"
echo "Start-up, median of $runs interleaved rounds (exec to window mapped and painted):"
for name in "${order[@]}"; do print_medians "$name"; done
for floor in bare text; do
    echo "  calculator / $floor floor: time $(paired_ratio calculator "$floor" 1) x," \
        "memory $(paired_ratio calculator "$floor" 2) x"
done
echo "  targets: within 1.05 x the text floor in time and in memory"

echo
"$build/benchmarks/bench_windows" 2>&1 | grep -v XDG_RUNTIME_DIR
