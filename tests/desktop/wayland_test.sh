#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# On a Wayland desktop with Xwayland (a private headless weston), the program's windows go
# through X11, where they can be centred and the About window kept out of the taskbar; a
# platform chosen by hand, wayland, is still obeyed.
# Usage: wayland_test.sh PROGRAM X11_REQUEST_WATCH
set -uo pipefail

program=$1
watch=${2:-}
if [ ! -x "$watch" ]; then
    echo "FAIL!  : the X request recorder was not built: it needs libxcb-record0-dev"
    exit 1
fi
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/private-weston.sh"
source "$(dirname "$0")/../harness/free-x-display.sh"

# Xwayland listens in /tmp/.X11-unix, which a desktop's boot makes and weston does not; the
# test changes nothing on the machine, so where it is missing the set-up of make test
# (scripts/install-deps test) makes it.
if [ ! -d /tmp/.X11-unix ]; then
    echo "SKIP   : /tmp/.X11-unix is missing, which a desktop's boot makes (root's, mode 1777);" \
        "scripts/install-deps test makes it"
    exit 77
fi

start_private_weston "$work" --backend=headless-backend.so --xwayland --debug || exit 1
# weston picks a free X display for Xwayland itself and starts the server on first use.
wait_until "$start_up_seconds" grep -q "xserver listening on display" "$work/weston.log" ||
    { echo "weston's Xwayland did not start"; cat "$work/weston.log" "$work/weston.out"; exit 1; }
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
export DISPLAY XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
echo "Wayland display $WAYLAND_DISPLAY, Xwayland display $DISPLAY"

# The headless compositor has no seat, and Xwayland crashes on XTEST input without one:
# every key goes to the window directly (XSendEvent), never through xdotool's XTEST path.
window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -n1; }
has_x11_window() { [ -n "$(window_named "$1")" ]; }
x11_window_appears() { wait_until "$2" has_x11_window "$1"; }

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
check "session: the calculator is an X11 window on Xwayland" x11_window_appears "XP Calculator" 15
main=$(window_named "XP Calculator")
check "session: the program did not load the Wayland platform" eval '! runs_on_wayland "$app"'
is_184_square() { [ -n "$1" ] && xwininfo -id "$1" >"$work/main.info" &&
    grep -q 'Width: 184' "$work/main.info" && grep -q 'Height: 184' "$work/main.info"; }
check "calculator: 184 x 184" is_184_square "$main"

# What the program asks of the X server, recorded as the server receives it: weston's
# window manager replaces _NET_WM_STATE with its own list when it maps a window.
"$watch" >"$work/requests.log" 2>"$work/watch.err" &
pids+=($!)
wait_until "$sign_seconds" grep -q '^ready$' "$work/requests.log" ||
    { echo "the X request recorder did not start"; cat "$work/watch.err"; exit 1; }

# The CR box has the focus; six Tabs reach "About Tolvark...", and Space presses it.
if [ -n "$main" ]; then
    xdotool key --window "$main" --delay 30 Tab Tab Tab Tab Tab Tab space
fi
check "about: opens as an X11 window on Xwayland" x11_window_appears "About Tolvark..." 10
about=$(window_named "About Tolvark...")
skip_before_map() { # window: _NET_WM_STATE_SKIP_TASKBAR was set before it was first mapped
    awk -v w="$(printf '0x%x' "$1")" '
        $1 == "map" && $2 == w { exit(!skip) }
        $1 == "state" && $2 == w && / _NET_WM_STATE_SKIP_TASKBAR( |$)/ { skip = 1 }
        END { if (!skip) exit 1 }' "$work/requests.log" && grep -q "^map $(printf '0x%x' "$1")\$" "$work/requests.log"
}
if [ -n "$about" ]; then
    check "about: carries _NET_WM_STATE_SKIP_TASKBAR from before it is mapped" \
        wait_until "$sign_seconds" skip_before_map "$about"
    echo "       : the About window's _NET_WM_STATE after weston's window manager mapped it:"
    xprop -id "$about" _NET_WM_STATE | sed 's/^/       :   /'
fi
check "program: still running with About open" kill -0 "$app"
kill "$app" 2>/dev/null
wait_for "$app" 2>/dev/null

# starts_on_wayland WHAT LOG ENVIRONMENT...: the program started with the environment given
# loads the Wayland platform and shows its window there; what follows holds once it has, as
# it has then made all it makes. Leaves the program's id in $on_wayland.
starts_on_wayland() {
    local what=$1 log=$2
    shift 2
    env "$@" "$program" >"$log" 2>&1 &
    on_wayland=$!
    pids+=($on_wayland)
    check "$what: the Wayland platform is loaded" wait_until 15 runs_on_wayland "$on_wayland"
    check "$what: shows its window on Wayland" \
        wait_until 15 shows_wayland_window "$on_wayland" "XP Calculator"
    check "$what: still running with its window shown" kill -0 "$on_wayland"
}

# wayland by hand: a Wayland client, nothing of it on Xwayland.
starts_on_wayland "QT_QPA_PLATFORM=wayland" "$work/wayland.log" QT_QPA_PLATFORM=wayland
check "QT_QPA_PLATFORM=wayland: no X11 window named XP Calculator" \
    eval 'xwininfo -root -tree >"$work/tree" && ! grep -q "\"XP Calculator\"" "$work/tree"'
kill "$on_wayland" 2>/dev/null
wait_for "$on_wayland" 2>/dev/null

# An X display that nobody serves: Qt finds it dead and starts on Wayland, and what Qt said
# of the dead display is not shown beside a window that started.
dead_x=$(free_x_display 65000) || { echo "FAIL!  : no free X display number"; exit 1; }
starts_on_wayland "DISPLAY without an X server" "$work/fallback.log" DISPLAY="$dead_x"
check "DISPLAY without an X server: nothing shown of X11's failed start" \
    eval '! grep -qE "could not connect to display|Qt platform plugin" "$work/fallback.log"'
kill "$on_wayland" 2>/dev/null
wait_for "$on_wayland" 2>/dev/null

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/program.log" "$work/wayland.log" "$work/fallback.log"
    echo "recorded requests:"
    cat "$work/requests.log"
fi
finish_checks
