#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does, from the source with the package preset
# (the release build's optimisation and hardening, no tests, no benchmarks), in the work
# folder, and checks what it installs and depends on, and the SHA256SUMS beside it. With
# --installed, apt then installs it as root or through sudo, release/linux/tests/installed-test
# runs the desktop tests against what apt put in place (so that a Qt plugin or font the
# package forgot fails them), and the package is purged again; a machine that has the
# package installed already keeps it, and that test is skipped. JOBS bounds the build's jobs.
# Usage: debian_package_test.sh SOURCE_DIR EXECUTABLE VERSION APP_ID NAME [--installed]
set -euo pipefail
source_dir=$1 program=$2 version=$3 id=$4 name=$5 installed_too=${6:-}
source "$(dirname "$0")/../../../tests/harness/checks.sh"
source "$(dirname "$0")/installed_files.sh"

build=$work/build
{ (cd "$source_dir" && cmake --preset package -B "$build") &&
    cmake --build "$build" --parallel "${JOBS:-2}"; } >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; exit 1; }
check "the package's build makes no tests and no benchmarks" \
    sh -c "test ! -e '$build/tests' && test ! -e '$build/benchmarks'"

# Under another umask the package's folders would take its modes; cpack refuses it.
check "no package under umask 077" \
    sh -c "umask 077; ! cpack -G DEB --config '$build/CPackConfig.cmake' -B '$work/refused' \
               >'$work/refused.log' 2>&1 && grep -q 'umask 022' '$work/refused.log' &&
           ! ls '$work'/refused/*.deb 2>/dev/null"
umask 022
# Made as `make package` makes it, with SHA256SUMS beside it.
package=$source_dir/release/linux/scripts/package
bash "$package" "$build" "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
check "SHA256SUMS names the package alone, by name" \
    test "$(sed 's/^[0-9a-f]\{64\}  //' "$work/out/SHA256SUMS")" = "$(basename "$deb")"
check "sha256sum -c SHA256SUMS passes beside the package" \
    eval '(cd "$work/out" && sha256sum --quiet --strict -c SHA256SUMS)'
# A run that fails (here CPack, given a project that is not there) leaves no package and no
# SHA256SUMS where the last one's were, so that nothing stale is published.
mkdir -p "$work/broken"
sed 's/^set(CPACK_INSTALL_CMAKE_PROJECTS .*/set(CPACK_INSTALL_CMAKE_PROJECTS "\/nowhere;none;ALL;\/")/' \
    "$build/CPackConfig.cmake" >"$work/broken/CPackConfig.cmake"
cp -r "$work/out" "$work/failed"
if bash "$package" "$work/broken" "$work/failed" >"$work/failed.log" 2>&1; then
    status=0
else
    status=$?
fi
left=$(cd "$work/failed" && ls -d -- *.deb SHA256SUMS 2>/dev/null | paste -sd' ' || true)
check "a failed packaging run: ends non-zero, and says so" \
    eval 'test "$status" -ne 0 && grep -q "package: failed" "$work/failed.log"'
check "a failed packaging run: leaves neither a .deb nor SHA256SUMS (found: $left)" test -z "$left"

dpkg-deb -x "$deb" "$work/root"

arch=$(dpkg --print-architecture)
check "package is named and versioned" test "$(basename "$deb")" = "${program}_${version}_$arch.deb"
check "program in /usr/bin" test -x "$work/root/usr/bin/$program"
check "desktop entry" test -f "$work/root/usr/share/applications/$id.desktop"
check "AppStream record" test -f "$work/root/usr/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
    check "icon at $size pixels" test -f "$work/root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
done
# Upstream's files, the manual page compressed, and the Debian files that a plain install
# leaves out.
{ upstream_files "$program" "$id" .gz; debian_files "$program"; } | LC_ALL=C sort >"$work/expected"
files_under "$work/root" >"$work/packaged"
check "the package holds upstream's files and its own Debian files, nothing else" \
    cmp -s "$work/expected" "$work/packaged"
{ diff "$work/expected" "$work/packaged" || true; } | sed -n 's/^[<>]/       :&/p'
check "the AppStream record agrees with the packaged files" \
    appstreamcli validate-tree --no-net "$work/root"
