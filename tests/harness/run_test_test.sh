#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/harness/run-test.sh, which starts every test for CTest: the test's home made afresh; its
# runtime folder in the build tree where a socket's path fits there, else outside it and
# gone when the test ends or next starts; the test's status, its interruption and its
# timeout passed on; what it needs looked for, a skip named, and a failure where skips fail.
# With a build folder, also every test CTest knows there: each starts through run-test.sh.
# Usage: run_test_test.sh [BUILD_DIR]
set -uo pipefail
source "$(dirname "$0")/checks.sh"
launcher=$(cd "$(dirname "$0")" && pwd)/run-test.sh

# The test the launcher runs: it notes where it ran, binds a socket with a name of 30 bytes
# in its runtime folder, and ends as its arguments say.
cat >"$work/test.sh" <<'EOF'
sleeper=
trap 'echo term >"$NOTES.term"; [ -z "$sleeper" ] || kill "$sleeper"; exit 143' TERM
{
    echo "runtime=$XDG_RUNTIME_DIR"
    echo "mode=$(stat -c %a "$XDG_RUNTIME_DIR")"
    echo "tmpdir=$TMPDIR"
    test -d "$HOME" && test -d "$XDG_CONFIG_HOME" && test -d "$XDG_DATA_HOME" &&
        test -d "$XDG_CACHE_HOME" && echo "homes=made"
    test -e "$TOLVARK_TEST_FOLDER/left-over" || echo "afresh=yes"
    /usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
        "$XDG_RUNTIME_DIR/a-socket-name-of-thirty-bytes" 2>/dev/null && echo "socket=bound"
} >"$NOTES"
case $1 in
exit) exit "$2" ;;
wait)
    # A test that runs until it is terminated: the checks wait for its notes, then end it;
    # the 60 seconds only bound a stand-in that something failed to end.
    sleep 60 &
    sleeper=$!
    wait
    ;;
esac
EOF
# launch FOLDER ARGUMENTS...: the launcher, with the variables CTest sets, and with
# TOLVARK_TEST_NEEDS, TOLVARK_TEST_SECONDS and TOLVARK_SKIPS_FAIL as $needs, $seconds and
# $skips_fail give them (this test's own are not passed on); its output in $work/out.
# `launched FOLDER ARGUMENTS... &` is the launcher alone, whose process id $! is then. With
# $no_emulator set, the command begins with the empty word CMake passes for a suite that has
# no emulator.
launched() {
    local folder=$1 given=()
    shift
    [ -n "${needs:-}" ] && given+=("TOLVARK_TEST_NEEDS=$needs")
    [ -n "${seconds:-}" ] && given+=("TOLVARK_TEST_SECONDS=$seconds")
    [ -n "${skips_fail:-}" ] && given+=("TOLVARK_SKIPS_FAIL=$skips_fail")
    exec env -u TOLVARK_TEST_NEEDS -u TOLVARK_TEST_SECONDS -u TOLVARK_SKIPS_FAIL "${given[@]}" \
        TOLVARK_TEST_FOLDER="$folder" TOLVARK_WORK_ROOT="$work/root" HOME="$folder/home" \
        XDG_CONFIG_HOME="$folder/home/.config" XDG_DATA_HOME="$folder/home/.local/share" \
        XDG_CACHE_HOME="$folder/home/.cache" XDG_RUNTIME_DIR="$folder/run" NOTES="$work/notes" \
        bash "$launcher" ${no_emulator:+""} bash "$work/test.sh" "$@" >"$work/out" 2>&1
}
launch() { (launched "$@"); }
note() { sed -n "s/^$1=//p" "$work/notes"; }
mkdir -p "$work/root"

# A folder with a short path, as a build tree has in a short clone.
short=$(mktemp -d -p /tmp run-test.XXXXXX) || exit 1
at_exit() { rm -rf "$short"; }
touch "$short/left-over"
rm -f "$work/notes"
launch "$short" exit 3
check "short folder: the test's exit status, 3, is passed on" test $? -eq 3
check "short folder: the runtime folder is FOLDER/run, of mode 0700" \
    test "$(note runtime)" = "$short/run" -a "$(note mode)" = 700
check "short folder: the home and XDG folders are made, afresh" \
    test "$(note homes)" = made -a "$(note afresh)" = yes
check "short folder: TMPDIR is the work root" test "$(note tmpdir)" = "$work/root"
check "short folder: a socket can be made in the runtime folder" test "$(note socket)" = bound
rm -f "$work/notes"
no_emulator=1 launch "$short" exit 4
check "an empty emulator before the command: the test runs, its status passed on" \
    test $? -eq 4 -a -s "$work/notes"

