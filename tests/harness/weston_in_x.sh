# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the program on Wayland alone: a private weston shows its output in
# a window of a private X server, and xdotool points, clicks and types into that window, so
# input reaches the program as from any seat. Where the windows lie comes from weston's
# scene graph. Needs tests/harness/checks.sh, tests/harness/private-desktop.sh and private-weston.sh.

shows_weston_output() { xwininfo -root -tree 2>/dev/null | grep -q '"Weston Compositor'; }
# Starts both and sets $output, weston's output window. The X screen is wider than weston's
# output, so that the pointer can leave weston's window (see point_at).
start_weston_in_x() { # work folder
    start_private_x_server "$1" 1280x800 || return 1
    start_private_weston "$1" --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
        --debug || return 1
    # weston names its output window with _NET_WM_NAME alone, which xdotool does not search.
    wait_until "$start_up_seconds" shows_weston_output ||
        { echo "weston's output window did not appear"; cat "$1/weston.log" "$1/weston.out"; return 1; }
    output=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')
    # weston fades its desktop in under a curtain, which takes the clicks until it goes;
    # weston 16 crashes on a click on it.
    wait_until "$start_up_seconds" faded_in ||
        { echo "weston's desktop did not fade in"; cat "$1/weston.log" "$1/weston.out"; return 1; }
}
faded_in() {
    local graph
    graph=$(scene_graph) && [ -n "$graph" ] && ! grep -qF "'desktop shell fade surface'" <<<"$graph"
}

# The program, started as on a Wayland desktop: it gets WAYLAND_DISPLAY and nothing of X11,
# and QT_QPA_PLATFORM only when a platform is named, as by a user who chose one.
start_on_wayland() { # program, log[, platform]: appends to the log; the process id in $started
    (unset DISPLAY QT_QPA_PLATFORM
        [ -z "${3:-}" ] || export QT_QPA_PLATFORM=$3
        XDG_SESSION_TYPE=wayland exec "$1") >>"$2" 2>&1 &
    started=$!
    pids+=("$started")
}

scene_graph() { timeout 10 weston-debug scene-graph 2>/dev/null; }
# title: the left, top, right and bottom of the window's surface in weston's output, its
# decoration included; then those of its client area, the part that Qt tells weston is
# opaque: the contents, without the decoration that Qt draws around them. weston 14 names a
# view "View 0 (", weston 16 "View 4-1-1 (".
surface_of() {
    scene_graph | awk -v t="top-level window '$1'" 'index($0, t) { found = 1; next }
        found && /View [^ ]+ \(/ { exit }
        found && /position:/ { gsub(/[(),>-]/, " "); frame = $2 " " $3 " " $4 " " $5 }
        found && /opaque:/ { gsub(/[(),>:-]/, " "); print frame, $2, $3, $4, $5; exit }'
}
has_window() { [ -n "$(surface_of "$1")" ]; }
windows_named() { scene_graph | grep -c "top-level window '$1'"; }
app_id_is() { # title, app_id: the window's, as weston's scene graph names it
    local named
    named=$(scene_graph | grep -F "top-level window '$1' of $2") || return 1
    # The whole app_id: weston 14 writes a comma after it, weston 16 the name's closing quote.
    [[ $named == *"of $2,"* || $named == *"of $2'"* ]]
}
# Sets left, top, right, bottom (the surface) and inner_left, inner_top, inner_right,
# inner_bottom (the client area) for the window with that title. The opaque part's top-left
# corner is the client area's; its other edges are taken from the border, which is as wide
# on the right and at the bottom as on the left: where the program takes the title bar's
# buttons out of the window's input region, Qt 6.4 makes that region opaque, decoration and
# all.
locate() { # title; fails where weston shows no such window
    local place
    left='' top='' right='' bottom='' inner_left='' inner_top='' inner_right='' inner_bottom=''
    place=$(surface_of "$1") && [ -n "$place" ] || return 1
    read -r left top right bottom inner_left inner_top inner_right inner_bottom <<<"$place"
    inner_right=$((right - (inner_left - left)))
    inner_bottom=$((bottom - (inner_left - left)))
}
client() { # title, x, y: a point of the window's client area, in weston's output
    locate "$1" || return 1
    echo $((inner_left + $2)) $((inner_top + $3))
}
# weston follows the X pointer by its moves, which can leave it off by some pixels after a
# jump; it takes the pointer's true place when the pointer enters its window. Each xdotool
# ends once the X server has moved the pointer, and weston reads the crossings in order.
point_at() { # output x, output y
    xdotool mousemove 1270 790
    xdotool mousemove --window "$output" "$1" "$2"
}
click() { # output x, output y
    point_at "$1" "$2"
    xdotool click 1
}
# The title bar is what the decoration has above the client area. Its close button lies at
# the right end, as a square as tall as the title bar at most: its middle lies half the bar's
# height from the decoration's right edge, inside the frame's border.
click_close() { # title
    locate "$1"
    local bar=$((inner_top - top)) border=$((right - inner_right))
    click $((right - border - bar / 2)) $((top + bar / 2))
}
keys() { xdotool key --delay 40 "$@"; }
