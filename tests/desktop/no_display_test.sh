#!/usr/bin/env bash
# Started where there is no desktop at all, the program says so in one line and exits 1
# rather than aborting; a platform the user names is never second-guessed.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../checks.sh"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
    "$program" >"$work/out" 2>"$work/err"
status=$?
echo "exit status $status; stderr:"
cat "$work/err"
check "no display: exits with status 1" test "$status" -eq 1
check "no display: one line on stderr" test "$(wc -l <"$work/err")" -eq 1
check "no display: says what it needs" \
    grep -qx "tolvark-xp-calculator needs a graphical desktop: no X11 or Wayland display found" \
    "$work/err"
check "no display: nothing on stdout" test ! -s "$work/out"

# A chosen platform skips the check: offscreen needs no display and runs until stopped.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    timeout 3 "$program" >/dev/null 2>&1
check "chosen platform: starts and keeps running" test "$?" -eq 124

finish_checks
