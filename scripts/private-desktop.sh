# Sourced by the desktop tests and the start-up benchmark: a private X server on a free
# display with the openbox window manager, so that nothing of the user's desktop is touched.
# Needs scripts/work-folder.sh, whose `pids` the servers join; the work folder is $1.

wait_until() { # timeout in tenths of a second, command...
    local tries=$1
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

start_private_x_server() { # work folder, screen size such as 1024x768: exports DISPLAY
    local work=$1
    exec 3>"$work/display"
    # A process group of its own, so that it stops with everything it started.
    setsid Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    wait_until 50 test -s "$work/display" || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
}

start_private_desktop() { # work folder: a 1024 x 768 X server with openbox
    local work=$1
    start_private_x_server "$work" 1024x768 || return 1
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 50 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "openbox did not start" >&2; return 1; }
}
