#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# release/windows/scripts/build-qt and apt-source, with stand-ins for cmake and apt-get: a build from
# a source archive, offline, with the source package's date and neutral paths; a source file
# that is not the .dsc's refused; one Qt build at a time, a failed step's log shown, and a
# second source fetch listing each source once.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
source "$repo/tests/harness/checks.sh"

bin=$work/bin
mkdir -p "$bin"
export PATH=$bin:$PATH STUB=$work XDG_CACHE_HOME=$work/cache
# Stands in for cmake: a configure notes who ran it and waits while $STUB/hold is there; the
# build succeeds; the install fails.
cat >"$bin/cmake" <<'STUB'
#!/usr/bin/env bash
case $1 in
--build) echo "[1/1] building"; exit 0 ;;
--install) echo "cannot write the stand-in prefix"; exit 1 ;;
esac
echo "$RUN" >>"$STUB/configured"
printf '%s\n' "$@" >"$STUB/configure.args"
echo "$SOURCE_DATE_EPOCH" >"$STUB/configure.epoch"
while [ -e "$STUB/hold" ]; do sleep 0.1; done
STUB
# Stands in for apt-get: notes its arguments, fetches nothing.
printf '#!/bin/sh\necho "$*" >>"$STUB/apt-get.calls"\n' >"$bin/apt-get"
chmod +x "$bin/cmake" "$bin/apt-get"

# The background runs are let go and waited for however the test ends.
at_exit() { rm -f "$work/hold"; wait; }
build_qt=$repo/release/windows/scripts/build-qt
prefix=$("$build_qt" --prefix)
check "the prefix is in the cache folder given" test "$(dirname "$prefix")" = "$work/cache/tolvark"

# A stand-in for the Debian source package, of the revision build-qt builds, packed the way
# the program's source archive packs it.
source "$repo/scripts/project-facts.sh"
revision=$(fact TOLVARK_QT_SOURCE_VERSION)
upstream=${revision%-*}
package=$work/archive/program-source/qt6-base
tree=$work/package/qt6-base-$upstream
mkdir -p "$tree" "$package"
echo "stand-in" >"$tree/README"
tar -C "$work/package" -cJf "$work/package/qt6-base_$upstream.orig.tar.xz" "qt6-base-$upstream"
mkdir -p "$tree/debian/source"
echo "3.0 (quilt)" >"$tree/debian/source/format"
printf 'Source: qt6-base\nMaintainer: Nobody <nobody@example.org>\n\nPackage: qt6-base-stand-in\nArchitecture: all\nDescription: stand-in\n stand-in\n' \
    >"$tree/debian/control"
changelog_date="Sun, 28 May 2023 10:41:24 +0200"
printf 'qt6-base (%s) unstable; urgency=medium\n\n  * Stand-in.\n\n -- Nobody <nobody@example.org>  %s\n' \
    "$revision" "$changelog_date" >"$tree/debian/changelog"
(cd "$work/package" && dpkg-source -q -b "qt6-base-$upstream") >/dev/null 2>&1
cp "$work/package"/qt6-base_* "$package/"
archive=$work/program-source.tar.xz
tar -C "$work/archive" -cJf "$archive" program-source

# One with an .orig.tar.xz other than its .dsc's, into a cache of its own, is refused.
cp -r "$work/archive" "$work/tampered"
printf 'x' >>"$(ls "$work/tampered/program-source/qt6-base"/*.orig.tar.xz)"
status=0
XDG_CACHE_HOME=$work/tampered-cache RUN=tampered "$build_qt" --source "$work/tampered" \
    >/dev/null 2>"$work/tampered.err" || status=$?
check "a source file other than the .dsc's fails the run (status $status)" test "$status" -ne 0
check "the failure names the file" grep -q "orig.tar.xz is not the file" "$work/tampered.err"
check "nothing is configured from it" test ! -e "$work/configured"

# A failing install shows the end of its log.
status=0
RUN=alone "$build_qt" --source "$archive" >/dev/null 2>"$work/alone.err" || status=$?
src=$prefix.work/src/qt6-base-$upstream
check "--source builds with no fetch" test ! -e "$work/apt-get.calls"
check "--source configures its unpacked tree" grep -qx "$src" "$work/configure.args"
check "the build's date is the source package's" \
    test "$(cat "$work/configure.epoch")" = "$(date -u -d "$changelog_date" +%s)"
check "the source and build folders are mapped to neutral names" grep -qx -- \
    "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$src=qt6-base-${upstream%%+*} -ffile-prefix-map=$prefix.work/build=qt6-base-build" \
    "$work/configure.args"
check "a failed install fails the run (status $status)" test "$status" -eq 1
check "a failed install shows its log's end" grep -q "cannot write the stand-in prefix" "$work/alone.err"
check "a failed install names its log" grep -qF "install failed; see $prefix.work/install.log" \
    "$work/alone.err"
rm -f "$work/configured"

