#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it installs and depends on.
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "PASS   : $what"; else
        echo "FAIL!  : $what"
        failures=$((failures + 1))
    fi
}
id=com.example.TolvarkXPCalculator
check "package is named and versioned" test "$(basename "$deb")" = "tolvark-xp-calculator_1.00_amd64.deb"
check "program in /usr/bin" test -x "$work/root/usr/bin/tolvark-xp-calculator"
check "desktop entry" test -f "$work/root/usr/share/applications/$id.desktop"
check "AppStream record" test -f "$work/root/usr/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
    check "icon at $size pixels" test -f "$work/root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
done
check "installed desktop entry is valid" desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
check "desktop entry starts the installed program" \
    grep -qx 'Exec=tolvark-xp-calculator' "$work/root/usr/share/applications/$id.desktop"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "depends on Qt 6 Widgets, found from the binary" grep -q 'libqt6widgets6' <<<"$depends"
check "depends on Qt 6 Gui" grep -q 'libqt6gui6' <<<"$depends"
check "depends on the metric-compatible fonts" grep -q 'fonts-liberation' <<<"$depends"
echo "Totals: failures $failures"
exit $((failures != 0))
