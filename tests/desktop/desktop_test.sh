#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# What only a real window manager shows, checked on a private X server with openbox and
# X11's own tools: taskbar entries, owners, maximize and minimize, centring on the area a
# panel leaves free, close requests, another program's window that uncovers the calculator,
# and the class and icons by which the desktop matches the windows to the desktop entry.
# Usage: desktop_test.sh PROGRAM DESKTOP_ENTRY X11_ROUND_TRIP X11_PANEL
set -uo pipefail

program=$1 entry=$2 round_trip=${3:-} panel=${4:-}
for tool in "$round_trip" "$panel"; do
    if [ ! -x "$tool" ]; then
        echo "FAIL!  : x11_round_trip and x11_panel were not built: they are built on Linux only"
        exit 1
    fi
done
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/window_checks.sh"
start_private_desktop "$work" || exit 1

# A taskbar 40 pixels high along the bottom, which the windows are centred above.
"$panel" 40 &
pids+=($!)
check "desktop: the panel leaves 1024 x 728 free" wait_until "$sign_seconds" work_area_is 0 0 1024 728

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

window_appears "XP Calculator" 10 ||
    { echo "the calculator window did not appear"; cat "$work/program.log"; exit 1; }
main=$(window_named "XP Calculator")

check "calculator: 184 x 184 and centred" centred "$main" 184 184
check "calculator: cannot be resized" \
    eval 'prop "$main" WM_NORMAL_HINTS | grep -q "maximum size: 184 by 184"'
check "calculator: cannot be maximized" eval '! allows "$main" MAXIMIZE'
check "calculator: can be minimized" allows "$main" MINIMIZE
check "calculator: has a taskbar entry" eval '! has_state "$main" SKIP_TASKBAR'
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
check "calculator: its WM_CLASS is the desktop entry's StartupWMClass, \"$startup_class\"" \
    window_class_is "$main" "$startup_class"
check "calculator: shows the program's icon at 16 and 32 pixels" has_icons "$main" 16 32

xdotool windowminimize "$main"
check "calculator: minimizes" wait_until "$sign_seconds" has_state "$main" _NET_WM_STATE_HIDDEN
wmctrl -ia "$main"
check "calculator: restores" wait_until "$sign_seconds" eval '! has_state "$main" _NET_WM_STATE_HIDDEN && is_viewable "$main"'
check "calculator: active after restoring" wait_until "$sign_seconds" active_is "$main"

about=$(click_about)
stop_unless_open "$about"
check "about: 313 x 192 and centred" centred "$about" 313 192
check "about: no taskbar entry" has_state "$about" _NET_WM_STATE_SKIP_TASKBAR
check "about: not in the pager" has_state "$about" _NET_WM_STATE_SKIP_PAGER
check "about: no owner window" no_owner "$about"
check "about: cannot be maximized" eval '! allows "$about" MAXIMIZE'
check "about: active" wait_until "$sign_seconds" active_is "$about"
check "about: its WM_CLASS is the desktop entry's StartupWMClass" \
    window_class_is "$about" "$startup_class"
check "about: shows the program's icon at 16 and 32 pixels" has_icons "$about" 16 32

check "calculator: clicks while disabled change nothing" \
    disabled_clicks_change_nothing "$main" "$about"
check "about: comes forward when the calculator is clicked" wait_until "$sign_seconds" active_is "$about"

# The window manager's close request for the calculator is refused while About is open,
# and brings About forward: sent while another program's window is active and in front, so
# that only the refusal can bring it. About coming forward shows that the request has been
# handled; the round trip, that all the program did with it has reached the X server.
xmessage -geometry 260x260+380+250 "another program" >/dev/null 2>&1 &
other_program=$!
pids+=("$other_program")
window_appears xmessage 5
other=$(window_named xmessage)
wmctrl -ia "$other"
check "another program's window: active and in front" \
    wait_until "$sign_seconds" eval 'active_is "$other" && on_top "$other"'
# Moved off the calculator, it uncovers it: the calculator draws itself again, but no one
# reached for it, so About stays behind and the keyboard with the other program. Once
# openbox has moved the window again, it has also handled whatever the program asked of it
# before it drew the calculator.
check "another program's window: covers the calculator" eval '! apart "$other" "$main"'
wmctrl -ir "$other" -e 0,700,0,-1,-1
check "another program's window: moved off the calculator" \
    wait_until "$sign_seconds" eval 'apart "$other" "$main"'
check "calculator: drawn again once uncovered" settle "$main"
left=$(geometry "$other" | cut -d' ' -f1)
wmctrl -ir "$other" -e 0,710,0,-1,-1
check "another program's window: moved again" wait_until "$sign_seconds" eval '! at_left "$other" "$left"'
check "another program's window: still active, in front and with the keyboard" \
    eval 'active_is "$other" && on_top "$other" && has_keyboard "$other"'
wmctrl -ic "$main"
check "about: brought forward and active after the refused close" \
    wait_until "$sign_seconds" eval 'active_is "$about" && on_top "$about"'
check "program: has done all it does with the request" "$round_trip" "$about"
check "calculator: refuses to close while About is open" is_viewable "$main"
check "program: still running" kill -0 "$app"
kill "$other_program"
wait_for "$other_program" 2>/dev/null

# Enter and Escape do nothing in the About window, once the program has handled them.
wait_until "$sign_seconds" active_is "$about"
xdotool key Return Escape
check "program: has handled Enter and Escape" "$round_trip" "$main"
check "about: Enter and Escape do not close it" is_viewable "$about"

wmctrl -ic "$about"
check "about: closes" wait_until "$sign_seconds" is_gone "$about"
check "calculator: active after About closes" wait_until "$sign_seconds" active_is "$main"

# Reopened, it is a fresh window, centred again.
again=$(click_about)
check "about: reopens as a fresh window" test -n "$again" -a "$again" != "$about"
if [ -n "$again" ]; then
    check "about: centred again" centred "$again" 313 192
    wait_until "$sign_seconds" active_is "$again"
    xdotool key alt+F4
    check "about: closes with Alt+F4" wait_until "$sign_seconds" is_gone "$again"
fi

wmctrl -ic "$main"
check "program: closing the calculator ends it" wait_until "$sign_seconds" eval '! kill -0 "$app" 2>/dev/null'
wait_for "$app"
check "program: exits cleanly" test "$?" -eq 0

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/program.log"
fi
finish_checks
