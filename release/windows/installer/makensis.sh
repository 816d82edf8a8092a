#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# makensis for CPack, leaving nothing behind. makensis writes the uninstaller to a temporary
# file in /tmp, whatever TMPDIR says, hands it to the !uninstfinalize command (sign.sh, which
# names it in the list below) and leaves it there. Once makensis has ended, each file the
# list names is removed.
# Usage: makensis.sh MAKENSIS_ARGUMENTS...
set -uo pipefail
list=$(mktemp "$PWD/makensis-temporaries.XXXXXX") || exit 1
export TOLVARK_NSIS_TEMPORARIES=$list
makensis "$@"
status=$?
while IFS= read -r temporary; do
    # Only makensis's own temporary files, never anything else a list might name.
    [[ $temporary == /tmp/makensis* ]] && rm -f "$temporary"
done <"$list"
rm -f "$list"
exit $status
