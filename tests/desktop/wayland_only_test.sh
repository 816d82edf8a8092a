#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop without X11: a private weston shows its output in a
# window of a private X server, and xdotool types and clicks into that window, so input
# reaches the program as from any seat. The program itself gets only WAYLAND_DISPLAY.
# Where the windows lie comes from weston's scene graph; what they show, from a picture of
# weston's output.
# Usage: wayland_only_test.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail

program=$1 entry=$2
source "$(dirname "$0")/../checks.sh"
source "$(dirname "$0")/../../scripts/private-desktop.sh"
source "$(dirname "$0")/private-weston.sh"

# Wider than weston's output, so that the pointer can leave weston's window (see click).
start_private_x_server "$work" 1280x800 || exit 1
start_private_weston "$work" --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
    --debug || exit 1
# weston names its output window with _NET_WM_NAME alone, which xdotool does not search.
output_window() { xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}'; }
wait_until "$start_up_seconds" sh -c "xwininfo -root -tree 2>/dev/null | grep -q '\"Weston Compositor'" ||
    { echo "weston's output window did not appear"; cat "$work/weston.log" "$work/weston.out"; exit 1; }
output=$(output_window)

# What the program sees: a Wayland desktop and nothing else.
(unset DISPLAY QT_QPA_PLATFORM; XDG_SESSION_TYPE=wayland exec "$program") >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

# title: the left, top, right and bottom of the window's surface (its decoration included)
# in weston's output, from weston's scene graph.
surface_of() {
    timeout 10 weston-debug scene-graph 2>/dev/null |
        awk -v t="top-level window '$1'" 'index($0, t) { found = 1; next }
            found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}
has_window() { [ -n "$(surface_of "$1")" ]; }
app_id_is() { # title, app_id: the window's, as weston's scene graph names it
    timeout 10 weston-debug scene-graph 2>/dev/null | grep -qF "top-level window '$1' of $2,"
}
# The calculator's 184 x 184 client area lies inside a decoration of Qt's own, drawn by
# the program: the title bar above it, a thin border around.
left=0 top=0 right=0
locate() { read -r left top right _ < <(surface_of "$1"); }
client() { # title, client width, x, y: a point of the window's client area in weston's output
    locate "$1"
    echo $((left + (right - left - $2) / 2 + $3)) $((top + 30 + $4))
}
# weston follows the X pointer by its moves, which can leave it off by some pixels after a
# jump; it takes the pointer's true place when the pointer enters its window.
point_at() { # output x, output y
    xdotool mousemove 1270 790
    sleep 0.1
    xdotool mousemove --window "$output" "$1" "$2"
}
click() { # output x, output y
    point_at "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 0.2
}
click_close() { # title: the close button at the right end of Qt's title bar
    locate "$1"
    click $((right - 20)) $((top + 15))
}
keys() { xdotool key --delay 40 "$@"; }

check "session: the calculator appears" wait_until 15 has_window "XP Calculator"
check "session: a Wayland client" runs_on_wayland "$app"
check "session: shows its window on Wayland" wait_until 15 shows_wayland_window "$app" "XP Calculator"
check "session: still running with its window shown" kill -0 "$app"
locate "XP Calculator"
check "calculator: 184 pixels wide inside its decoration" test $((right - left)) -ge 184 -a $((right - left)) -le 200
# The compositor finds the desktop entry, and with it the launcher, by the app_id.
entry_id=$(basename "$entry" .desktop)
check "calculator: its app_id names the desktop entry, $entry_id" app_id_is "XP Calculator" "$entry_id"
# Qt's title bar draws a maximize button on the fixed calculator too, left of the close box;
# a click on it must do nothing (weston ends a program whose fixed window it maximized).
placed=$(surface_of "XP Calculator")
click $((right - 40)) $((top + 15))

