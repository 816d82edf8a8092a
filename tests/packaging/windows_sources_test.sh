#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Each source compiles for Windows with the MinGW-w64 compiler, syntax only.
# Usage: windows_sources_test.sh COMPILER SYSTEM_INCLUDES INCLUDES DEFINITIONS OPTIONS SOURCE...
# where each of the four lists is one argument, its items separated by semicolons.
set -euo pipefail
compiler=$1
IFS=';' read -r -a system_includes <<<"$2"
IFS=';' read -r -a includes <<<"$3"
IFS=';' read -r -a definitions <<<"$4"
IFS=';' read -r -a options <<<"$5"
shift 5
source "$(dirname "$0")/../checks.sh"

installed() { command -v "$1" >/dev/null; }
check "$compiler is installed (scripts/install-deps test installs it)" installed "$compiler"
[ "$failures" -eq 0 ] || finish_checks
check "Qt's headers are among the include folders (${#system_includes[@]} found)" \
    test "${#system_includes[@]}" -gt 0

flags=(-fsyntax-only "${options[@]}")
for folder in "${system_includes[@]}"; do flags+=(-isystem "$folder"); done
for folder in "${includes[@]}"; do flags+=(-I "$folder"); done
for definition in "${definitions[@]}"; do flags+=("-D$definition"); done
for source in "$@"; do
    check "$(basename "$source") compiles for Windows" "$compiler" "${flags[@]}" "$source"
done
finish_checks
