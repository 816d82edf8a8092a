#!/usr/bin/env bash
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
export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
# What Wine writes outside the prefix goes beside it, not into the user's home; without its
# menu builder it makes no desktop menu entries or icons at all.
home=${WINEPREFIX%/}.home
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
export WINEDLLOVERRIDES=winemenubuilder.exe=d
if [ "${1:-}" = --new-prefix ]; then
    rm -rf "$WINEPREFIX" "$home"
    mkdir -p "$home"
    # No display: the prefix is made without opening any window.
    DISPLAY= wine wineboot --init >/dev/null 2>&1
    wineserver --wait
    test -d "$WINEPREFIX/drive_c/windows/system32"
    exit
fi
mkdir -p "$home"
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
exit "$status"
