#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page as man shows it: formatted the way lintian formats it, without a warning,
# and saying what the program is, does and answers, with the version, and with the very
# line the program prints where it finds no desktop.
# Usage: manual_page_test.sh PAGE PROGRAM_FILE VERSION
set -euo pipefail
page=$1 program_file=$2 version=$3
program=$(basename "$program_file")
source "$(dirname "$0")/../../../tests/harness/checks.sh"

# As lintian's groff-message check runs it: what man says on stderr is a fault in the page.
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
    >/dev/null 2>"$work/warnings"
check "man formats the page without a warning" test ! -s "$work/warnings"
sed 's/^/       : /' "$work/warnings"

# The text a reader sees, without hyphenation, and as one line with single spaces, so that
# phrases that the page breaks over lines stay whole.
LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l --nh --nj "$page" 2>/dev/null | col -bx >"$work/page.txt"
shown=$(tr -s ' \n' ' ' <"$work/page.txt")
shows() { grep -qF -- "$1" <<<"$shown"; }
# The header's first line, its last line and what whatis and apropos read.
check "the header names the page" eval 'head -n1 "$work/page.txt" | grep -q "^${program^^}(1) "'
check "the footer names the version" eval 'grep -v "^$" "$work/page.txt" | tail -n1 | grep -qF "Tolvark XP Calculator $version"'
check "the name line, as whatis reads it" shows "$program - Experience points for a tabletop role-playing encounter"
while IFS='|' read -r what words; do
    check "$what" shows "$words"
done <<'TEXTS'
what the program does|It works out the experience points (XP) a party earns for one encounter.
the fields it reads|Type the encounter's challenge rating into CR, the party's average level into Avg. Party Level
where the award shows|XP Earned (Total) shows the party's award, and XP Earned (Each) each member's share of it.
the About window|About Tolvark... opens the About window
no options|None: the program takes no options and no arguments.
the environment it reads|QT_QPA_PLATFORM
the exit status without a desktop|The program could start on no desktop.
the licence|Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).
TEXTS
check "where the licence is installed" shows "/usr/share/doc/$program/copyright"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT "EXIT STATUS" COPYRIGHT AUTHOR; do
    check "section $section" grep -qx "$section" "$work/page.txt"
done

# The program's own line, with no desktop to reach and no runtime folder, is the one the page
# quotes.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM "$program_file" \
    >/dev/null 2>"$work/said" || status=$?
check "the program ends with status 1 without a desktop" test "$status" -eq 1
said=$(cat "$work/said")
check "the page quotes what the program says" eval '[ -n "$said" ] && shows "$said"'
finish_checks
