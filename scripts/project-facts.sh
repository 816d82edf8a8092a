# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: `fact NAME [FILE]` prints the value of NAME in project.facts, at
# the top of this checkout, or in FILE (another tree's, such as a source archive's), and
# fails naming it where it is missing.
project_facts_file=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/project.facts
fact() {
    local file=${2:-$project_facts_file}
    [ -f "$file" ] || { echo "fact: no $file" >&2; return 1; }
    (
        # shellcheck disable=SC1090
        . "$file" || exit 1
        [ -n "${!1+set}" ] || { echo "fact: $file names no $1" >&2; exit 1; }
        printf '%s\n' "${!1}"
    )
}
