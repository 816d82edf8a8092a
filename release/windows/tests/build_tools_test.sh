#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# release/windows/scripts/build-tools: the record of this machine's tools names each tool the
# Windows packages' bytes depend on with the version dpkg gives it; compared with a record
# from another machine it names each tool of another version, one it lacks and another
# release, and ends with status 1; compared with its own record, it finds nothing.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
source "$repo/tests/harness/checks.sh"
tools=$repo/release/windows/scripts/build-tools

bash "$tools" >"$work/here.buildinfo"
check "the record starts as a .buildinfo does" test "$(head -n1 "$work/here.buildinfo")" = "Format: 1.0"
for package in nsis g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools \
    cmake python3; do
    installed=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null)
    listed=$(sed -n "s/^ $package (\(.*\)),\{0,1\}\$/\1/p" "$work/here.buildinfo")
    check "the record names $package as dpkg has it (${installed:-not installed})" \
        test "$listed" = "${installed:+= }${installed:-not installed}"
done

said=$(bash "$tools" --compare "$work/here.buildinfo")
check "its own record: no difference (said: $said)" test $? -eq 0
check "its own record: says the tools are the same" grep -q "the tools here are those of" <<<"$said"

# The release built elsewhere: an older nsis, no cmake at all, a point release before.
sed -e 's/^ nsis (.*)\(,*\)$/ nsis (= 3.07-1)\1/' -e '/^ cmake (/d' \
    -e 's/^Build-Release: \([a-z]*\) .*/Build-Release: \1 12.1/' \
    "$work/here.buildinfo" >"$work/release.buildinfo"
said=$(bash "$tools" --compare "$work/release.buildinfo")
status=$?
check "another machine's record: status 1 (read $status)" test "$status" -eq 1
nsis=$(sed -n 's/^ nsis (\(.*\)),\{0,1\}$/\1/p' "$work/here.buildinfo")
cmake=$(sed -n 's/^ cmake (\(.*\)),\{0,1\}$/\1/p' "$work/here.buildinfo")
release=$(sed -n 's/^Build-Release: //p' "$work/here.buildinfo")
check "names nsis with both versions" grep -qxF "  nsis (= 3.07-1) in the record, ($nsis) here" <<<"$said"
check "names the tool the record lacks" grep -qxF "  cmake nothing in the record, ($cmake) here" <<<"$said"
check "names the other release" \
    grep -qxF "  Build-Release: ${release%% *} 12.1 in the record, $release here" <<<"$said"
check "names nothing else (said: $said)" test "$(grep -c '^  ' <<<"$said")" -eq 3

status=0
bash "$tools" --compare "$work/missing.buildinfo" 2>"$work/missing.err" || status=$?
check "a record that is not there: status 2 (read $status)" test "$status" -eq 2
finish_checks
