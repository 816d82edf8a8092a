#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/dist, run in two clones of the commit checked out: one under umask 022 and UTC, the
# other deeper, under umask 077 and Asia/Tokyo, its files' times moved, and with git
# settings of the user's that would change an archive. Both write the same bytes; the
# tarball holds the commit's files under NAME-VERSION/, as they are committed and dated
# with the commit's time; SHA256SUMS checks it. With a change not committed, nothing is
# written.
# Usage: dist_test.sh NAME VERSION
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
name=$1 version=$2
source "$repo/tests/harness/checks.sh"
if [ "$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null)" != "$repo" ]; then
    echo "SKIP   : $repo is no git repository, and the script releases a commit"
    exit 77
fi
commit=$(git -C "$repo" rev-parse HEAD)
epoch=$(git -C "$repo" log -1 --format=%ct "$commit")
release=$name-$version
tarball=$release.tar.xz

clone() { # folder
    git clone -q --no-local "$repo" "$1" && git -C "$1" checkout -q --detach "$commit"
}
a=$work/a b=$work/deeper/folder/b
clone "$a"
clone "$b"
(cd "$b" && git ls-files -z | xargs -0 touch -h -d '2001-02-03 04:05:06')
printf '[core]\n\tautocrlf = true\n\teol = crlf\n[tar]\n\tumask = 077\n' >"$work/gitconfig"

(cd "$a" && umask 022 && TZ=UTC "$repo/scripts/dist") >"$work/a.out" 2>&1 ||
    { cat "$work/a.out"; exit 1; }
(cd "$b" && umask 077 && TZ=Asia/Tokyo GIT_CONFIG_GLOBAL=$work/gitconfig "$repo/scripts/dist") \
    >"$work/b.out" 2>&1 || { cat "$work/b.out"; exit 1; }
check "the tarball is named after the release" test -f "$a/build/dist/$tarball"
check "the same bytes from both clones" cmp "$a/build/dist/$tarball" "$b/build/dist/$tarball"
check "the same SHA256SUMS from both" cmp "$a/build/dist/SHA256SUMS" "$b/build/dist/SHA256SUMS"
check "SHA256SUMS checks the tarball" \
    eval '(cd "$b/build/dist" && sha256sum --quiet -c SHA256SUMS) && grep -q "  $tarball\$" "$b/build/dist/SHA256SUMS"'
check "the run names the commit" grep -qF "$commit" "$work/a.out"
sed 's/^/       : /' "$work/a.out"

# What it holds: the commit's files under one folder, as committed, all of the commit's time.
TZ=UTC tar --full-time -tvJf "$b/build/dist/$tarball" >"$work/members"
awk '{ print $NF }' "$work/members" | sed -n "s|^$release/||p" | grep -v '/$' | grep -v '^$' |
    LC_ALL=C sort >"$work/held"
git -C "$a" ls-tree -r --name-only "$commit" | LC_ALL=C sort >"$work/committed"
check "it holds the commit's files, and only those" cmp -s "$work/committed" "$work/held"
diff "$work/committed" "$work/held" | sed -n 's/^[<>]/       :&/p' | head -n 20
check "every member lies under $release/" \
    eval '! awk "{ print \$NF }" "$work/members" | grep -v "^$release/"'
check "every member has the commit's time" \
    eval '! awk "{ print \$4, \$5 }" "$work/members" | grep -vx "$(date -u -d "@$epoch" "+%F %T")"'
mkdir "$work/unpacked"
tar -xJf "$b/build/dist/$tarball" -C "$work/unpacked"
diff -rq --exclude=.git --exclude=build "$a" "$work/unpacked/$release" >"$work/differ" || true
check "the files are as committed, but for the commit's date git archive writes in" \
    test "$(cat "$work/differ")" = "Files $a/cmake/archive-date.cmake and $work/unpacked/$release/cmake/archive-date.cmake differ"
check "the date written in is the commit's" \
    grep -qF "\"$epoch\"" "$work/unpacked/$release/cmake/archive-date.cmake"

# A change not committed would be left out of the release: none is made.
rm -rf "$a/build/dist"
echo "a change" >>"$a/README.md"
status=0
(cd "$a" && "$repo/scripts/dist") >"$work/dirty.out" 2>&1 || status=$?
check "a tree with a change not committed is refused" test "$status" -ne 0
check "the refusal names the changed file" grep -q 'README.md' "$work/dirty.out"
check "and nothing is written" test ! -e "$a/build/dist/$tarball"
finish_checks
