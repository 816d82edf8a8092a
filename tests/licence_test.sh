#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's licensing by the REUSE rules, as `reuse lint` reads it: every file names its
# copyright and licence, in itself or in .reuse/dep5, and LICENSES/ holds each licence named
# and no other. The licence texts are Debian's, and the AppStream record names the same
# licences. Usage: licence_test.sh SOURCE_DIR METAINFO.xml
set -uo pipefail
src=$(cd "$1" && pwd) metainfo=$2
source "$(dirname "$0")/harness/checks.sh"

# In a clone, reuse asks git what is ignored, which leaves the build trees out. An unpacked
# source archive has no git: reuse would lint the build trees too, so an empty repository
# of the work folder's stands over the tree, for reuse to read .gitignore as in a clone.
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" != "$src" ]; then
    export GIT_DIR=$work/git GIT_WORK_TREE=$src
    git init -q
    echo "no git repository at $src: linting it as one, with its .gitignore"
fi
reuse --root "$src" lint >"$work/lint.log" 2>&1
status=$?
cat "$work/lint.log"
check "reuse lint: the project follows the REUSE rules" test $status -eq 0
unset GIT_DIR GIT_WORK_TREE

check "LICENSES: the GPL 3 as Debian ships it" \
    cmp -s "$src/LICENSES/GPL-3.0-or-later.txt" /usr/share/common-licenses/GPL-3
check "LICENSES: CC0 1.0 as Debian ships it" \
    cmp -s "$src/LICENSES/CC0-1.0.txt" /usr/share/common-licenses/CC0-1.0
check "AppStream: the program under the GPL 3 or later" \
    grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
check "AppStream: the record itself under CC0 1.0" \
    grep -qF '<metadata_license>CC0-1.0</metadata_license>' "$metainfo"
finish_checks
