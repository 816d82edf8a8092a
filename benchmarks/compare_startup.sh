#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Compares the start-up of builds of the program, such as one with and one without an
# optimisation, in interleaved rounds on a private desktop; the first is the reference.
# Name one build twice to see the noise: the spread between a build and itself.
# Usage: compare_startup.sh PROBE RUNS NAME=PROGRAM...   Prints figures; fails nothing.
set -euo pipefail
probe=$1
runs=$2
shift 2
TOLVARK_WORK_ROOT=${TOLVARK_WORK_ROOT:-$(dirname "$probe")/bench-work}
source "$(dirname "$0")/../tests/harness/work-folder.sh"
source "$(dirname "$0")/../tests/harness/private-desktop.sh"
source "$(dirname "$0")/startup-rounds.sh"
start_private_desktop "$work"

start_rounds "$runs" "$@"
reference=${1%%=*}
echo "Start-up, median of $runs interleaved rounds (exec to window mapped and painted):"
for entry in "$@"; do
    name=${entry%%=*}
    print_medians "$name"
    [ "$name" = "$reference" ] ||
        echo "      / $reference: time $(paired_ratio "$name" "$reference" 1) x, memory $(paired_ratio "$name" "$reference" 2) x"
done
