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
source "$(dirname "$0")/../../../tests/harness/checks.sh"

installed() { command -v "$1" >/dev/null; }
check "$compiler is installed (scripts/install-deps test installs it)" installed "$compiler"
[ "$failures" -eq 0 ] || finish_checks
check "Qt's headers are among the include folders (${#system_includes[@]} found)" \
    test "${#system_includes[@]}" -gt 0

# Qt 6.8 and later include QtGui/qwindowdefs_win.h on Windows, which Linux's Qt no longer
# ships. Where it is missing, a stand-in declares what it declares: the handle types, in the
# form MinGW-w64's <windef.h> gives them, so that a source including <windows.h> meets the
# same types. It brings in nothing more, so a source that uses the Windows API without
# including <windows.h> still fails, as it would against the Windows Qt.
has_windows_defs() {
    local folder
    for folder in "${system_includes[@]}"; do
        [ -e "$folder/QtGui/qwindowdefs_win.h" ] && return 0
    done
    return 1
}
if ! has_windows_defs; then
    mkdir -p "$work/stand-in/QtGui"
    cat >"$work/stand-in/QtGui/qwindowdefs_win.h" <<'HEADER'
#pragma once
#define STRICT 1
#define TOLVARK_HANDLE(name) struct name##__; typedef struct name##__* name
TOLVARK_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;
TOLVARK_HANDLE(HDC);
TOLVARK_HANDLE(HWND);
TOLVARK_HANDLE(HFONT);
TOLVARK_HANDLE(HPEN);
TOLVARK_HANDLE(HBRUSH);
TOLVARK_HANDLE(HBITMAP);
TOLVARK_HANDLE(HICON);
typedef HICON HCURSOR;
TOLVARK_HANDLE(HPALETTE);
TOLVARK_HANDLE(HRGN);
TOLVARK_HANDLE(HMONITOR);
TOLVARK_HANDLE(HGLRC);
#undef TOLVARK_HANDLE
#ifndef _HRESULT_DEFINED
typedef long HRESULT;
#endif
typedef struct tagMSG MSG;
HEADER
    echo "Qt's headers lack QtGui/qwindowdefs_win.h: a stand-in in the work folder declares its types"
    system_includes+=("$work/stand-in")
fi

flags=(-fsyntax-only "${options[@]}")
for folder in "${system_includes[@]}"; do flags+=(-isystem "$folder"); done
for folder in "${includes[@]}"; do flags+=(-I "$folder"); done
for definition in "${definitions[@]}"; do flags+=("-D$definition"); done
for source in "$@"; do
    check "$(basename "$source") compiles for Windows" "$compiler" "${flags[@]}" "$source"
done
finish_checks