# A folder whose runtime folder leaves no room for a socket's name.
long=$work/a-folder-as-deep-as-a-build-daemons-build-tree/tolvark-xp-calculator-1.00/obj-x86_64-linux-gnu/test-work/desktop_wayland_only
mkdir -p "$long"
rm -f "$work/notes"
launch "$long" exit 0
status=$?
runtime=$(note runtime)
check "long folder: the test passes" test "$status" -eq 0
check "long folder: the runtime folder lies elsewhere, of mode 0700" \
    test -n "$runtime" -a "${runtime#"$long"}" = "$runtime" -a "$(note mode)" = 700
check "long folder: a socket can be made in the runtime folder" test "$(note socket)" = bound
check "long folder: the runtime folder is gone when the test ends" test ! -e "$runtime"

# A runtime folder left by a test that CTest's timeout killed outright.
rm -rf "$long"
mkdir -p "$long"
stale=$(mktemp -d -p "$work" tolvark-run.XXXXXX)
ln -s "$stale" "$long/run"
launch "$long" exit 0
check "long folder: one left by a killed run is removed when the test next starts" test ! -e "$stale"
rm -rf "$stale" "$long/run"
# Someone else's folder that the link names is left alone.
foreign=$(mktemp -d -p "$work" foreign.XXXXXX)
mkdir -p "$long" && ln -sfn "$foreign" "$long/run"
launch "$long" exit 0
check "long folder: a linked folder not named as its own is left alone" test -d "$foreign"
rm -rf "$foreign"

# Ended by a termination: the test is terminated too, and the runtime folder goes.
rm -f "$work/notes" "$work/notes.term"
launched "$long" wait &
launched=$!
pids+=("$launched")
wait_until 10 test -s "$work/notes"
runtime=$(note runtime)
kill -TERM "$launched"
wait_for "$launched"
status=$?
check "terminated: the test is terminated too, and its status passed on" \
    test -e "$work/notes.term" -a "$status" -eq 143
check "terminated: the runtime folder is gone" test -n "$runtime" -a ! -e "$runtime"

# Its timeout: ended 5 seconds before it, by a termination, so that it can clean up.
rm -f "$work/notes" "$work/notes.term"
seconds=11 launch "$short" wait
status=$?
check "timeout of 11 s: ended by a termination, failing" \
    test -e "$work/notes.term" -a "$status" -ne 0 -a "$status" -ne 77
check "timeout of 11 s: says so" grep -q '^FAIL!  : ended after 6 of the test.s 11 seconds' "$work/out"

# What the test needs. A program on PATH that cannot be run is not installed.
mkdir "$work/bin" && touch "$work/bin/not-runnable" && export PATH=$work/bin:$PATH
rm -f "$work/notes"
needs="bash file:$launcher locale:C.UTF-8 python3:socket font:Liberation_Sans/fonts-liberation" launch "$short" exit 0
check "needs met: the test runs" test $? -eq 0 -a -s "$work/notes"
rm -f "$work/notes"
needs="bash no-such-tool not-runnable locale:xx_XX.UTF-8 file:/no/such/file python3:no_such_module font:No_Such_Family/fonts-none" \
    launch "$short" exit 0
check "needs missing: skipped, exit status 77" test $? -eq 77
check "needs missing: the test does not run" test ! -e "$work/notes"
check "needs missing: each is named" grep -qxF "SKIP   : not installed: no-such-tool, not-runnable, the xx_XX.UTF-8 locale, /no/such/file, Python's no_such_module module, the No Such Family font (fonts-none)" "$work/out"
skips_fail=1 needs=no-such-tool launch "$short" exit 0
check "needs missing where skips fail: a failure" test $? -eq 1
check "needs missing where skips fail: says so" grep -q '^FAIL!  : not installed: no-such-tool' "$work/out"
launch "$short" exit 77
check "a test that skips itself: status 77 passed on" test $? -eq 77
skips_fail=1 launch "$short" exit 77
check "a test that skips itself where skips fail: a failure" test $? -eq 1

# Every test of the build: a test added without the launcher would run with a home that
# nobody made, and a runtime folder too long for sockets.
if [ -n "${1:-}" ]; then
    launcher_first() { # the tests whose command does not begin with the launcher, named
        find "$1" -name CTestTestfile.cmake -exec grep -h '^add_test(' {} + |
            grep -vF " \"bash\" \"$launcher\" " | sed 's/^add_test(\[=\[\([^]]*\)\].*/\1/'
    }
    without=$(launcher_first "$1")
    check "every test of the build starts through run-test.sh${without:+ (not: $(echo $without))}" \
        test -z "$without"
fi

finish_checks