# The program's folder of an unpacked source archive, beside its Debian source files: a
# plain run, into a fresh cache named by TOLVARK_QT_CACHE, builds from those, fetching nothing.
unpacked=$work/archive/program-source/program
mkdir -p "$unpacked/scripts" "$unpacked/release/windows"
cp -r "$repo/release/windows/scripts" "$unpacked/release/windows/"
cp "$repo/scripts/project-facts.sh" "$unpacked/scripts/"
cp "$repo/project.facts" "$unpacked/"
fresh_prefix=$(TOLVARK_QT_CACHE=$work/fresh "$unpacked/release/windows/scripts/build-qt" --prefix)
check "TOLVARK_QT_CACHE names the cache folder" test "$(dirname "$fresh_prefix")" = "$work/fresh"
TOLVARK_QT_CACHE=$work/fresh RUN=unpacked "$unpacked/release/windows/scripts/build-qt" >/dev/null \
    2>"$work/unpacked.err" || true
check "in an unpacked archive: no fetch" test ! -e "$work/apt-get.calls"
check "in an unpacked archive: the source files beside it are configured" \
    grep -qx "$fresh_prefix.work/src/qt6-base-$upstream" "$work/configure.args"
check "in an unpacked archive: it says where the source files come from" \
    grep -qF "from $work/archive/program-source/qt6-base" "$work/unpacked.err"
rm -f "$work/configured"

# A second run waits for the first one's lock before it configures anything.
touch "$work/hold"
RUN=first "$build_qt" >/dev/null 2>"$work/first.err" &
first=$!
check "the first run configures" wait_until 30 grep -sqx first "$work/configured"
RUN=second "$build_qt" >/dev/null 2>"$work/second.err" &
second=$!
check "the second run says it waits" wait_until 30 grep -q "waiting for the build-qt run" \
    "$work/second.err"
check "the second run has not configured while the first holds the lock" \
    test "$(cat "$work/configured")" = first
check "--prefix takes no lock" test "$(timeout 30 "$build_qt" --prefix)" = "$prefix"
status=0
timeout 30 "$build_qt" --check || status=$?
check "--check takes no lock and finds nothing built (status $status)" test "$status" -eq 1
rm "$work/hold"
wait "$first" || true
wait "$second" || true
check "the second run configured once the first had ended" \
    test "$(paste -sd' ' "$work/configured")" = "first second"
rm -f "$work/configured"

# Once it is built, two runs at once both print the prefix, wait for nothing and build nothing.
mkdir -p "$prefix" && touch "$prefix/.built"
"$build_qt" >"$work/built1.out" 2>&1 &
built1=$!
"$build_qt" >"$work/built2.out" 2>&1 &
built2=$!
status1=0 status2=0
wait "$built1" || status1=$?
wait "$built2" || status2=$?
check "two runs of a built Qt succeed (status $status1 and $status2)" \
    test "$status1" -eq 0 -a "$status2" -eq 0
check "both print the prefix alone" \
    test "$(cat "$work/built1.out")" = "$prefix" -a "$(cat "$work/built2.out")" = "$prefix"
check "neither configures" test ! -e "$work/configured"
# A built Qt needs no lock: it is there even while a build holds one.
exec {held}>"$prefix.lock"
flock -n "$held"
status=0
timeout 30 "$build_qt" >"$work/held.out" 2>&1 || status=$?
exec {held}>&-
check "a built Qt's prefix comes at once while the lock is held (status $status)" \
    test "$status" -eq 0 -a "$(cat "$work/held.out")" = "$prefix"

# apt-source, twice into the same state folder, from a machine whose apt keeps its lists
# elsewhere: one deb-src entry for each deb entry of this release, the second time too.
. /etc/os-release
etc=$work/apt-etc
mkdir -p "$etc/sources.list.d" "$etc/apt.conf.d"
cat >"$etc/sources.list" <<LIST
deb file:/srv/mirror/debian $VERSION_CODENAME main
deb [arch=amd64] file:/srv/mirror/debian-security $VERSION_CODENAME-security main
deb file:/srv/mirror/debian another-release main
LIST
cat >"$etc/sources.list.d/mirror.sources" <<SOURCES
Types: deb
URIs: file:/srv/mirror/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
SOURCES
printf 'Dir::Etc "%s/";\n' "$etc" >"$work/apt.conf"
fetch() { APT_CONFIG=$work/apt.conf "$repo/release/windows/scripts/apt-source" "$work/state" \
    "$work/dest" qt6-base=6.4.2+dfsg-10; }
check "the first fetch succeeds" fetch
cp -r "$work/state/sources.list.d" "$work/after-first"
check "the second fetch succeeds" fetch
lines=$(grep -sc '^deb-src ' "$work/state/sources.list.d/deb-src.list") || true
check "one deb-src line for each deb line of this release (found $lines)" test "${lines:-0}" -eq 2
check "the deb-src lines keep their options" grep -qx \
    "deb-src \[arch=amd64\] file:/srv/mirror/debian-security $VERSION_CODENAME-security main" \
    "$work/state/sources.list.d/deb-src.list"
stanzas=$(grep -sc '^Types: deb-src$' "$work/state/sources.list.d/deb-src.sources") || true
check "one deb-src stanza for the deb stanza (found $stanzas)" test "${stanzas:-0}" -eq 1
check "the second fetch writes the same source files as the first" \
    diff -r "$work/after-first" "$work/state/sources.list.d"
check "apt-get is run with the private lists" \
    grep -q "Dir::Etc::SourceParts=$work/state/sources.list.d" "$work/apt-get.calls"
finish_checks
