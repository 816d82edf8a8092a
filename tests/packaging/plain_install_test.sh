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
source "$(dirname "$0")/../checks.sh"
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
diff "$work/expected" "$work/installed" | sed -n 's/^[<>]/       :&/p'
check "no Debian changelog, copyright or lintian overrides" \
    eval '! grep -E "^usr/share/(doc|lintian)/" "$work/installed"'
compiles=$(grep -cE '^\[[0-9]+/[0-9]+\] [^ ]*c\+\+ .* -c ' "$work/build.log" || true)
flagged=$(grep -E '^\[[0-9]+/[0-9]+\] [^ ]*c\+\+ .* -c ' "$work/build.log" |
    grep -c -- ' -DTOLVARK_DISTRIBUTION_CXXFLAGS ' || true)
check "every one of the $compiles compiles took CXXFLAGS" test "$compiles" -gt 0 -a "$flagged" -eq "$compiles"
# grep reads all that nm writes: with -q it could end first, and nm's SIGPIPE fails the
# pipeline under pipefail.
check "the program's link took LDFLAGS" \
    eval 'nm "$work/root/usr/bin/$program" | grep " tolvark_distribution_ldflags$" >/dev/null'
finish_checks
