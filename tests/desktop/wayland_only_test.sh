#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop without X11 (weston_in_x.sh), started once: its windows,
# their app_id, a calculation typed in, the About window and the close boxes. Where the
# windows lie comes from weston's scene graph; what they show, from a picture of weston's
# output. wayland_exit_soak.sh starts it many times more. With a PLATFORM (wayland,
# wayland-egl), it starts as for a user who set QT_QPA_PLATFORM to it.
# Usage: wayland_only_test.sh PROGRAM DESKTOP_ENTRY [PLATFORM]
set -uo pipefail

program=$1 entry=$2 platform=${3:-}
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/private-weston.sh"
source "$(dirname "$0")/../harness/weston_in_x.sh"

start_weston_in_x "$work" || exit 1
start_on_wayland "$program" "$work/program.log" "$platform"
app=$started

check "session: the calculator appears" wait_until 15 has_window "XP Calculator"
check "session: a Wayland client" runs_on_wayland "$app"
check "session: shows its window on Wayland" wait_until 15 shows_wayland_window "$app" "XP Calculator"
check "session: still running with its window shown" kill -0 "$app"
locate "XP Calculator"
check "calculator: a client area of 184 x 184 inside its decoration" \
    test $((inner_right - inner_left)) -eq 184 -a $((inner_bottom - inner_top)) -eq 184
check "calculator: the decoration leaves room for a title bar above" test $((inner_top - top)) -gt 10
# The compositor finds the desktop entry, and with it the launcher, by the app_id.
entry_id=$(basename "$entry" .desktop)
check "calculator: its app_id names the desktop entry, $entry_id" app_id_is "XP Calculator" "$entry_id"
# Qt's title bar draws a maximize button on the fixed calculator too, left of the close box;
# a click on it must do nothing (weston ends a program whose fixed window it maximized).
# Qt's buttons stand a little more than three quarters of the title bar's height apart, each
# three fifths of it square: its middle is clicked, and the middles of its edges and its
# corners, where a mask a pixel short would leave it open.
placed=$(surface_of "XP Calculator")
bar=$((inner_top - top)) border=$((right - inner_right))
maximize_x=$((right - border - bar / 2 - bar * 3 / 4)) maximize_y=$((top + bar / 2))
half=$((bar * 3 / 10 - 1))
for dx in 0 -$half $half; do
    for dy in 0 -$half $half; do
        click $((maximize_x + dx)) $((maximize_y + dy))
    done
done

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
    read -r tx ty < <(client "XP Calculator" 11 115)
    read -r ex ey < <(client "XP Calculator" 11 139)
    [ -n "$tx" ] && [ -n "$ex" ] || return 1
    crop "$tx" "$ty" 35 13 >"$work/total.rgb"
    crop "$ex" "$ey" 35 13 >"$work/each.rgb"
    [ "$(stat -c %s "$work/total.rgb")" -eq $size ] && [ "$(stat -c %s "$work/each.rgb")" -eq $size ]
}
boxes_alike() { picture_boxes && cmp -s "$work/total.rgb" "$work/each.rgb"; }
boxes_differ() { picture_boxes && ! cmp -s "$work/total.rgb" "$work/each.rgb"; }

# The focus starts in the CR box: CR 5, level 4, party of 4, then "Calculate XP" by Space.
read -r x y < <(client "XP Calculator" 20 33)
point_at "$x" "$y"
keys 5 Tab 4 Tab 4 Tab space
keys Tab Tab # the focus leaves the button for the share box, 450
check "calculator: the total (1800) differs from the share (450)" wait_until "$sign_seconds" boxes_differ
keys ctrl+a 1 8 0 0 Tab # the share box now reads 1800 too; the focus moves to "About Tolvark..."
check "calculator: Calculate XP wrote a total of 1800" wait_until "$sign_seconds" boxes_alike
check "calculator: its maximize button did nothing" test -n "$placed" -a "$(surface_of "XP Calculator")" = "$placed"

keys space
check "about: opens" wait_until "$sign_seconds" has_window "About Tolvark..."
check "calculator: still there with About open" has_window "XP Calculator"

# The close box's click is checked once the program has handled a later one, further down.
click_close "XP Calculator"
check "about: names the desktop entry too" app_id_is "About Tolvark..." "$entry_id"

