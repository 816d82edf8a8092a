# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: checks of X11 windows as a window manager shows them, with
# X11's own tools, on the private desktop of tests/harness/private-desktop.sh (1024 x 768). The
# caller sources tests/harness/checks.sh first.

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
shows_window_named() { [ -n "$(window_named "$1")" ]; }
window_appears() { # name, deadline in seconds
    wait_until "$2" shows_window_named "$1"
}
# A window's id: a window looked for and not found is a failure at once, never the root
# window's 0 or nothing, which X11's tools take as "ask the user to pick one".
is_window() { [[ ${1:-} =~ ^(0x[0-9a-fA-F]+|[0-9]+)$ ]] && (($1 != 0)); }

prop() { is_window "$1" && xprop -id "$1" "$2" 2>/dev/null; }
has_state() { prop "$1" _NET_WM_STATE | grep -q "$2"; }
allows() { prop "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "$2"; }
no_owner() { prop "$1" WM_TRANSIENT_FOR | grep -q "not found"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
on_top() { # window: the topmost in the window manager's stack, panels aside
    local id
    while read -r id; do
        [[ $id == 0x* ]] || continue
        prop "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK && continue
        [ "$((id))" = "$1" ]
        return
    done < <(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' |
        tr ',' '\n' | tac)
    return 1
}
window_class_is() { # window, class: the class half of its WM_CLASS
    prop "$1" WM_CLASS | grep -q ", \"$2\"\$"
}
has_icons() { # window, sizes...: _NET_WM_ICON holds a square picture of each size
    local icons size
    icons=$(prop "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)')
    for size in "${@:2}"; do
        grep -qx "Icon ($size x $size)" <<<"$icons" || return 1
    done
}
has_keyboard() { # window: the X input focus lies in its frame
    local focus frame
    focus=$(xdotool getwindowfocus 2>/dev/null) && frame=$(frame_of "$1") &&
        [ "$(frame_of "$focus")" = "$frame" ]
}
is_viewable() { is_window "$1" && xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }
is_gone() { is_window "$1" && { ! xwininfo -id "$1" >/dev/null 2>&1 || ! is_viewable "$1"; }; }
geometry() { # x y width height of the client area
    is_window "$1" && xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
apart() { # window, window: their client areas do not overlap
    local x1 y1 w1 h1 x2 y2 w2 h2
    read -r x1 y1 w1 h1 < <(geometry "$1")
    read -r x2 y2 w2 h2 < <(geometry "$2")
    [ -n "$h2" ] && ((x1 + w1 <= x2 || x2 + w2 <= x1 || y1 + h1 <= y2 || y2 + h2 <= y1))
}
at_left() { # window, x: its client area's left edge
    [ "$(geometry "$1" | cut -d' ' -f1)" = "$2" ]
}
work_area() { # x y width height of the first desktop's work area, which panels leave free
    xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',' |
        awk '{print $1, $2, $3, $4}'
}
work_area_is() { [ "$(work_area)" = "$*" ]; }
centred() { # window, width, height: the client area centred on the work area
    local x y w h left top width height
    read -r x y w h < <(geometry "$1")
    read -r left top width height < <(work_area)
    [ "$w" = "$2" ] && [ "$h" = "$3" ] && [ -n "$height" ] &&
        (((2 * (x - left) + w - width) ** 2 <= 1 && (2 * (y - top) + h - height) ** 2 <= 1))
}
snapshot() { is_window "$1" && xwd -silent -id "$1" >"$2"; }

# The window's top-level ancestor, a child of the root window: the frame the window manager
# put it in.
frame_of() { # window
    is_window "$1" || return 1
    local window=$(($1)) tree root parent
    while tree=$(xwininfo -id "$window" -tree 2>/dev/null); do
        root=$(awk '/Root window id/ {print $4; exit}' <<<"$tree")
        parent=$(awk '/Parent window id/ {print $4; exit}' <<<"$tree")
        [ -n "$parent" ] && [ "$((parent))" -ne 0 ] || return 1
        if [ "$((parent))" -eq "$((root))" ]; then
            echo "$window"
            return 0
        fi
        window=$((parent))
    done
    return 1
}
# Whether the pointer lies over the window's frame, as the X server sees it: while openbox
# draws a window restored from its icon, growing the frame from its title bar for some
# 0.2 s, the window is mapped but a click on it lands outside the frame.
pointer_over() { # window
    local under frame
    under=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')
    frame=$(frame_of "$1") && [ -n "$under" ] && [ "$((under))" -eq "$frame" ]
}
# The pointer moved to a point of the window, and lying there and over the window: a window
# that openbox still moves into place as the pointer is moved leaves the pointer beside the
# point, so it is moved again until it lies there.
move_over() { # window x y
    local x y w h location
    xdotool mousemove --window "$1" "$2" "$3" || return 1
    read -r x y w h < <(geometry "$1")
    location=$(xdotool getmouselocation 2>/dev/null)
    [ -n "$h" ] && [[ $location == "x:$((x + $2)) y:$((y + $3)) "* ]] && pointer_over "$1"
}
click_at() { # window x y: the pointer moved there, then a click once the pointer lies over
    # the window and the program has handled the move (a click that comes before the program
    # has seen the pointer enter can be lost), then once the program has handled the click
    is_window "$1" || return 1
    wait_until "$(seconds_left)" move_over "$1" "$2" "$3" || return 1
    handled "$1"
    xdotool click 1
    handled "$1"
}
# How long a wait on the window manager may last: what is left of the test's time, less 5
# seconds to report what it saw; run-test.sh ends the test 5 seconds before CTest's timeout
# (TOLVARK_TEST_SECONDS). A minute where no timeout is set (release/linux/tests/installed-test).
seconds_left() {
    local total=${TOLVARK_TEST_SECONDS:-0}
    if ((total > 20)); then
        echo $((total - 10 - SECONDS))
    else
        echo 60
    fi
}
click_about() { # "About Tolvark..." lies at (64, 160) and is 113 x 17 pixels; needs $main.
    # The About window, or nothing. Once the click is handled the program has made the window
    # (without it, the click did not open one); showing it is the window manager's part, which
    # on a loaded machine is waited for as long as the test may run.
    is_window "${main:-}" && handled "$main" && click_at "$main" 120 168 || return 1
    if [ -n "${round_trip:-}" ]; then
        xdotool search --name '^About Tolvark\.\.\.$' >/dev/null 2>&1 || return 1
    fi
    window_appears "About Tolvark..." "$(seconds_left)"
    window_named "About Tolvark..."
}
stop_unless_open() { # the About window, or nothing when it did not open
    check "about: opens" test -n "$1"
    [ -n "$1" ] && return
    echo "the About window did not open; the remaining checks need it"
    finish_checks
}
# Once the program has handled what was sent to the window, and with settle has drawn it
# anew, when the caller has set $round_trip (tests/desktop/x11_round_trip). Wine answers
# X11's pings itself, before the Windows program sees what came with them, and the program
# shows no other sign of having handled a pointer's move or a click on a disabled window:
# under Wine, a pause.
handled() { # window
    is_window "$1" || return 1
    if [ -n "${round_trip:-}" ]; then
        bounded "$round_trip" "$1"
    else
        sleep 0.2
    fi
}
settle() { # window
    is_window "$1" || return 1
    if [ -n "${round_trip:-}" ]; then
        bounded "$round_trip" --repaint "$1"
    else
        sleep 0.3
    fi
}
at_left_edge() { xwininfo -id "$1" | grep -q 'Absolute upper-left X:  [0-9]$'; }
# Clicks and keys on the disabled calculator change nothing in it: it looks the same before
# and after. The About window covers the calculator, so it is moved aside first.
disabled_clicks_change_nothing() { # calculator, About window
    wmctrl -ir "$2" -e 0,0,0,-1,-1
    wait_until "$sign_seconds" at_left_edge "$2"
    xdotool mousemove 0 0
    settle "$1" || return 1
    snapshot "$1" "$work/before.xwd"
    click_at "$1" 20 33 # the CR box
    xdotool type --delay 20 "123"
    click_at "$1" 120 96 # "Calculate XP"
    xdotool mousemove 0 0
    settle "$1" || return 1
    snapshot "$1" "$work/after.xwd"
    test -s "$work/before.xwd" && cmp -s "$work/before.xwd" "$work/after.xwd"
}
