# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wayland desktop tests: a private weston compositor, on a socket of its own
# in a runtime folder of its own, so that tests running side by side never meet. Needs
# tests/harness/checks.sh (weston's process group joins `groups`) and await_server from
# tests/harness/private-desktop.sh.

# work folder, weston's options...: starts weston and exports XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY for it. The log is $work/weston.log.
start_private_weston() {
    local work=$1 socket compositor
    shift
    # In the folder for sockets of tests/harness/work-folder.sh, where the socket's path fits.
    export XDG_RUNTIME_DIR="$sockets/run" HOME="$work" XDG_CONFIG_HOME="$work/config"
    export WAYLAND_DISPLAY=wayland-test
    socket=$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    # A process group of its own, so that Xwayland and weston's helper clients stop with it.
    setsid weston --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
        --log="$work/weston.log" "$@" >"$work/weston.out" 2>&1 &
    compositor=$!
    groups+=("$compositor")
    await_server weston "$compositor" 'test -S "$socket"' "$work/weston.log" "$work/weston.out"
}

# pid: whether the process has Qt's Wayland platform loaded.
runs_on_wayland() { grep -q libQt6WaylandClient "/proc/$1/maps" 2>/dev/null; }
# pid, title: whether weston shows a Wayland window of that process with that title (not
# one that reaches weston through Xwayland); needs weston started with --debug.
shows_wayland_window() {
    timeout 10 weston-debug scene-graph 2>/dev/null | grep -F "role xdg_toplevel, PID $1, " |
        grep -qF "top-level window '$2'"
}