# Rows of a box in a picture of weston's output, as raw pixels.
picture() { xwd -silent -id "$output" >"$work/output.xwd"; }
crop() { # x y width height: the pixels of that rectangle of the last picture
    local header ncolours bpl start row
    header=$(od -An -tu1 -N4 "$work/output.xwd" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    ncolours=$(od -An -tu1 -j76 -N4 "$work/output.xwd" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    bpl=$(od -An -tu1 -j48 -N4 "$work/output.xwd" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    start=$((header + 12 * ncolours))
    for ((row = $2; row < $2 + $4; row++)); do
        tail -c +$((start + row * bpl + 4 * $1 + 1)) "$work/output.xwd" | head -c $((4 * $3))
    done
}
# The total box (8, 112) and the share box (8, 136) are alike, 41 x 19 pixels: inside their
# borders they show the same picture exactly when they hold the same text. The pictures
# leave 3 pixels of each box out all round: the corners show the parchment.
picture_boxes() { # the pictures of both boxes, in total.rgb and each.rgb; fails without them
    local tx ty ex ey size=$((35 * 13 * 4))
    picture
    read -r tx ty < <(client "XP Calculator" 184 11 115)
    read -r ex ey < <(client "XP Calculator" 184 11 139)
    crop "$tx" "$ty" 35 13 >"$work/total.rgb"
    crop "$ex" "$ey" 35 13 >"$work/each.rgb"
    [ "$(stat -c %s "$work/total.rgb")" -eq $size ] && [ "$(stat -c %s "$work/each.rgb")" -eq $size ]
}
boxes_alike() { picture_boxes && cmp -s "$work/total.rgb" "$work/each.rgb"; }
boxes_differ() { picture_boxes && ! cmp -s "$work/total.rgb" "$work/each.rgb"; }

# The focus starts in the CR box: CR 5, level 4, party of 4, then "Calculate XP" by Space.
read -r x y < <(client "XP Calculator" 184 20 33)
point_at "$x" "$y"
sleep 0.3
keys 5 Tab 4 Tab 4 Tab space
sleep 0.5
keys Tab Tab # the focus leaves the button for the share box, 450
check "calculator: the total (1800) differs from the share (450)" boxes_differ
keys ctrl+a 1 8 0 0 Tab # the share box now reads 1800 too; the focus moves to "About Tolvark..."
check "calculator: Calculate XP wrote a total of 1800" wait_until 3 boxes_alike
check "calculator: its maximize button did nothing" test "$(surface_of "XP Calculator")" = "$placed"

keys space
check "about: opens" wait_until 10 has_window "About Tolvark..."
check "calculator: still there with About open" has_window "XP Calculator"

# The close box's click is checked once the program has handled a later one, further down.
click_close "XP Calculator"
check "about: names the desktop entry too" app_id_is "About Tolvark..." "$entry_id"

# A click on the calculator's title bar raised it, and it may cover the About window's close
# box now: the program cannot raise a window on this compositor. As a user does, click a
# free part of the About window's title bar first.
raise_about() {
    local ax ay ar cl ct cr cb x
    read -r ax ay ar _ < <(surface_of "About Tolvark...")
    read -r cl ct cr cb < <(surface_of "XP Calculator")
    for ((x = ax + 10; x < ar - 80; x += 10)); do
        if ((x < cl || x > cr || ay + 15 < ct || ay + 15 > cb)); then
            click "$x" $((ay + 15))
            return 0
        fi
    done
    return 1
}
about_on_top() { # the first window the scene graph lists in the windows' layer
    timeout 10 weston-debug scene-graph 2>/dev/null |
        awk '/top-level window/ { print; exit }' | grep -q "'About Tolvark...'"
}
check "about: comes forward when its title bar is clicked" eval 'raise_about && wait_until 3 about_on_top'
# A double-click on the address selects some of it, which the program draws: once that shows,
# it has handled the calculator's close box too, clicked before.
address_picture() { # the address label's pixels (8, 104; 153 x 17) in About, in $1
    local x y
    picture
    read -r x y < <(client "About Tolvark..." 313 8 104)
    crop "$x" "$y" 153 17 >"$1"
    [ "$(stat -c %s "$1")" -eq $((153 * 17 * 4)) ]
}
selects_address() {
    local x y
    address_picture "$work/address-before.rgb"
    read -r x y < <(client "About Tolvark..." 313 30 112)
    point_at "$x" "$y"
    sleep 0.2
    xdotool click --repeat 2 --delay 80 1
    wait_until 5 eval 'address_picture "$work/address-after.rgb" &&
        ! cmp -s "$work/address-before.rgb" "$work/address-after.rgb"'
}
check "about: a double-click on the address selects some of it" selects_address
check "calculator: refuses to close while About is open" has_window "XP Calculator"
check "program: still running after the refused close" kill -0 "$app"
click_close "About Tolvark..."
check "about: closes" wait_until 10 eval '! has_window "About Tolvark..."'
check "calculator: kept its texts" boxes_alike

click_close "XP Calculator"
check "program: closing the calculator ends it" wait_until 10 eval '! kill -0 "$app" 2>/dev/null'
if kill -0 "$app" 2>/dev/null; then
    echo "still running; its windows and what it waits in:"
    timeout 10 weston-debug scene-graph 2>/dev/null | grep -o "top-level window '[^']*'"
    cat "/proc/$app/wchan" 2>/dev/null
    echo
    kill "$app"
fi
wait_for "$app"
check "program: exits cleanly" test "$?" -eq 0

# Qt's Wayland teardown at exit can hang now and then, which the program leaves without.
# Without that, 4 starts in 100 hung here one at a time, more often five at a time and on a
# busy machine (none in 40 held to one processor): 30 rounds of five caught it missing in 17
# test runs of 20. Each window closes by its close box.
windows_named() { timeout 10 weston-debug scene-graph 2>/dev/null | grep -c "top-level window '$1'"; }
starts_and_closes() { # rounds, programs per round: each ends with exit 0
    local round i id code started count=$2
    for ((round = 1; round <= $1; round++)); do
        started=()
        for ((i = 0; i < count; i++)); do
            (unset DISPLAY QT_QPA_PLATFORM; XDG_SESSION_TYPE=wayland exec "$program") >>"$work/program.log" 2>&1 &
            started+=($!)
            pids+=($!)
        done
        wait_until 15 eval '[ "$(windows_named "XP Calculator")" -eq $count ]' ||
            echo "round $round: not every window appeared"
        sleep 0.5
        # The top window comes first in the scene graph, its close box uncovered.
        for ((i = count; i > 0; i--)); do
            click_close "XP Calculator"
            wait_until 5 eval '[ "$(windows_named "XP Calculator")" -lt $i ]'
        done
        for id in "${started[@]}"; do
            wait_until 10 eval '! kill -0 "$id" 2>/dev/null' || { echo "round $round: a program did not end"; kill "$id"; }
            wait_for "$id"
            code=$?
            [ "$code" -eq 0 ] || { echo "round $round: exit $code"; return 1; }
        done
    done
}
check "program: 150 more starts and closes each end with exit 0" starts_and_closes 30 5

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/program.log"
    timeout 10 weston-debug scene-graph 2>/dev/null | grep -A1 "top-level"
fi
finish_checks
