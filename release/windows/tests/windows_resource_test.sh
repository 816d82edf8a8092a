#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows version record compiles with the MinGW resource compiler, and holds the
# program's names, version, copyright, icon and application manifest.
# Usage: windows_resource_test.sh VERSION.RC PRODUCT_NAME INTERNAL_NAME VERSION VERSION_COMMAS
#                                 COPYRIGHT
set -euo pipefail
rc=$1 product=$2 internal=$3 version=$4 commas=${5//,/, } copyright=$6
source "$(dirname "$0")/../../../tests/harness/checks.sh"

# No Windows headers here: the system's C preprocessor serves.
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED \
    "$rc" -O res -o "$work/version.res"
x86_64-w64-mingw32-windres -i "$work/version.res" -O rc -o "$work/decompiled.rc"

expect() { check "$1" grep -qF -- "$1" "$work/decompiled.rc"; }
expect "FILEVERSION $commas"
expect "PRODUCTVERSION $commas"
expect "VALUE \"ProductName\", \"$product\""
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect "VALUE \"InternalName\", \"$internal\""
expect "VALUE \"LegalCopyright\", \"$copyright\""
expect 'FILETYPE 0x1'
# The icon group with its eight images, 256, 64, 48, 40, 32, 24, 20 and 16 pixels.
expect '/* RT_GROUP_ICON */'
icons=$(grep -c 'RT_ICON \*/' "$work/decompiled.rc")
check "eight icon images (found $icons)" test "$icons" -eq 8
# The manifest where Windows looks for it: resource 1 of type RT_MANIFEST.
expect '1 24 /* RT_MANIFEST */'
finish_checks
