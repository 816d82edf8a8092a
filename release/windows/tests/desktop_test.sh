#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine on a private X server with openbox, started from the
# deployment folder with nothing else on Wine's DLL search path, so that a missing DLL
# fails the test. Wine maps the Windows window states onto X11, so X11's tools see what
# Windows shows. The captions' fit is checked again with the Windows fonts Wine provides.
# Usage: desktop_test.sh DEPLOY_DIR PROGRAM.exe PRINT_CLIPBOARD.exe DLL_DIRS SUITE.exe:TEST...
# DLL_DIRS (colon-separated) are for the Qt Test suites only. With TOLVARK_SCREENSHOTS set
# to a folder, both windows are saved there as PNG pictures.
set -uo pipefail
deploy=$1
program=$2
print_clipboard=$3
dll_dirs=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
screenshots=${TOLVARK_SCREENSHOTS:-}
source "$here/wine-desktop.sh"
start_private_desktop "$work" || exit 1
use_private_wine "$work/prefix" "$work/home"
unset WINEPATH WINEDLLPATH
make_wine_prefix

# Not checked here: which of the program's windows has the focus after it asks to activate
# one of them (About on opening, About when the disabled calculator is reached for, the
# calculator after About closes). Under Wine with openbox such a request, which Qt makes
# through SetForegroundWindow, raises the window but does not focus it; Windows honours it
# for the foreground program. Stacking, which Wine does pass on, is checked instead.

start_program() { # environment assignments for the program
    (cd "$deploy" && env "$@" wine "./$program") >"$work/program.log" 2>&1 &
    app=$!
    pids+=($app)
    if ! window_appears "XP Calculator" 30; then
        echo "FAIL!  : the calculator window did not appear"
        cat "$work/program.log"
        exit 1
    fi
    main=$(window_named "XP Calculator")
    wait_until "$sign_seconds" active_is "$main"
}
# The window's picture once it is drawn: more than the one colour it shows before.
drawn() { [ "$(xwd -silent -id "$1" | convert xwd:- -format %k info:)" -gt 1 ]; }
save_picture() { # window, name
    [ -n "$screenshots" ] || return 0
    mkdir -p "$screenshots" && wait_until "$sign_seconds" drawn "$1" &&
        xwd -silent -id "$1" | convert xwd:- "$screenshots/$2.png"
}
# A field's text, copied by the user and read from the Windows clipboard once the copy has
# changed it.
field_text() { # x y of the field in the calculator
    local before
    before=$(wine "$print_clipboard" --sequence 2>/dev/null | tr -d '\r')
    click_at "$main" "$1" "$2"
    xdotool key ctrl+a ctrl+c
    wine "$print_clipboard" --after "$before" 2>/dev/null
}
# The inputs lie at y 33, 57 and 81, "Calculate XP" at (120, 96), the outputs at y 121, 145.
# The program handles the clicks and keys in the order sent: what field_text copies next
# comes after the calculation.
calculate() { # CR, level, size
    local y=33 value
    for value in "$@"; do
        click_at "$main" 20 $y
        xdotool key ctrl+a BackSpace
        xdotool type --delay 30 "$value"
        y=$((y + 24))
    done
    click_at "$main" 120 96
}
stacked_above() { # window, other: window lies above other in the window manager's stack
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
        while read -r id; do printf '%d\n' "$id"; done)
    [ "$(grep -nx "$1" <<<"$order" | cut -d: -f1)" -gt "$(grep -nx "$2" <<<"$order" | cut -d: -f1)" ]
}
ends_with_zero() { # waits for the program to end; true when it ended with exit status 0
    wait_until "$sign_seconds" eval '! kill -0 "$app" 2>/dev/null' || return 1
    wait_for "$app"
}

start_program
check "calculator: 184 x 184 and centred" centred "$main" 184 184
check "calculator: cannot be resized" sh -c "xprop -id $main WM_NORMAL_HINTS | grep -q 'maximum size: 184 by 184'"
check "calculator: cannot be maximized" eval '! allows "$main" MAXIMIZE'
check "calculator: can be minimized" allows "$main" MINIMIZE
check "calculator: has a taskbar entry" eval '! has_state "$main" SKIP_TASKBAR'
check "calculator: caption" test "$(xdotool getwindowname "$main")" = "XP Calculator"
save_picture "$main" calculator

about=$(click_about)
stop_unless_open "$about"
check "about: 313 x 192 and centred" centred "$about" 313 192
check "about: no taskbar entry" has_state "$about" _NET_WM_STATE_SKIP_TASKBAR
check "about: no owner window, least of all the calculator" no_owner "$about"
check "about: cannot be maximized" eval '! allows "$about" MAXIMIZE'
check "about: in front of the calculator" wait_until "$sign_seconds" stacked_above "$about" "$main"
save_picture "$about" about

check "calculator: clicks while disabled change nothing" \
    disabled_clicks_change_nothing "$main" "$about"
# Another program's window covers the calculator; closing About brings the calculator
# back, enabled, in front of it. First the window manager's close request for the
# calculator, refused while About is open: About's own, sent after it, shows once it closes
# that the first has been handled.
xmessage -geometry 260x260+380+250 "another program" &
pids+=($!)
window_appears xmessage 5
other=$(window_named xmessage)
wmctrl -ia "$about"
wait_until "$sign_seconds" active_is "$about"
check "another program's window lies over the calculator" stacked_above "$other" "$main"
wmctrl -ic "$main"
wmctrl -ic "$about"
check "about: closes" wait_until "$sign_seconds" is_gone "$about"
check "calculator: refused to close while About was open" is_viewable "$main"
check "calculator: in front of the other program's window" wait_until "$sign_seconds" stacked_above "$main" "$other"

calculate 5 4 4
check "calculator: CR 5, level 4, party of 4 earn 1800 in total" test "$(field_text 25 121)" = 1800
check "calculator: and 450 each" test "$(field_text 25 145)" = 450

wmctrl -ic "$main"
check "program: closing the calculator ends it with exit status 0" ends_with_zero

# Wine turns LANG into the Windows user locale, whose decimal separator the program uses.
start_program LANG=de_DE.UTF-8 LC_ALL= LC_NUMERIC=
calculate 1,5 4,5 4
check "German locale: CR 1,5, level 4,5, party of 4 earn 450 in total" \
    test "$(field_text 25 121)" = 450
check "German locale: and 112,5 each, with a comma" test "$(field_text 25 145)" = "112,5"
wmctrl -ic "$main"
check "German locale: the program ends with exit status 0" ends_with_zero

# The captions fit their boxes with the fonts that Wine's Windows offers the program.
for suite in "$@"; do
    echo "== ${suite##*/} on the Windows platform"
    env -u QT_QPA_PLATFORM TOLVARK_DLL_DIRS="$dll_dirs" \
        bash "$here/wine-run.sh" --qtest "${suite%:*}" "${suite##*:}" >"$work/suite.log" 2>&1
    status=$?
    grep -E '^(PASS|FAIL|Totals)' "$work/suite.log" | grep -v 'TestCase()'
    check "${suite##*/}: passes" test "$status" -eq 0
done

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/program.log"
fi
finish_checks
