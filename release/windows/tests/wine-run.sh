#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, for CTest. Wine does not hand QT_*
# variables to Windows programs unless they are spelt WINEQT_*, so they are passed on so.
# Usage: wine-run.sh [--qtest] PROGRAM.exe ARGUMENTS...
#        wine-run.sh --new-prefix
#   --qtest       a Qt Test suite: Wine loses its log on a pipe, so it is written to a file
#                 and printed from there.
#   --new-prefix  removes the prefix and makes it afresh.
# WINEPREFIX names the prefix. TOLVARK_DLL_DIRS, folders separated by colons, are where
# Windows looks for DLLs after the program's own folder.
set -uo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to use}"
source "$(dirname "$0")/private-wine.sh"
# What Wine writes outside the prefix goes beside it, not into the user's home.
home=${WINEPREFIX%/}.home
if [ "${1:-}" = --new-prefix ]; then
    rm -rf "$WINEPREFIX" "$home"
    use_private_wine "$WINEPREFIX" "$home"
    # No display: the prefix is made without opening any window.
    DISPLAY= make_wine_prefix
    exit
fi
use_private_wine "$WINEPREFIX" "$home"
qtest=false
if [ "${1:-}" = --qtest ]; then
    qtest=true
    shift
fi
if [ -n "${TOLVARK_DLL_DIRS:-}" ]; then
    IFS=: read -ra dirs <<<"$TOLVARK_DLL_DIRS"
    WINEPATH=$(printf 'Z:%s;' "${dirs[@]}")
    export WINEPATH
fi
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')

if ! $qtest; then
    exec wine "$@"
fi
# In the build tree under CTest (TOLVARK_WORK_ROOT), so that a suite killed at its timeout
# leaves its log for the next clean.
log_root=${TOLVARK_WORK_ROOT:-${TMPDIR:-/tmp}}
mkdir -p "$log_root" && log=$(mktemp -p "$log_root" --suffix=.txt wine-run.XXXXXX) || exit 1
trap 'rm -f "$log"' EXIT
wine "$@" -o "Z:$log,txt"
status=$?
cat "$log"
# A suite exits with the number of its failures; 77 of them would read as a skip to CTest.
[ "$status" -eq 77 ] && status=78
exit "$status"
