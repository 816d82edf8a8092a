#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started and closed many times on a Wayland desktop without X11
# (weston_in_x.sh), five at a time, each window closed by its close box: every start ends
# with exit status 0. Qt's Wayland teardown at exit can hang now and then, which the program
# leaves without. Without that, 4 starts in 100 hung here one at a time, more often five at
# a time and on a busy machine (none in 40 held to one processor). Each click waits for its
# window's place alone, so a round takes some 0.7 s: 30 rounds of five caught the hang in 3
# runs of 6 on a busy machine, 120 rounds in 4 of 4. Labelled `soak`: CI runs it after
# `make test`.
# Usage: wayland_exit_soak.sh PROGRAM [ROUNDS]   (120 rounds by default)
set -uo pipefail

program=$1 rounds=${2:-120}
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/private-weston.sh"
source "$(dirname "$0")/../harness/weston_in_x.sh"

start_weston_in_x "$work" || exit 1

# A click that weston 14 gives to the window it is still taking away reaches no close box:
# the top calculator's close box is clicked again until one of the windows has gone.
closes_one() { # the windows there were
    click_close "XP Calculator"
    wait_until 0.5 eval '[ "$(windows_named "XP Calculator")" -lt '"$1"' ]'
}

starts_and_closes() { # rounds, programs per round: each ends with exit 0
    local round i id code count=$2 round_pids
    for ((round = 1; round <= $1; round++)); do
        round_pids=()
        for ((i = 0; i < count; i++)); do
            start_on_wayland "$program" "$work/program.log"
            round_pids+=("$started")
        done
        wait_until 15 eval '[ "$(windows_named "XP Calculator")" -eq $count ]' ||
            echo "round $round: not every window appeared"
        # The top window comes first in the scene graph, its close box uncovered.
        for ((i = count; i > 0; i--)); do
            wait_until 5 closes_one "$i" || echo "round $round: a close box took no click"
        done
        for id in "${round_pids[@]}"; do
            wait_until 10 eval '! kill -0 "$id" 2>/dev/null' ||
                { echo "round $round: a program did not end"; kill "$id"; }
            wait_for "$id"
            code=$?
            [ "$code" -eq 0 ] || { echo "round $round: exit $code"; return 1; }
        done
    done
}
check "program: $((rounds * 5)) starts and closes each end with exit 0" starts_and_closes "$rounds" 5

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/program.log"
    scene_graph | grep -A2 "top-level"
fi
finish_checks
