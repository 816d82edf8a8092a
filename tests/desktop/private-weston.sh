# Sourced by the Wayland desktop tests: a private weston compositor, on a socket of its own
# in a runtime folder of its own, so that tests running side by side never meet. Needs
# tests/checks.sh (weston's process group joins `pids`) and wait_until from
# scripts/private-desktop.sh.

# work folder, weston's options...: starts weston and exports XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY for it. The log is $work/weston.log.
start_private_weston() {
    local work=$1
    shift
    export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/config"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY="tolvark-test-$$"
    # A process group of its own, so that Xwayland and weston's helper clients stop with it.
    setsid weston --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
        --log="$work/weston.log" "$@" >"$work/weston.out" 2>&1 &
    pids+=($!)
    wait_until 100 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
        { echo "weston did not start" >&2; cat "$work/weston.log" "$work/weston.out" >&2; return 1; }
}

# pid: whether the process has Qt's Wayland platform loaded.
runs_on_wayland() { grep -q libQt6WaylandClient "/proc/$1/maps" 2>/dev/null; }
