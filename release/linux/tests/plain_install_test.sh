#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# A build as a distribution makes it, without a preset: configured with the prefix /usr and
# the distribution's own compiler and linker flags in CXXFLAGS and LDFLAGS, and installed
# with DESTDIR. The install holds upstream's files alone, none of the project's own Debian
# package, and the build used those flags. JOBS bounds the build's jobs.
# Usage: plain_install_test.sh SOURCE_DIR EXECUTABLE APP_ID
set -euo pipefail
source_dir=$1 program=$2 id=$3
source "$(dirname "$0")/../../../tests/harness/checks.sh"
source "$(dirname "$0")/installed_files.sh"

# Flags no build of the project's own sets: a definition and a linker option that leave a
# mark in the program, so that the build can be seen to have used them.
build=$work/build
{ env CXXFLAGS="-O1 -DTOLVARK_DISTRIBUTION_CXXFLAGS" LDFLAGS="-Wl,--defsym=tolvark_distribution_ldflags=0" \
        cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF &&
    cmake --build "$build" --parallel "${JOBS:-2}" --verbose; } >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; exit 1; }
DESTDIR="$work/root" cmake --install "$build" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }

upstream_files "$program" "$id" >"$work/expected"
files_under "$work/root" >"$work/installed"
check "the install holds upstream's files, and only those" cmp -s "$work/expected" "$work/installed"
{ diff "$work/expected" "$work/installed" || true; } | sed -n 's/^[<>]/       :&/p'
# The record as installed beside the rest: its <launchable> names a desktop entry the
# install holds, its icon is there.
check "the AppStream record agrees with the installed files" \
    appstreamcli validate-tree --no-net "$work/root"
check "no Debian changelog, copyright or lintian overrides" \
    eval '! grep -E "^usr/share/(doc|lintian)/" "$work/installed"'
compiles=$(grep -cE '^\[[0-9]+/[0-9]+\] [^ ]*c\+\+ .* -c ' "$work/build.log" || true)
flagged=$(grep -E '^\[[0-9]+/[0-9]+\] [^ ]*c\+\+ .* -c ' "$work/build.log" |
    grep -c -- ' -DTOLVARK_DISTRIBUTION_CXXFLAGS ' || true)
check "every one of the $compiles compiles took CXXFLAGS" test "$compiles" -gt 0 -a "$flagged" -eq "$compiles"
# nm's list read whole: a grep that stopped at the first match would end nm early, whose
# SIGPIPE fails the pipeline now and then.
symbols=$(nm "$work/root/usr/bin/$program") || true
check "the program's link took LDFLAGS" grep -q " tolvark_distribution_ldflags$" <<<"$symbols"

# With its tests, configured alone: a plain ctest finds no test that runs for minutes or
# installs the package on the machine, as those are registered only when asked for.
cmake -S "$source_dir" -B "$work/with-tests" -G Ninja >"$work/with-tests.log" 2>&1 ||
    { tail -n 40 "$work/with-tests.log"; exit 1; }
soak_tests=$(ctest --test-dir "$work/with-tests" -N -L soak | sed -n 's/^Total Tests: //p')
all_tests=$(ctest --test-dir "$work/with-tests" -N | sed -n 's/^Total Tests: //p')
check "a plain build with tests registers them, but no soak test ($all_tests, of them soak: $soak_tests)" \
    test "${all_tests:-0}" -gt 0 -a "$soak_tests" = 0
finish_checks
