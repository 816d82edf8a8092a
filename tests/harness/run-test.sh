#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts one test for CTest: in a home of its own, made afresh, with a runtime folder where
# sockets fit, and skipped when something it needs is not installed.
# Usage: run-test.sh COMMAND ARGUMENTS...
# What CTest sets for the test (tolvark_test, tests/harness/tests.cmake):
#   TOLVARK_TEST_FOLDER   the test's folder, made afresh: HOME and the XDG folders that
#                         CTest names inside FOLDER/home, and FOLDER/run, of mode 0700.
#   XDG_RUNTIME_DIR       FOLDER/run. A Unix socket's path holds at most 107 bytes: where
#                         one made in FOLDER/run would not fit, the test gets a folder of
#                         its own under TMPDIR or /tmp instead, which FOLDER/run links to
#                         and which goes when the test ends, or else when it next starts.
#   TOLVARK_WORK_ROOT     the tests' work folders, in the build tree; TMPDIR points there.
#   TOLVARK_TEST_NEEDS    what the test needs, separated by spaces: programs, and
#                         locale:NAME, python3:MODULE, file:PATH, and font:FAMILY/PACKAGE,
#                         a family fontconfig finds (an underscore for each space) that
#                         PACKAGE installs. When any is missing, the test is skipped (exit
#                         status 77), naming what is missing.
#   TOLVARK_TEST_SECONDS  the test's timeout: 5 seconds before it the test is sent SIGTERM,
#                         so that it stops what it started and removes its folders, which
#                         the SIGKILL of CTest's timeout would not let it do.
# TOLVARK_SKIPS_FAIL=1 (make test, which installs every tool) turns a skip into a failure.
set -uo pipefail

folder=${TOLVARK_TEST_FOLDER:?run-test.sh runs a test for CTest, which sets TOLVARK_TEST_FOLDER}
skipped=77
# A socket's name in the runtime folder, "wayland-test.lock" or "at-spi/bus_0", or a
# script's own folder of sockets inside it (tests/harness/work-folder.sh), with room to spare.
socket_room=40
fits_sockets() { (($(printf %s "$1" | wc -c) + socket_room <= 107)); }

# A runtime folder of ours outside the build tree: a folder of mode 0700, owned by us, whose
# name we give it, linked from FOLDER/run. What a test killed at its timeout left.
remove_own_runtime() {
    local target
    [ -L "$folder/run" ] || return 0
    target=$(readlink "$folder/run")
    [[ $(basename "$target") == tolvark-run.* ]] && [ -d "$target" ] && [ -O "$target" ] &&
        rm -rf "$target"
}
remove_own_runtime
rm -rf "$folder" &&
    mkdir -p "${HOME:?}" "${XDG_CONFIG_HOME:?}" "${XDG_DATA_HOME:?}" "${XDG_CACHE_HOME:?}" ||
    { echo "FAIL!  : cannot make the test's home in $folder"; exit 1; }
runtime=$folder/run
if fits_sockets "$runtime"; then
    mkdir -m 700 "$runtime" || exit 1
else
    root=${TMPDIR:-/tmp}
    fits_sockets "$root/tolvark-run.XXXXXX" && [ -d "$root" ] && [ -w "$root" ] || root=/tmp
    runtime=$(mktemp -d -p "$root" tolvark-run.XXXXXX) && ln -s "$runtime" "$folder/run" ||
        { echo "FAIL!  : cannot make a runtime folder in $root"; exit 1; }
fi
export XDG_RUNTIME_DIR=$runtime TMPDIR=${TOLVARK_WORK_ROOT:?}
trap 'remove_own_runtime' EXIT

# A program of that name or path that can be run: bash's `command -v` names a file it cannot
# run where it finds no other.
installed() {
    local folder
    if [[ $1 == */* ]]; then
        [ -f "$1" ] && [ -x "$1" ]
        return
    fi
    local IFS=:
    for folder in $PATH; do
        [ -f "${folder:-.}/$1" ] && [ -x "${folder:-.}/$1" ] && return 0
    done
    return 1
}
missing=()
for need in ${TOLVARK_TEST_NEEDS:-}; do
    case $need in
    locale:*) locale -a 2>/dev/null | grep -qix "$(sed 's/UTF-8$/utf8/I' <<<"${need#locale:}")" ||
        missing+=("the ${need#locale:} locale") ;;
    python3:*) /usr/bin/python3 -c "import ${need#python3:}" 2>/dev/null ||
        missing+=("Python's ${need#python3:} module") ;;
    file:*) [ -e "${need#file:}" ] || missing+=("${need#file:}") ;;
    font:*)
        family=${need#font:}
        package=${family#*/}
        family=${family%%/*}
        family=${family//_/ }
        if ! installed fc-list; then
            missing+=("fc-list (fontconfig), which finds the $family font")
        elif ! fc-list -q "$family"; then
            missing+=("the $family font ($package)")
        fi
        ;;
    *) installed "$need" || missing+=("$need") ;;
    esac
done
if [ ${#missing[@]} -gt 0 ]; then
    list=$(printf '%s, ' "${missing[@]}")
    list=${list%, }
    if [ -n "${TOLVARK_SKIPS_FAIL:-}" ]; then
        echo "FAIL!  : not installed: $list; this run installs what every test needs, and skips none"
        exit 1
    fi
    echo "SKIP   : not installed: $list"
    exit $skipped
fi

# A suite's command begins with its emulator, which CMake 3.31 and later pass as an empty
# argument where the suite has none (the Linux build).
[ $# -gt 0 ] && [ -z "$1" ] && shift

# The test runs in the background, so that an interrupt or termination of this script is
# passed on to it (timeout passes on what it is sent) and this script still cleans up.
seconds=${TOLVARK_TEST_SECONDS:-0}
if ((seconds > 10)); then
    timeout --kill-after=3 $((seconds - 5)) "$@" &
else
    "$@" &
fi
test_pid=$!
trap 'kill -TERM "$test_pid" 2>/dev/null' INT TERM
# A trapped signal ends `wait` early: wait again until the test has ended.
while :; do
    wait "$test_pid"
    status=$?
    kill -0 "$test_pid" 2>/dev/null || break
done
if ((seconds > 10 && status == 124 && SECONDS >= seconds - 5)); then
    echo "FAIL!  : ended after $((seconds - 5)) of the test's $seconds seconds"
elif [ "$status" -eq $skipped ] && [ -n "${TOLVARK_SKIPS_FAIL:-}" ]; then
    echo "FAIL!  : skipped; this run installs what every test needs, and skips none"
    status=1
fi
exit "$status"
