#!/usr/bin/env bash
# The Windows installer, run silently under Wine in a prefix of its own: it installs the
# program with its DLLs and licences under Program Files, a Start-menu entry and an entry in
# the installed-programs list; its silent uninstaller removes them. The zip holds the same.
# Usage: installer_test.sh INSTALLER.exe ZIP PRODUCT_NAME VERSION PROGRAM.exe
set -uo pipefail
installer=$1
zip=$2
product=$3
version=$4
program=$5
source "$(dirname "$0")/../checks.sh"
at_exit() { wineserver -k 2>/dev/null; }
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
unset DISPLAY

wine wineboot --init >/dev/null 2>&1
wineserver --wait
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/$product"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$product/$product.lnk"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
registry() { # a value of the uninstall entry
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

wine "$installer" /S >/dev/null 2>&1
status=$?
wineserver --wait
check "installer: exits with status 0" test "$status" -eq 0
check "installed: the program under Program Files" test -f "$folder/$program"
check "installed: the Qt DLLs and the Windows platform plugin beside it" \
    eval 'test -f "$folder/Qt6Widgets.dll" && test -f "$folder/platforms/qwindows.dll"'
check "installed: the licence notices" test -f "$folder/licences/Qt/LGPL-3.0-only.txt"
check "installed: the Start-menu entry" test -f "$shortcut"
check "installed-programs list: named $product" test "$(registry DisplayName)" = "$product"
check "installed-programs list: version $version" test "$(registry DisplayVersion)" = "$version"
uninstaller=$(registry UninstallString | tr -d '"')
check "installed-programs list: an uninstaller" test -n "$uninstaller"

# The uninstaller copies itself aside and runs from there; waiting for Wine waits for it.
wine "$folder/Uninstall.exe" /S >/dev/null 2>&1
wineserver --wait
check "uninstalled: the program" test ! -e "$folder/$program"
check "uninstalled: the Start-menu entry" test ! -e "$shortcut"
check "uninstalled: the installed-programs entry" test -z "$(registry DisplayVersion)"

listing=$(/usr/bin/python3 -m zipfile -l "$zip")
for file in "$program" Qt6Core.dll platforms/qwindows.dll licences/Qt/LGPL-3.0-only.txt \
    licences/Qt/THIRD-PARTY.txt; do
    check "zip: holds $file" eval '[[ $listing == *"/$file "* ]]'
done
finish_checks
