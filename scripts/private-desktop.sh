# Sourced by the desktop tests and the start-up benchmark: a private X server on a free
# display with the openbox window manager, so that nothing of the user's desktop is touched.
# Needs a bash array `pids` (what to stop afterwards) and the work folder as $1; the
# Wayland tests use wait_until alone.

wait_until() { # timeout in tenths of a second, command...
    local tries=$1
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

start_private_desktop() {
    local work=$1
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    wait_until 50 test -s "$work/display" || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 50 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "openbox did not start" >&2; return 1; }
}
