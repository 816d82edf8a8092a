#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no desktop can be reached (none at all, an X display that has gone, a
# compositor that crashed, no runtime folder, or a live compositor without Qt's Wayland
# plugin), the program says in one line what it tried and exits 1 rather than aborting; a
# platform the user names is never second-guessed; once started, Qt's own messages reach
# stderr (the X server gone). Every case sets DISPLAY, WAYLAND_DISPLAY
# and XDG_RUNTIME_DIR itself, so that the desktop the test runs in cannot rescue it.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/free-x-display.sh"
source "$(dirname "$0")/../harness/private-weston.sh"

dead_x=$(free_x_display 199) || { echo "FAIL!  : no free X display number"; exit 1; }

# A runtime folder of the test's own; a socket file in it that nobody listens on, as a
# compositor that crashed leaves behind, and no wayland-0.
runtime="$sockets/runtime"
mkdir -m 700 "$runtime"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$runtime/wayland-dead"
test -S "$runtime/wayland-dead" || { echo "FAIL!  : could not make a socket file"; exit 1; }

# A live X server, for the program to start on.
start_private_x_server "$work" 640x480 || exit 1
live_x=$DISPLAY x_server=${groups[-1]}

# A live compositor, and the program copied beside a qt.conf whose plugin folder holds
# Qt's X11 platform alone, as where qt6-wayland is not installed.
start_private_weston "$work" --backend=headless-backend.so --debug || exit 1
compositor_runtime=$XDG_RUNTIME_DIR compositor=$WAYLAND_DISPLAY
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY DISPLAY
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
without_wayland=$work/without-wayland
mkdir -p "$without_wayland/plugins/platforms"
ln -s "$qt_plugins/platforms/libqxcb.so" "$without_wayland/plugins/platforms/"
cp "$program" "$without_wayland/"
printf '[Paths]\nPlugins = plugins\n' >"$without_wayland/qt.conf"
program_without_wayland=$without_wayland/$(basename "$program")

# What the environment holds for the program: nothing of the desktop the test runs in.
# `no_runtime=1` before a case leaves XDG_RUNTIME_DIR unset. Started in the background, the
# program takes the place of the background shell, so that $! is the program's own id.
run_program() { # variables for the program..., then -- and its arguments
    local runtime_dir=(XDG_RUNTIME_DIR="$runtime") variables=() in_background=()
    [ -n "${no_runtime:-}" ] && runtime_dir=()
    [ "$BASHPID" != "$$" ] && in_background=(exec)
    while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    "${in_background[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        -u QT_PLUGIN_PATH -u XDG_RUNTIME_DIR "${runtime_dir[@]}" "${variables[@]}" "$@"
}

# libwayland writes this itself, with no runtime folder, before Qt hears of it.
library_lines='^error: XDG_RUNTIME_DIR is invalid or not set in the environment\.$'
refuses() { # case, the line expected, variables for the program...
    local what=$1 line=$2
    shift 2
    run_program "$@" -- "$program" >"$work/out" 2>"$work/err"
    local status=$?
    echo "$what: exit status $status; stderr:"
    cat "$work/err"
    check "$what: exits with status 1, no abort" test "$status" -eq 1
    check "$what: says what it tried, last on stderr" test "$(tail -n1 "$work/err")" = "$line"
    check "$what: nothing of Qt's before it, only what libraries write themselves" \
        eval '! head -n -1 "$work/err" | grep -vE "$library_lines"'
    check "$what: nothing on stdout" test ! -s "$work/out"
}

says="tolvark-xp-calculator cannot show its window:"
no_wayland_0="no Wayland compositor listens at $runtime/wayland-0"
no_plugin="but Qt's Wayland platform plugin is not installed: install the qt6-wayland package"
refuses "no display" "$says DISPLAY is not set, and $no_wayland_0"
refuses "X display $dead_x that nobody serves" \
    "$says the X display $dead_x cannot be opened, and $no_wayland_0" DISPLAY="$dead_x"
refuses "Wayland socket nobody listens on" \
    "$says DISPLAY is not set, and no Wayland compositor listens at $runtime/wayland-dead" \
    WAYLAND_DISPLAY=wayland-dead
no_runtime=1 refuses "dead X display, no runtime folder" \
    "$says the X display $dead_x cannot be opened, and XDG_RUNTIME_DIR, where the Wayland socket lies, is not set" \
    DISPLAY="$dead_x"
