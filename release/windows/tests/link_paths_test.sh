#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's bytes do not follow the folder the Windows Qt lies in: linked again with that
# folder spelled to sort before /usr, where Windows' own import libraries lie, and spelled
# to sort after it (the same folder both times), it is the same bytes as built. ld orders
# the import table by the import libraries' names as the link spells them.
# Usage: link_paths_test.sh BUILD_DIR PROGRAM QT_PREFIX   (PROGRAM relative to BUILD_DIR)
set -uo pipefail
build=$1 program=$2 qt=$3
source "$(dirname "$0")/../../../tests/harness/checks.sh"

command=$(ninja -C "$build" -t commands "$program" | tail -n1)
check "the program's link names the Qt in $qt" grep -qF "$qt/lib/" <<<"$command"
# relink SPELLING OUTPUT: the program's link, with the Qt's folder spelled so, into OUTPUT
relink() {
    local spelled=${command//"$qt/"/"$1/"}
    spelled=${spelled//" -o $program "/" -o $2 "}
    spelled=${spelled//"--out-implib,"+([^ ])/"--out-implib,$2.a"}
    (cd "$build" && eval "$spelled") >"$2.log" 2>&1
}
shopt -s extglob
check "linked with the Qt's folder spelled to sort first" relink "/.$qt" "$work/first.exe"
check "linked with it spelled to sort last" relink "/var/..$qt" "$work/last.exe"
check "the two are the same bytes" cmp "$work/first.exe" "$work/last.exe"
check "and the same as the program built" cmp "$work/first.exe" "$build/$program"
finish_checks
