#!/usr/bin/env bash
# Started where no desktop can be reached (none named, or a dead X display or compositor),
# the program says so in one line naming what it tried and exits 1 rather than aborting;
# a platform the user names is never second-guessed.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../checks.sh"
source "$(dirname "$0")/../../scripts/private-desktop.sh"
source "$(dirname "$0")/free-x-display.sh"

dead_x=$(free_x_display 199) || { echo "FAIL!  : no free X display number"; exit 1; }

# A runtime folder of the test's own; a socket file in it that nobody listens on, as a
# compositor that crashed leaves behind, and no wayland-0.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$runtime/wayland-dead"
test -S "$runtime/wayland-dead" || { echo "FAIL!  : could not make a socket file"; exit 1; }

refuses() { # case, the line expected on stderr, variables for the program...
    local what=$1 line=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$runtime" "$@" "$program" >"$work/out" 2>"$work/err"
    local status=$?
    echo "$what: exit status $status; stderr:"
    cat "$work/err"
    check "$what: exits with status 1, no abort" test "$status" -eq 1
    check "$what: one line on stderr" test "$(wc -l <"$work/err")" -eq 1
    check "$what: says what it tried" grep -qxF "$line" "$work/err"
    check "$what: nothing on stdout" test ! -s "$work/out"
}

refuses "no display" \
    "tolvark-xp-calculator needs a graphical desktop: no X11 or Wayland display found"
refuses "X display $dead_x that nobody serves" \
    "tolvark-xp-calculator cannot reach the X display $dead_x" DISPLAY="$dead_x"
refuses "DISPLAY=garbage" \
    "tolvark-xp-calculator cannot reach the X display garbage" DISPLAY=garbage
test ! -e "$runtime/wayland-absent" || { echo "FAIL!  : wayland-absent exists"; exit 1; }
refuses "Wayland socket that does not exist" \
    "tolvark-xp-calculator cannot reach a Wayland compositor" WAYLAND_DISPLAY=wayland-absent
refuses "Wayland socket nobody listens on" \
    "tolvark-xp-calculator cannot reach a Wayland compositor" WAYLAND_DISPLAY=wayland-dead
refuses "absolute Wayland socket path nobody listens on" \
    "tolvark-xp-calculator cannot reach a Wayland compositor" \
    WAYLAND_DISPLAY="$runtime/wayland-dead"
refuses "dead X display and dead compositor" \
    "tolvark-xp-calculator cannot reach the X display $dead_x or a Wayland compositor" \
    DISPLAY="$dead_x" WAYLAND_DISPLAY=wayland-dead

# A chosen platform skips the check: offscreen needs no display and runs until stopped.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    timeout 3 "$program" >/dev/null 2>&1
check "chosen platform: starts and keeps running" test "$?" -eq 124
# ...and where the check would refuse: a dead X display and a dead compositor.
QT_QPA_PLATFORM=offscreen DISPLAY="$dead_x" WAYLAND_DISPLAY=wayland-dead \
    XDG_RUNTIME_DIR="$runtime" timeout 3 "$program" >/dev/null 2>&1
check "chosen platform beside dead displays: starts and keeps running" test "$?" -eq 124
env -u QT_QPA_PLATFORM DISPLAY="$dead_x" WAYLAND_DISPLAY=wayland-dead XDG_RUNTIME_DIR="$runtime" \
    timeout 3 "$program" -platform offscreen >/dev/null 2>&1
check "platform chosen on the command line: starts and keeps running" test "$?" -eq 124

# A live X server beside a dead compositor: the program starts on X11 and keeps running.
# The server has no other client and logs each connection (-audit 4): were the program's
# look at the server to end before Qt's own connection is made, the server would reset
# itself in between, and Qt's connection could fail.
start_private_x_server "$work" 640x480 -audit 4 || exit 1
env -u WAYLAND_SOCKET -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-dead \
    XDG_RUNTIME_DIR="$runtime" timeout 3 "$program" >/dev/null 2>"$work/err" &
started=$!
pids+=("$started")
wait_for "$started"
status=$?
check "live X server, dead compositor: starts and keeps running" test "$status" -eq 124
if [ "$status" -ne 124 ]; then cat "$work/err"; fi
# The program's first connection is still open when its second one is made.
probe_outlives_qt() {
    awk '/ connected from / && /pid=/ { n = $0; sub(/.*client /, "", n); sub(/ .*/, "", n)
             p = $0; sub(/.*pid=/, "", p); sub(/ .*/, "", p)
             if (p != pid) next
             if (first == "") { first = n; next }
             if (!closed) ok = 1 }
         / disconnected/ { n = $0; sub(/.*client /, "", n); sub(/ .*/, "", n)
             if (n == first) closed = 1 }
         END { exit !ok }' pid="$1" "$work/xvfb.log"
}
program_pid=$(sed -n 's/.*connected from .*pid=\([0-9]*\).*/\1/p' "$work/xvfb.log" | head -n1)
check "live X server, dead compositor: the program holds its first X connection until Qt has its own" \
    probe_outlives_qt "$program_pid"

finish_checks