check "installed desktop entry is valid" desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
entry_says_it() { # what the entry's own test says, shown beneath
    local status=0
    bash "$(dirname "$0")/desktop_entry_test.sh" "$work/root/usr/share/applications/$id.desktop" \
        "$program" "$name" "$id" "$work/root" >"$work/entry.log" 2>&1 || status=$?
    sed 's/^/       : /' "$work/entry.log"
    return $status
}
check "desktop entry says what it should, and names an icon the package holds" entry_says_it
check "every folder in the package readable by all" \
    sh -c "! dpkg-deb -c '$deb' | grep '^d' | grep -v '^drwxr-xr-x '"
copyright=$work/root/usr/share/doc/$program/copyright
check "copyright file" test -f "$copyright"
check "copyright: every file under the GPL 3 or later" \
    eval 'sed -n "/^Files: \*$/,/^$/p" "$copyright" | grep -qx "License: GPL-3.0-or-later"'
check "copyright: the GPL's text from Debian's common licences" \
    grep -qF '"/usr/share/common-licenses/GPL-3"' "$copyright"
# Debian's policy: gzip -9n, whose header has no name and no time stamp, and flags the
# best compression (2).
check "manual page compressed by gzip -9n" \
    eval '[ "$(head -c 10 "$work/root/usr/share/man/man1/$program.1.gz" | od -An -tx1 | tr -d " \n")" = 1f8b0800000000000203 ]'
check "compressed changelog of this version" \
    sh -c "zcat '$work/root/usr/share/doc/$program/changelog.gz' | head -n1 | grep -qF '$program ($version)'"
# Every tag fails, down to the informational and pedantic ones, among which are the
# hardening tags (no fortified functions, no immediate binding); the overrides shipped with
# the package say why each remark they silence does not apply.
check "lintian finds nothing to mend, hardening included" \
    lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "depends on Qt 6 Widgets, found from the binary" grep -q 'libqt6widgets6' <<<"$depends"
check "depends on Qt 6 Gui, which holds the X11 platform plugin" grep -q 'libqt6gui6' <<<"$depends"
# Either font will do, and neither is left out: the relation exactly, among the others.
check "depends on the metric-compatible fonts, either of them" \
    grep -qx 'fonts-liberation | fonts-liberation2' < <(sed 's/, /\n/g' <<<"$depends")
check "depends on nothing it does not need (qt6-qpa-plugins: VNC and touch plugins)" \
    eval '! grep -q "qt6-qpa-plugins" <<<"$depends"'
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
check "recommends Qt's Wayland platform plugin" grep -qx 'qt6-wayland' <<<"$recommends"
check "does not depend on the Wayland plugin: X11 desktops do without it" \
    eval '! grep -q "qt6-wayland" <<<"$depends"'

# What went wrong before is not hidden behind a skip below.
[ "$installed_too" = --installed ] && [ "$failures" -eq 0 ] || finish_checks

# Installed as a user installs it; purged at the end however the test ends.
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
installed=no
at_exit() {
    [ $installed = yes ] || return 0
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 purge -y -qq "$program" >"$work/purge.log" 2>&1 ||
        { echo "FAIL!  : could not purge $program again:"; cat "$work/purge.log"; }
}
if dpkg-query -W -f='${db:Status-Abbrev}' "$program" 2>/dev/null | grep -q '^ii'; then
    echo "SKIP   : $program is installed on this machine already; it is left as it is, and the" \
        "installed program is not tested (remove it to test the package installed)"
    exit 77
elif [ ${#sudo[@]} -gt 0 ] && ! sudo -n true 2>/dev/null; then
    echo "SKIP   : installing the package needs root or sudo without a password; the" \
        "installed program is not tested"
    exit 77
else
    installed=yes
    check "apt installs the package" eval 'DEBIAN_FRONTEND=noninteractive "${sudo[@]}" \
        apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; false; }'
    check "the installed program passes the desktop tests" \
        "$source_dir/release/linux/tests/installed-test" "/usr/bin/$program"
fi
finish_checks
