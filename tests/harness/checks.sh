# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests first: the work folder of tests/harness/work-folder.sh, and checks
# reported the way Qt Test reports them.

source "$(dirname "${BASH_SOURCE[0]}")/work-folder.sh"
failures=0

check() { # description, command...: PASS or FAIL, counting failures
    local what=$1
    shift
    if "$@"; then
        echo "PASS   : $what"
    else
        echo "FAIL!  : $what"
        failures=$((failures + 1))
    fi
}

finish_checks() { # the closing line, and the test's exit status
    echo "Totals: failures $failures"
    exit $((failures != 0))
}
