#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The source archive published with the Windows packages: the committed project as git
# archive gives it, with the commit's times, and the Debian source files of the Qt, checked
# against their .dsc; written twice, at other times, in other time zones and umasks, it is
# the same bytes; a Qt source file that is not the one the .dsc names is refused.
# Usage: source_archive_test.sh SOURCE-ARCHIVE-SCRIPT QT.dsc NAME-source.tar.xz
set -uo pipefail
script=$1 dsc=$2 name=$3
source "$(dirname "$0")/../../../tests/harness/checks.sh"
repo=$(cd "$(dirname "$script")/../../.." && pwd)
if [ "$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null)" != "$repo" ]; then
    echo "SKIP   : $repo is no git repository, and the archive is made from a commit"
    exit 77
fi
top=${name%.tar.xz}
project=${top%-source}
package=$(sed -n 's/^Source: *//p' "$dsc")
epoch=$(git -C "$repo" log -1 --format=%ct)

mkdir -p "$work/first" "$work/second"
check "the archive is written" \
    eval '(umask 022; TZ=UTC bash "$script" "$work/first/$name" "$dsc")'
# A second later, so that an archive that took the time of writing would differ.
sleep 1
check "it is written again" \
    eval '(umask 077; TZ=Asia/Tokyo bash "$script" "$work/second/$name" "$dsc")'
check "the two are the same bytes" cmp "$work/first/$name" "$work/second/$name"

listing=$(tar -tf "$work/first/$name")
committed=$(git -C "$repo" ls-tree -r --name-only HEAD | sed "s|^|$top/$project/|" | sort)
archived=$(grep "^$top/$project/.*[^/]$" <<<"$listing" | sort)
check "the project's files are the commit's ($(wc -l <<<"$committed") files)" \
    test "$committed" = "$archived"
for file in $(bash "$(dirname "$script")/check-dsc" "$dsc"); do
    member=$top/$package/$(basename "$file")
    check "it holds $member" grep -qxF "$member" <<<"$listing"
    check "$member is the file the .dsc names" \
        eval 'cmp -s "$file" <(tar -xOf "$work/first/$name" "$member")'
done
others=$(grep -v -e "^$top/$project/" -e "^$top/$package/." -e "^$top/$package/\$" -e "^$top/\$" \
    -e "^$top/README.txt\$" -e "^$top/$project-windows-x64.buildinfo\$" <<<"$listing")
check "nothing else is in it${others:+ (found ${others//$'\n'/, })}" test -z "$others"
# What a rebuilder reads first: what is here, how to rebuild and compare.
readme=$(tar -xOf "$work/first/$name" "$top/README.txt")
check "a README names the commit" grep -qF "at commit $(git -C "$repo" rev-parse HEAD)" <<<"$readme"
check "the README names the Qt source package" \
    grep -qF "$package $(sed -n 's/^Version: *//p' "$dsc")" <<<"$readme"
for line in "  cd $project" "  make windows-package"; do
    check "the README gives the command${line}" grep -qxF "$line" <<<"$readme"
done
for type in exe zip; do
    check "the README compares the .$type" \
        grep -qF "  cmp build/windows/$project-windows-x64.$type " <<<"$readme"
done
check "the README has no placeholder left" eval '! grep -q "@[A-Z_]*@" <<<"$readme"'
# The tools the packages' bytes depend on, with the versions this machine has.
record=$(tar -xOf "$work/first/$name" "$top/$project-windows-x64.buildinfo")
for tool in nsis g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools cmake \
    python3; do
    installed=$(dpkg-query -W -f='${Version}' "$tool")
    check "the record names $tool $installed" \
        grep -qxF -e " $tool (= $installed)," -e " $tool (= $installed)" <<<"$record"
done
check "the record names the Debian release" \
    grep -qxF "Build-Release: $(. /etc/os-release && echo "$VERSION_CODENAME") $(cat /etc/debian_version)" \
    <<<"$record"
check "compared with this machine, the record finds no difference" \
    bash "$(dirname "$script")/build-tools" --compare <(echo "$record")
times=$(tar --utc --full-time -tvf "$work/first/$name" | awk '{ print $4 " " $5 }' | sort -u)
check "every member has the commit's time ($times)" \
    test "$times" = "$(date -u -d "@$epoch" '+%F %T')"
owners=$(tar --numeric-owner -tvf "$work/first/$name" | awk '{ print $2 }' | sort -u)
check "every member belongs to 0/0 ($owners)" test "$owners" = 0/0
modes=$(tar -tvf "$work/first/$name" | cut -c1-10 | grep -v '^l' | sort -u | paste -sd' ')
check "members are readable by all, writable by the owner alone ($modes)" \
    eval '[[ " $modes " =~ ^(\ (-rw-r--r--|-rwxr-xr-x|drwxr-xr-x))+\ $ ]]'

# A copy of the Qt source whose .orig.tar.xz is not the one its .dsc names.
tampered=$work/tampered
mkdir -p "$tampered"
for file in $(bash "$(dirname "$script")/check-dsc" "$dsc"); do cp "$file" "$tampered/"; done
orig=$(ls "$tampered"/*.orig.tar.*)
printf 'x' >>"$orig"
status=0
bash "$script" "$work/tampered-source.tar.xz" "$tampered/$(basename "$dsc")" 2>"$work/tampered.err" ||
    status=$?
check "a Qt source file other than the .dsc's is refused (status $status)" test "$status" -ne 0
check "the refusal names it" grep -qF "$(basename "$orig") is not the file" "$work/tampered.err"
check "and no archive is left" test ! -e "$work/tampered-source.tar.xz"
finish_checks