# A click on the calculator's title bar raised it, and it may cover the About window's close
# box now: the program cannot raise a window on this compositor. As a user does, click a
# free part of the About window's title bar first. From Qt 6.5 the refused close maps About
# anew, on top (see "shown again" below), which on a loaded machine takes some seconds:
# About is clicked once it is there, and waited for as long as a new window.
raise_about() {
    local al at ar bar y cl ct cr cb x
    wait_until "$sign_seconds" has_window "About Tolvark..." && locate "About Tolvark..." || return 1
    al=$left at=$top ar=$right bar=$((inner_top - top))
    y=$((at + bar / 2))
    locate "XP Calculator" || return 1
    cl=$left ct=$top cr=$right cb=$bottom
    # Left of the title bar's buttons, three at most, each as wide as the bar at most.
    for ((x = al + bar / 2; x < ar - 3 * bar; x += 10)); do
        if ((x < cl || x > cr || y < ct || y > cb)); then
            click "$x" "$y"
            return 0
        fi
    done
    return 1
}
about_on_top() { # the first window the scene graph lists in the windows' layer
    scene_graph | awk '/top-level window/ { print; exit }' | grep -q "'About Tolvark...'"
}
check "about: comes forward when its title bar is clicked" eval 'raise_about && wait_until "$sign_seconds" about_on_top'
about_on_top || { echo "the windows from the top:"; scene_graph | grep -o "top-level window '[^']*'"; }
# Qt's title bar draws a minimize button on About too, which it must not have: minimized, it
# would be gone for good, with no taskbar entry to bring it back, and the calculator disabled.
# It stands left of the maximize button, as far from it as that from the close box. The
# double-click below is handled after this click.
locate "About Tolvark..."
bar=$((inner_top - top)) border=$((right - inner_right))
click $((right - border - bar / 2 - 2 * (bar * 3 / 4))) $((top + bar / 2))
# Qt 6.4 keeps that click from the button. From Qt 6.5 the button cannot be kept from it,
# and the compositor minimizes About without the program being told; the way back is the
# calculator, switched off, which shows About anew when the user reaches for it (here its
# title bar, uncovered once About is gone).
qt_core=$(readlink -f "$(ldd "$program" | awk '$1 ~ /^libQt6Core\.so/ { print $3 }')")
qt_version=${qt_core##*.so.}
minimize_kept=yes
if [ "$(printf '%s\n' "$qt_version" 6.5 | sort -V | head -n1)" = 6.5 ]; then
    minimize_kept=no
    locate "XP Calculator"
    click $((left + (right - left) / 3)) $((top + bar / 2))
fi
echo "Qt $qt_version: About's minimize button kept from the click: $minimize_kept"
# A double-click on the address selects some of it, which the program draws: once that shows,
# it has handled the calculator's close box too, clicked before.
address_picture() { # the address label's pixels (8, 104; 153 x 17) in About, in $1
    local x y
    picture
    read -r x y < <(client "About Tolvark..." 8 104)
    [ -n "$y" ] || return 1
    crop "$x" "$y" 153 17 >"$1"
    [ "$(stat -c %s "$1")" -eq $((153 * 17 * 4)) ]
}
selects_address() {
    local x y
    address_picture "$work/address-before.rgb"
    read -r x y < <(client "About Tolvark..." 30 112)
    [ -n "$y" ] || return 1
    point_at "$x" "$y"
    xdotool click --repeat 2 --delay 80 1
    wait_until "$sign_seconds" eval 'address_picture "$work/address-after.rgb" &&
        ! cmp -s "$work/address-before.rgb" "$work/address-after.rgb"'
}
check "about: a double-click on the address selects some of it" selects_address
if [ $minimize_kept = yes ]; then
    check "about: still shown after a click on its minimize button" has_window "About Tolvark..."
else
    check "about: shown again after its minimize button, once the calculator is clicked" \
        has_window "About Tolvark..."
fi
check "calculator: refuses to close while About is open" has_window "XP Calculator"
check "program: still running after the refused close" kill -0 "$app"
# A window closes only where it was there to close, and the program ends only where it ran.
open_before=no
has_window "About Tolvark..." && open_before=yes
click_close "About Tolvark..."
about_gone() { ! has_window "About Tolvark..."; }
check "about: closes" eval 'test $open_before = yes && wait_until "$sign_seconds" about_gone'
check "calculator: kept its texts" boxes_alike

running_before=no
kill -0 "$app" 2>/dev/null && has_window "XP Calculator" && running_before=yes
click_close "XP Calculator"
program_ended() { ! kill -0 "$app" 2>/dev/null; }
check "program: closing the calculator ends it" \
    eval 'test $running_before = yes && wait_until "$sign_seconds" program_ended'
if kill -0 "$app" 2>/dev/null; then
    echo "still running; its windows and what it waits in:"
    scene_graph | grep -o "top-level window '[^']*'"
    cat "/proc/$app/wchan" 2>/dev/null
    echo
    kill "$app"
fi
wait_for "$app"
status=$?
check "program: exits cleanly" test $running_before = yes -a "$status" -eq 0

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/program.log"
    scene_graph | grep -A2 "top-level"
fi
finish_checks
