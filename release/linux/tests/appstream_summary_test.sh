#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream summary fits where software centres show it: they cut it after 35
# characters.
# Usage: appstream_summary_test.sh METAINFO_FILE
set -uo pipefail
source "$(dirname "$0")/../../../tests/harness/checks.sh"
summary=$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$1")
echo "summary: \"$summary\""
check "the record has one summary" test "$(grep -c '<summary>' "$1")" -eq 1 -a -n "$summary"
characters=$(printf %s "$summary" | LC_ALL=C.UTF-8 wc -m)
check "the summary fits in 35 characters ($characters)" test "$characters" -le 35
finish_checks
