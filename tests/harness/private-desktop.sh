# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests and the start-up benchmark: a private X server on a free
# display with the openbox window manager, so that nothing of the user's desktop is touched.
# Needs tests/harness/work-folder.sh, whose `pids` and `groups` the servers join, and whose
# folder for sockets is the desktop's runtime folder; the work folder is $1. Needs Xvfb,
# openbox, and xprop and xmessage (x11-utils).

# Start-up under a loaded machine can take many times its usual second; each server is
# waited for until it is ready or has died, and its log is shown when it did not start.
start_up_seconds=30

# Every X client the harness runs has a bound: one left waiting (xwininfo -id 0 waits for a
# click to pick a window) fails its step instead of holding the test until CTest kills it.
# In the foreground, so that a signal to the test's process group reaches the client too.
x_client_seconds=60
bounded() { timeout --foreground "$x_client_seconds" "$@"; }
xprop() { bounded xprop "$@"; }
xwininfo() { bounded xwininfo "$@"; }
xdotool() { bounded xdotool "$@"; }
wmctrl() { bounded wmctrl "$@"; }
xwd() { bounded xwd "$@"; }

await_server() { # name, pid, readiness test (a command line for eval), logs...
    local name=$1 pid=$2 ready=$3
    shift 3
    wait_until "$start_up_seconds" eval "$ready"' || ! kill -0 "$pid" 2>/dev/null'
    eval "$ready" && return 0
    echo "$name did not start; its logs:" >&2
    cat "$@" >&2
    return 1
}

# pid, display number: whether that process listens on the socket a client of the display
# reaches. Clients try the socket in the abstract namespace first, and the socket file in
# /tmp/.X11-unix only where there is none; Xvfb with -displayfd takes the first number whose
# abstract socket it can bind, and replaces a socket file of that number that it finds.
x_display_held_by() {
    local fd sockets=' ' path inode
    for fd in "/proc/$1/fd/"*; do
        [[ $(readlink "$fd" 2>/dev/null) =~ ^socket:\[([0-9]+)\]$ ]] &&
            sockets+="${BASH_REMATCH[1]} "
    done
    for path in "@/tmp/.X11-unix/X$2" "/tmp/.X11-unix/X$2"; do
        # Listening sockets: the flag that accepts connections, and no peer.
        inode=$(awk -v path="$path" '$4 == "00010000" && $6 == "01" && $8 == path {
            print $7; exit }' /proc/net/unix)
        [ -n "$inode" ] && { [[ $sockets == *" $inode "* ]]; return; }
    done
    return 1
}

start_private_x_server() { # work folder, screen size such as 1024x768, Xvfb's options...:
    # exports DISPLAY
    local work=$1 size=$2 server number
    shift 2
    exec 3>"$work/display"
    # A process group of its own, so that it stops with everything it started.
    setsid Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" >"$work/xvfb.log" 2>&1 &
    server=$!
    groups+=("$server")
    exec 3>&-
    await_server Xvfb "$server" 'test -s "$work/display"' "$work/xvfb.log" || return 1
    number=$(head -n1 "$work/display")
    if ! x_display_held_by "$server" "$number"; then
        echo "Xvfb named display :$number, whose socket another process holds; its log:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
}

# openbox names itself on the window that _NET_SUPPORTING_WM_CHECK names once it manages the
# screen; the window goes when openbox does, so a stale property does not count.
openbox_manages_screen() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

# Whether openbox lists any window as one it manages.
manages_a_window() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '# 0x'; }

# The server resets itself whenever its last client leaves, and closes in doing so a
# connection it has accepted but whose set-up has not come yet. openbox, slow to start on a
# loaded machine, could lose its connection so to the first look at the screen. A client
# that stays connected until openbox manages the screen keeps the server from resetting;
# its first answer says that the server accepts connections.
start_private_desktop() { # work folder: a 1024 x 768 X server with openbox
    local work=$1 holder manager probe
    start_private_x_server "$work" 1024x768 || return 1
    # What it prints comes once the server has answered; a failure goes to stderr alone.
    command xprop -root -spy _NET_SUPPORTING_WM_CHECK >"$work/holder.log" 2>"$work/holder.err" &
    holder=$!
    pids+=("$holder")
    await_server "the X server's first client" "$holder" 'test -s "$work/holder.log"' \
        "$work/holder.err" "$work/xvfb.log" || return 1
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$sockets"
    openbox >"$work/openbox.log" 2>&1 &
    manager=$!
    pids+=("$manager")
    await_server openbox "$manager" openbox_manages_screen "$work/openbox.log" "$work/xvfb.log" ||
        return 1
    # A slow openbox names itself before it handles what comes: the first window mapped then
    # stays unmanaged until some other event comes. A window of our own is mapped and waited
    # for until openbox lists it, and taken away again before the caller's windows come.
    xmessage -name tolvark-desktop-probe "the desktop's first window" >"$work/probe.log" 2>&1 &
    probe=$!
    pids+=("$probe")
    await_server "openbox's first managed window" "$probe" manages_a_window "$work/probe.log" \
        "$work/openbox.log" || return 1
    kill "$probe"
    wait_for "$probe" || true
    wait_until "$start_up_seconds" eval '! manages_a_window' ||
        { echo "openbox still lists the desktop's first window, taken away" >&2; return 1; }
    kill "$holder"
    # Its status is the signal's; a caller under set -e must not stop for it.
    wait_for "$holder" || true
    return 0
}
