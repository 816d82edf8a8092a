#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program started as a German user starts it: numbers typed by keyboard with a
# decimal comma are read, and the results come back with one. The results are read from
# the program's own clipboard, as a user would copy them.
# Usage: locale_test.sh PROGRAM
set -uo pipefail

program=$1
source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
source "$(dirname "$0")/../harness/window_checks.sh"
start_private_desktop "$work" || exit 1

# The platform is left to the program, as when a user starts it.
env -u LC_ALL -u LC_NUMERIC -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 \
    "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
window_appears "XP Calculator" 10 ||
    { echo "the calculator window did not appear"; cat "$work/program.log"; exit 1; }
main=$(window_named "XP Calculator")
wait_until "$sign_seconds" active_is "$main"

# A stand-in holds the clipboard until the program takes it with the copy, and ends then.
copy_focused() { # the focused box's text, through the clipboard
    local holder
    printf 'stand-in' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    holder=$!
    pids+=("$holder")
    wait_until "$sign_seconds" eval '[ "$(xclip -o -selection clipboard 2>/dev/null)" = stand-in ]' ||
        { echo "the stand-in did not take the clipboard" >&2; kill "$holder"; return 1; }
    xdotool key --clearmodifiers ctrl+a ctrl+c
    wait_until "$sign_seconds" eval '! kill -0 "$holder" 2>/dev/null' ||
        { echo "the program did not take the clipboard" >&2; kill "$holder"; return 1; }
    wait_for "$holder"
    xclip -o -selection clipboard 2>/dev/null
}

# The focus starts in the CR box; Tab walks the inputs, "Calculate XP", then the outputs.
# The keys reach the program in the order sent, as the copies do.
xdotool type --delay 30 "1,5"
xdotool key Tab
xdotool type --delay 30 "4,5"
xdotool key Tab
xdotool type --delay 30 "4"
xdotool key Tab space Tab
total=$(copy_focused)
xdotool key Tab
each=$(copy_focused)
echo "total '$total', each '$each'"
check "comma input is read: the total is 450" test "$total" = "450"
check "the share is written with a comma" test "$each" = "112,5"
xdotool key shift+Tab shift+Tab shift+Tab
check "the size box keeps what was typed" test "$(copy_focused)" = "4"
xdotool key shift+Tab
check "the level box keeps its comma" test "$(copy_focused)" = "4,5"

wmctrl -ic "$main"
wait_until "$sign_seconds" sh -c "! kill -0 $app 2>/dev/null"
wait_for "$app"
check "program: exits cleanly" test "$?" -eq 0
[ "$failures" -ne 0 ] && cat "$work/program.log"
finish_checks
