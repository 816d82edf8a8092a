#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop entry says, which desktop-file-validate takes on trust: no terminal, the
# menu it goes in, the program it starts, its name, and its icon, the application's ID. With
# a ROOT, the icon is one that ROOT holds (an unpacked package, an install's DESTDIR).
# Usage: desktop_entry_test.sh DESKTOP_ENTRY EXECUTABLE NAME APP_ID [ROOT]
set -uo pipefail
entry=$1 program=$2 name=$3 id=$4 root=${5:-}
source "$(dirname "$0")/../../../tests/harness/checks.sh"

value() { # key: its value in the [Desktop Entry] group, not in an action's
    awk -v key="$1" '/^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$entry"
}
has_category() { [[ ";$(value Categories)" == *";$1;"* ]]; }

check "Terminal=false: the program opens windows of its own" test "$(value Terminal)" = false
check "in the Games menu" has_category Game
check "among role-playing games" has_category RolePlaying
check "Exec starts $program" test "$(value Exec)" = "$program"
check "Name is \"$name\"" test "$(value Name)" = "$name"
check "Icon is the application ID, $id" test "$(value Icon)" = "$id"
if [ -n "$root" ]; then
    icon=$(value Icon)
    icons=$(find "$root/usr/share/icons/hicolor" -path "*/apps/$icon.png" 2>/dev/null | wc -l)
    check "the icon it names is installed beside it ($icons sizes)" test -n "$icon" -a "$icons" -gt 0
fi
finish_checks
