# Sourced by the desktop tests and the start-up benchmark: a private X server on a free
# display with the openbox window manager, so that nothing of the user's desktop is touched.
# Needs scripts/work-folder.sh, whose `pids` and `groups` the servers join; the work folder
# is $1.

wait_until() { # deadline in seconds (fractions allowed), command...: tried until it succeeds
    local whole=${1%%.*} fraction='' deadline
    [[ $1 == *.* ]] && fraction=${1#*.}000000
    fraction=${fraction:-0}
    # In microseconds; EPOCHREALTIME has six decimals, after the locale's decimal sign.
    deadline=$((${EPOCHREALTIME//[!0-9]/} + 10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}

# Start-up under a loaded machine can take many times its usual second; each server is
# waited for until it is ready or has died, and its log is shown when it did not start.
start_up_seconds=30

start_private_x_server() { # work folder, screen size such as 1024x768, Xvfb's options...:
    # exports DISPLAY
    local work=$1 size=$2 server
    shift 2
    exec 3>"$work/display"
    # A process group of its own, so that it stops with everything it started.
    setsid Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" >"$work/xvfb.log" 2>&1 &
    server=$!
    groups+=("$server")
    exec 3>&-
    wait_until "$start_up_seconds" eval 'test -s "$work/display" || ! kill -0 "$server" 2>/dev/null'
    if ! test -s "$work/display"; then
        echo "Xvfb did not start; its log:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
}

# openbox names itself on the window that _NET_SUPPORTING_WM_CHECK names once it manages the
# screen; the window goes when openbox does, so a stale property does not count.
openbox_manages_screen() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

start_private_desktop() { # work folder: a 1024 x 768 X server with openbox
    local work=$1 manager
    start_private_x_server "$work" 1024x768 || return 1
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
    openbox >"$work/openbox.log" 2>&1 &
    manager=$!
    pids+=("$manager")
    wait_until "$start_up_seconds" eval 'openbox_manages_screen || ! kill -0 "$manager" 2>/dev/null'
    if ! openbox_manages_screen; then
        echo "openbox did not start; its log, then the X server's:" >&2
        cat "$work/openbox.log" "$work/xvfb.log" >&2
        return 1
    fi
}