program=$program_without_wayland refuses "live compositor alone, no Wayland plugin" \
    "$says DISPLAY is not set, and a Wayland compositor answers at $compositor_runtime/$compositor, $no_plugin" \
    XDG_RUNTIME_DIR="$compositor_runtime" WAYLAND_DISPLAY="$compositor"

# case, sign (a command line for eval, which may name the program's process id as $1),
# variables for the program..., then -- and the program with its arguments: it shows its
# window, as the sign says, and is still running then.
shows_its_window() {
    local what=$1 sign=$2 variables=() started
    shift 2
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    run_program "${variables[@]}" -- "$@" >/dev/null 2>"$work/err" &
    started=$!
    pids+=("$started")
    check "$what: shows its window" wait_until 15 sh_sign "$sign" "$started"
    check "$what: still running with its window shown" kill -0 "$started" ||
        cat "$work/err"
    kill "$started" 2>/dev/null
    wait_for "$started"
}
sh_sign() { eval "$1"; } # sign, process id as $2: the sign's $1
x_window_shown() { DISPLAY=$live_x xdotool search --name '^XP Calculator$' >/dev/null 2>&1; }
wayland_window_shown() { # process id
    (export XDG_RUNTIME_DIR=$compositor_runtime WAYLAND_DISPLAY=$compositor
        shows_wayland_window "$1" "XP Calculator")
}
# Both halves of the missing-plugin cases live: the copy starts on X11, the compositor
# takes the program with its plugin.
shows_its_window "the copy without the Wayland plugin, on a live X server" x_window_shown \
    DISPLAY="$live_x" -- "$program_without_wayland"
shows_its_window "live compositor with the Wayland plugin" 'wayland_window_shown "$2"' \
    XDG_RUNTIME_DIR="$compositor_runtime" WAYLAND_DISPLAY="$compositor" -- "$program"

# A chosen platform is Qt's to start: offscreen needs no display. Its windows show nowhere,
# so each case is given 3 seconds to fail, all at once, and is stopped after them.
cases=()
starts() { # case, variables for the program..., then -- and the program with its arguments
    local variables=()
    cases+=("$1")
    shift
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    run_program "${variables[@]}" -- timeout 3 "$@" >/dev/null 2>"$work/case${#cases[@]}.err" &
    pids+=("$!")
    cases+=("$!")
}
keeps_running() { # the cases started: each is still running when it is stopped
    local i status
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        wait_for "${cases[i + 1]}"
        status=$?
        check "${cases[i]}: starts and keeps running" test "$status" -eq 124 ||
            cat "$work/case$((i + 1)).err"
    done
    cases=()
}
starts "chosen platform beside dead displays" QT_QPA_PLATFORM=offscreen DISPLAY="$dead_x" \
    WAYLAND_DISPLAY=wayland-dead -- "$program"
starts "platform chosen on the command line" DISPLAY="$dead_x" WAYLAND_DISPLAY=wayland-dead \
    -- "$program" -platform offscreen
keeps_running
# ...and one that cannot start leaves Qt's own words, which name the platform and list the
# ones there are; the program still exits 1 rather than aborting.
run_program QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-dead -- "$program" \
    >/dev/null 2>"$work/err"
status=$?
check "chosen platform that cannot start: exits with status 1, no abort" test "$status" -eq 1
check "chosen platform that cannot start: Qt's words, naming it" \
    grep -qF 'Could not load the Qt platform plugin "wayland"' "$work/err"
check "chosen platform that cannot start: not the program's line" \
    eval '! grep -qF "$says" "$work/err"'

# Qt's messages after start-up reach stderr as they come: when the X server goes, Qt's own
# line says so, and the program ends with Qt's status 1.
run_program DISPLAY="$live_x" -- "$program" >/dev/null 2>"$work/err" &
started=$!
pids+=("$started")
check "X server gone after start-up: the window showed first" wait_until 15 x_window_shown
kill "$x_server"
wait_for "$started"
status=$?
check "X server gone after start-up: exits with status 1" test "$status" -eq 1
check "X server gone after start-up: Qt's line on stderr" \
    grep -qF 'The X11 connection broke' "$work/err" || cat "$work/err"

finish_checks
