#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, for CTest. Wine does not hand QT_*
# variables to Windows programs unless they are spelt WINEQT_*, so they are passed on so.
# Usage: wine-run.sh [--qtest] PROGRAM.exe ARGUMENTS...
#   --qtest  a Qt Test suite: Wine loses its log on a pipe, so it is written to a file and
#            printed from there.
# WINEPREFIX names the prefix; it is made on first use.
set -uo pipefail
qtest=false
if [ "${1:-}" = --qtest ]; then
    qtest=true
    shift
fi
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix to use}"
export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')

if ! $qtest; then
    exec wine "$@"
fi
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
wine "$@" -o "Z:$log,txt"
status=$?
cat "$log"
exit "$status"
