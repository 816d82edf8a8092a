#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a prefix of its own on a private X desktop: installed
# silently and through its pages (driven with xdotool), for all users and for the current
# user alone, over an earlier version in a folder of the user's and over itself, cancelled
# at each page, refusing to replace a newer version unasked, to touch a running copy and to
# run below Windows 10, each with its own exit status, and uninstalled, with the
# installed-programs entry read back after each. The zip holds the same files.
# Usage: installer_test.sh INSTALLER.exe EARLIER_INSTALLER.exe EARLIER_VERSION ZIP
#                          NSIS_SCRIPT ICON.ico PRODUCT_NAME VERSION VERSION_COMMAS PROGRAM.exe
#                          SIDE_PICTURE.bmp MAKER COPYRIGHT PRINT_WINDOW_TEXTS.exe HOMEPAGE
# NSIS_SCRIPT is the project.nsi CPack wrote for INSTALLER.exe; SIDE_PICTURE is the Welcome
# and Finish pages' picture; PRINT_WINDOW_TEXTS reads what the pages say; HOMEPAGE is the
# build's, which the installed-programs entry links to. With TOLVARK_SCREENSHOTS set to a
# folder, the Welcome, licence and Finish pages are saved there as PNG pictures.
set -uo pipefail
installer=$1
earlier=$2
earlier_version=$3
zip=$4
nsis_script=$5
icon=$6
product=$7
version=$8
version_commas=$9
program=${10}
side_picture=${11}
maker=${12}
copyright=${13}
print_window_texts=${14}
homepage=${15}
here=$(cd "$(dirname "$0")" && pwd)
screenshots=${TOLVARK_SCREENSHOTS:-}
source "$here/wine-desktop.sh"

# Everything Wine would write outside its prefix goes to the work folder, not the user's home.
user_home=$HOME
touch "$work/stamp"
start_private_desktop "$work" || exit 1
use_private_wine "$work/prefix" "$work/home"
make_wine_prefix

drive=$WINEPREFIX/drive_c
default_folder="$drive/Program Files/$product"
# Without a space: Wine quotes an argument with one, and NSIS takes no quoted /D=.
elsewhere="$drive/Tools/Tolvark"
folder=$elsewhere
menu_folder="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$product"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
maker_key="HKLM\\Software\\$maker"
# For the current user alone: the user's own programs folder, Start menu and keys.
windows_path() { wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
user_programs=$(unix_path "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")/Programs
user_folder="$user_programs/$product"
user_menu_folder="$(unix_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs/$product"
user_uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
user_maker_key="HKCU\\Software\\$maker"
entry() { # a value of the uninstall entry (for all users, or of the key given): its type,
    # then the value
    wine reg query "${2:-$uninstall_key}" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *\(REG_[A-Z_]*\) *\(.*\)/\1 \2/p"
}
value() { entry "$@" | cut -d' ' -f2-; }
user_value() { value "$1" "$user_uninstall_key"; }
entry_uninstaller() { # [uninstall key]: UninstallString's program, without its switch
    local string
    string=$(value UninstallString "$@")
    string=${string%\"*}
    echo "${string#\"}"
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
silently() { # installer, arguments: runs it with /S and waits for everything it started
    wine "$1" /S "${@:2}" >>"$work/wine.log" 2>&1
    local status=$?
    wineserver --wait
    return $status
}
# The exit status of each reason to give up, as docs/installer.md lists them for software
# managers: each its own, the installer's and the uninstaller's alike.
running_status=3
newer_status=4
old_windows_status=5
not_removed_status=6
status_is() { # expected, actual: the same; otherwise says what it was
    [ "$2" -eq "$1" ] || { echo "    ended with status $2, not $1"; return 1; }
}
ends_silently_with() { # status, installer, arguments: run silently, it ends with that status
    silently "${@:2}"
    status_is "$1" $?
}
ends_beside_program_with() { # status, installer, arguments: the same, while the program
    # runs, for which wineserver would wait too
    wine "$2" /S "${@:3}" >>"$work/wine.log" 2>&1
    status_is "$1" $?
}
# The folders and the keys an installation touches, as a listing to compare: each file with
# its size and time; folders by name, as a folder made and taken away again leaves nothing.
machine_state() {
    (cd "$drive" && find "Program Files" Tools ProgramData/Microsoft/Windows/"Start Menu" \
        "$user_programs" "$(dirname "$user_menu_folder")" \
        \( -type d -printf '%p/\n' \) -o -printf '%p %s %T@\n' 2>/dev/null | sort)
    for key in "$uninstall_key" "$maker_key" "$user_uninstall_key" "$user_maker_key"; do
        echo "== $key"
        wine reg query "$key" /s 2>/dev/null | tr -d '\r'
    done
}
unchanged_since() { # state: the machine is in it still; what changed is shown
    local now
    now=$(machine_state)
    diff <(echo "$1") <(echo "$now") | head -n 20
    [ "$now" = "$1" ]
}
# Wine's menu builder, when it is let, makes a desktop menu entry for each shortcut in the
# user's home, naming the Wine prefix. Only entries naming this test's prefix count, so that
# other programs writing there meanwhile cannot fail the test.
menu_entries_untouched() {
    local entries
    entries=$(find "$user_home/.local/share/applications" "$user_home/.config/menus" \
        "$user_home/.local/share/desktop-directories" "$user_home/Desktop" -type f \
        -newer "$work/stamp" -exec grep -lF "$WINEPREFIX" {} + 2>/dev/null)
    [ -z "$entries" ] || { echo "$entries"; return 1; }
}
# The removal a software manager runs: QuietUninstallString's program, as a path here, and
# its arguments, one a line.
quiet_uninstaller() { # [uninstall key]
    [[ $(value QuietUninstallString "$@") =~ ^\"([^\"]+)\"\ (.+)$ ]] || return 1
    wine winepath -u "${BASH_REMATCH[1]}" 2>/dev/null | tr -d '\r'
    tr ' ' '\n' <<<"${BASH_REMATCH[2]}"
}
# What the pages window says: its title and each control's text, one a line.
page_texts() { wine "$print_window_texts" "$product Setup" 2>/dev/null | tr -d '\r'; }
# Copies of the program: folders under Program Files, Tools and the user's programs folder
# that hold its executable.
copies() { find "$drive/Program Files" "$drive/Tools" "$user_programs" -maxdepth 2 -name "$program" 2>/dev/null | wc -l; }
pe_details() { # PE file: its version record's strings as KEY=VALUE lines
    PYTHONPATH=$here /usr/bin/python3 -c 'import sys
import pefile
from pe_resources import version_strings
for key, value in version_strings(pefile.PE(sys.argv[1])).items():
    print(f"{key}={value}")' "$1"
}

# The installer's pages, driven with the keyboard. The page in front is known by its
# picture: each key that changes the page changes it. Each look at it takes a while, so the
# waits for it count fewer tries.
picture() { xwd -silent -id "$1" 2>/dev/null | md5sum; }
front() { xdotool getactivewindow 2>/dev/null; }
# The installer is a Windows program under Wine, which answers X11's pings itself: only its
# picture tells that a page has been drawn whole, once it stays the same for a while.
settled() { # window: drawn, and the same twice in a row
    local first
    first=$(picture "$1")
    sleep 0.3
    [ "$first" = "$(picture "$1")" ] && [ "$first" != "$(md5sum </dev/null)" ]
}
changed_from() { # picture: the front window now looks different, and has settled
    local win
    win=$(front)
    [ -n "$win" ] && [ "$(picture "$win")" != "$1" ] && settled "$win"
}
press() { # key: pressed in the front window, which then changes
    local before
    before=$(picture "$(front)")
    xdotool key "$1"
    wait_until 3 changed_from "$before"
}
# The front window's picture in page.png, and the height of the parchment along its left
# edge: the side picture's, which NSIS stretches to the page's height (it depends on the font).
side_picture_height() {
    xwd -silent -id "$(front)" | convert xwd:- "$work/page.png" || return 1
    convert "$work/page.png" -crop 1x2000+2+0 +repage -depth 8 txt:- |
        sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),[0-9]*,\([0-9]*\).*/\1 \2/p' |
        awk '$1 - $2 > 30 { n++; next } { exit } END { print n + 0 }'
}
differs_less_than() { # limit, then compare's RMSE output: its fraction below the limit
    [[ $2 =~ \(([0-9.e-]+)\) ]] &&
        /usr/bin/python3 -c 'import sys; sys.exit(float(sys.argv[2]) >= float(sys.argv[1]))' \
            "$1" "${BASH_REMATCH[1]}"
}
side_picture_shown() { # the front window shows the installer's side picture at its left,
    # as the Welcome and Finish pages do, as tall as the page: compared at a coarse grid,
    # where the stretching does not show, within 5 % of each colour.
    local height difference=
    height=$(side_picture_height) && [ "$height" -ge 100 ] &&
        convert "$work/page.png" -crop "164x$height+0+0" +repage -resize '41x78!' \
            "$work/side.png" &&
        convert "$side_picture" -resize '41x78!' "$work/expected-side.png" &&
        difference=$(compare -metric RMSE "$work/side.png" "$work/expected-side.png" null: 2>&1)
    differs_less_than 0.05 "$difference"
}
side_picture_drawn_for() { # width, picture: the front window shows, at its left, the side
    # picture drawn for that width, stretched in height alone, rather than the 96-dpi one
    # enlarged: compared pixel for pixel, within 7 % (the enlarged one is 10 % off or more)
    local height difference=
    height=$(side_picture_height) && [ "$height" -ge 100 ] &&
        convert "$work/page.png" -crop "${1}x$height+0+0" +repage "$work/side.png" &&
        convert "$2" -resize "${1}x$height!" "$work/expected-side.png" &&
        difference=$(compare -metric RMSE "$work/side.png" "$work/expected-side.png" null: 2>&1)
    echo "    $(basename "$2") at ${1} x $height: RMSE $difference"
    differs_less_than 0.07 "$difference"
}
setup_in_front() { [[ $(xdotool getwindowname "$(front)" 2>/dev/null) == "$product Setup"* ]]; }
front_height() { xdotool getwindowgeometry "$(front)" 2>/dev/null | sed -n 's/.*Geometry: [0-9]*x//p'; }
# The pages and a message box before them share a name; the message box is far lower.
pages_in_front() { setup_in_front && [ "$(front_height)" -ge 200 ]; }
message_in_front() { setup_in_front && [ "$(front_height)" -lt 200 ]; }
start_installer() { # [installer]: started through its pages; waits for its first window
    wine "${1:-$installer}" >>"$work/wine.log" 2>&1 &
    setup=$!
    pids+=($setup)
    wait_until 30 setup_in_front && wait_until 2 settled "$(front)"
}
answer_message() { # key: pressed in the installer's message box, brought to the front first
    local box
    box=$(window_named "$product Setup")
    [ -n "$box" ] && xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key "$1"
}
ended() { # waits for the installer to end; true when it ended with that status. One that
    # does not end is stopped, so that the next steps start afresh.
    if ! wait_until 10 eval '! kill -0 "$setup" 2>/dev/null'; then
        wineserver -k
        return 1
    fi
    wait_for "$setup"
    status_is "$1" $?
}
save_picture() { # name
    [ -n "$screenshots" ] && mkdir -p "$screenshots" &&
        xwd -silent -id "$(front)" | convert xwd:- "$screenshots/$1.png"
}

# An earlier version, in a folder of the user's; then this one over it, silently, goes there.
check "earlier version: installs" silently "$earlier" "/D=$(windows_path "$elsewhere")"
check "earlier version: in the folder given" test -f "$elsewhere/$program"
check "earlier version: nothing in the default folder" test ! -e "$default_folder"
check "earlier version: listed as $earlier_version" \
    test "$(value DisplayVersion)" = "$earlier_version"
check "earlier version: listed at the folder given" \
    test "$(value InstallLocation)" = "$(windows_path "$elsewhere")"
check "over the earlier version: installer exits with status 0" silently "$installer"
check "over the earlier version: the program where the earlier copy was" \
    test -f "$elsewhere/$program"
check "over the earlier version: its uninstaller there is version $version's" \
    eval 'pe_details "$elsewhere/Uninstall.exe" | grep -qx "ProductVersion=$version"'
check "over the earlier version: nothing in the default folder" test ! -e "$default_folder"
check "over the earlier version: one copy" test "$(copies)" -eq 1
check "over the earlier version: listed as $version" test "$(value DisplayVersion)" = "$version"
check "over the earlier version: listed at its folder" \
    test "$(value InstallLocation)" = "$(windows_path "$elsewhere")"

# An uninstaller that reports success but leaves the program (as one does when the program
# runs and it has no check of its own): the installer goes no further.
cp "$folder/Uninstall.exe" "$work/Uninstall.exe"
cp "$drive/windows/system32/rundll32.exe" "$folder/Uninstall.exe"
before=$(machine_state)
check "an old uninstaller that leaves the program: the installer, silently, ends with status $not_removed_status" \
    ends_silently_with $not_removed_status "$installer"
check "an old uninstaller that leaves the program: the installer changed nothing" \
    unchanged_since "$before"
cp "$work/Uninstall.exe" "$folder/Uninstall.exe"

# The earlier version over this one asks first, No by default; silently, it refuses.
before=$(machine_state)
check "the earlier version over this one, silently: ends with status $newer_status" \
    ends_silently_with $newer_status "$earlier"
check "the earlier version over this one, silently: nothing changed" unchanged_since "$before"
start_installer "$earlier"
check "the earlier version over this one: asks before its pages" message_in_front
xdotool key Return
check "the earlier version over this one: No by default, ends with status $newer_status" \
    ended $newer_status
wineserver --wait
check "the earlier version over this one, No: nothing changed" unchanged_since "$before"

# With the installed program running, the installer and the uninstaller change nothing: the
# silent ones end with a non-zero status, the installer's pages wait for it to be closed.
(cd "$folder" && wine "./$program") >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
check "installed program: its window opens" window_appears "XP Calculator" 30
running=$(machine_state)
check "program running: the installer, silently, ends with status $running_status" \
    ends_beside_program_with $running_status "$installer"
check "program running: the silent installer changed nothing" unchanged_since "$running"
# Run in place (_?=), as QuietUninstallString runs it, so that its status is its own: started
# as the installed-programs list starts it, it hands over to a copy of itself and ends at once.
mapfile -t quiet < <(quiet_uninstaller)
check "program running: the uninstaller, silently, ends with status $running_status" \
    ends_beside_program_with $running_status "${quiet[@]}"
check "program running: the silent uninstaller changed nothing" unchanged_since "$running"
start_installer
check "program running: the installer says so before its pages" message_in_front
answer_message Escape # Cancel
check "program running: Cancel ends the installer with status $running_status" \
    ended $running_status
check "program running: the installer, cancelled, changed nothing" unchanged_since "$running"
start_installer
check "program running, again: the installer says so" message_in_front
wmctrl -ic "$(window_named "XP Calculator")"
check "installed program: ends with exit status 0" \
    eval 'wait_until 10 eval "! kill -0 $app 2>/dev/null" && wait_for $app'
answer_message Return # Retry
check "program closed, Retry: the pages open" wait_until 10 pages_in_front
wait_until 2 settled "$(front)"

# This version again, through its pages.
check "pages: the Welcome page shows the installer's own picture" side_picture_shown
welcome="Setup will guide you through the installation of $product $version.\\n\\nClick Next to continue."
texts=$(page_texts)
check "pages: the Welcome page says: ${welcome//\\n/ } (read: $(grep -F "Setup will" <<<"$texts"))" \
    grep -qxF "$welcome" <<<"$texts"
save_picture installer-welcome
press Return # the welcome page
save_picture installer-licence
press Return # the licence page
scope_texts=$(page_texts)
save_picture installer-scope
for choice in "Install for anyone using this computer" "Install just for me"; do
    check "pages: the scope page offers: $choice" grep -qF "$choice" <<<"$scope_texts"
done
press Return # for all users, the administrator's default
press Return # the folder
press Return # the Start-menu folder: Install
check "pages: the installation ends at the last page, with the same picture" \
    wait_until 20 side_picture_shown
save_picture installer-finish
xdotool key Return
check "pages: the installer exits with status 0" ended 0
wineserver --wait
check "over itself: one copy" test "$(copies)" -eq 1
check "over itself: the program and its uninstaller" \
    eval 'test -f "$folder/$program" && test -f "$folder/Uninstall.exe"'
check "installed: the Qt DLLs and the Windows platform plugin beside it" \
    eval 'test -f "$folder/Qt6Widgets.dll" && test -f "$folder/platforms/qwindows.dll"'
check "installed: the licence notices" test -f "$folder/licences/Qt/LGPL-3.0-only.txt"
check "installed: files take the time of installing, not of building" \
    test "$folder/Qt6Core.dll" -nt "$work/stamp"
# The licence page shows the text installed as licences/README.txt, which says where the
# files it names are, rather than CPack's placeholder.
licence_file=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"/\1/p' "$nsis_script")
check "licence page: shows the licences' README" \
    cmp -s "$licence_file" "$folder/licences/README.txt"
check "licence page: says the files it names are in the licences folder" \
    grep -q "licences folder" "$licence_file"
check "Start menu: only the program's shortcut" \
    test "$(ls "$menu_folder" 2>/dev/null)" = "$product.lnk"
check "the user's home, after installing: no menu entry for this test's Wine" \
    menu_entries_untouched
check "the maker's key holds the Start-menu folder" \
    eval 'wine reg query "$maker_key\\$product" /v "Start Menu Folder" >/dev/null 2>&1'

check "installed-programs list: named $product" test "$(value DisplayName)" = "$product"
check "installed-programs list: version $version" test "$(value DisplayVersion)" = "$version"
check "installed-programs list: the uninstaller, for all users" \
    test "$(entry UninstallString)" = "REG_SZ \"$(windows_path "$folder")\\Uninstall.exe\" /AllUsers"
check "installed-programs list: QuietUninstallString, the uninstaller silent and in place" \
    test "$(entry QuietUninstallString)" = \
        "REG_SZ \"$(windows_path "$folder")\\Uninstall.exe\" /S /AllUsers _?=$(windows_path "$folder")"
check "installed-programs list: InstallLocation, a string" \
    test "$(entry InstallLocation)" = "REG_SZ $(windows_path "$folder")"
for name in URLInfoAbout HelpLink; do
    check "installed-programs list: $name, the homepage $homepage" \
        test "$(entry $name)" = "REG_SZ $homepage"
done
for name in NoModify NoRepair; do
    check "installed-programs list: $name, the number 1" test "$(entry $name)" = "REG_DWORD 0x1"
done
estimate=$(($(value EstimatedSize)))
measured=$(($(find "$folder" -type f -printf '%s+')0 >> 10))
check "installed-programs list: EstimatedSize, a number" \
    eval '[[ $(entry EstimatedSize) == "REG_DWORD "* ]]'
check "installed-programs list: EstimatedSize $estimate KiB, within 10 % of $measured KiB" \
    test $((100 * (estimate - measured) ** 2 <= measured ** 2)) -eq 1

# A cancel at any page, confirmed, leaves the installation as it was.
before=$(machine_state)
names=(welcome licence scope folder "Start-menu folder")
for page in 0 1 2 3 4; do
    start_installer
    for ((next = 0; next < page; next++)); do press Return; done
    # Cancel, at the same place on each page; Escape does not reach it from the folder's box.
    before_cancel=$(picture "$(front)")
    click_at "$(front)" 447 312
    wait_until 3 changed_from "$before_cancel"
    xdotool key Return # "Are you sure you want to quit?"
    check "cancel at the ${names[page]} page: the installer exits with status 1" ended 1
    wineserver --wait
    check "cancel at the ${names[page]} page: nothing changed" unchanged_since "$before"
done

# NSIS gives the uninstaller the installer's record, so one description names both.
uninstaller_details=$(pe_details "$folder/Uninstall.exe")
check "uninstaller details: product $product" \
    grep -qxF "ProductName=$product" <<<"$uninstaller_details"
check "uninstaller details: described as Setup and Uninstall" \
    grep -qxF "FileDescription=$product Setup and Uninstall" <<<"$uninstaller_details"

# Removed as a software manager removes it, with QuietUninstallString: status 0 once the
# program, its shortcut and its entry are gone. Run in place, the uninstaller cannot take
# itself away, and only it remains; the installer takes it away with the folder before it
# installs there again.
mapfile -t quiet < <(quiet_uninstaller)
wine "${quiet[@]}" >>"$work/wine.log" 2>&1
status=$?
wineserver --wait
check "QuietUninstallString: exits with status 0 (read $status)" test "$status" -eq 0
check "QuietUninstallString: the program is gone" test ! -e "$folder/$program"
check "QuietUninstallString: only the uninstaller is left in its folder (found: $(ls -A "$folder" 2>/dev/null | paste -sd' '))" \
    eval 'test ! -e "$folder" || test "$(ls -A "$folder")" = Uninstall.exe'
check "QuietUninstallString: the Start-menu folder is gone" test ! -e "$menu_folder"
check "QuietUninstallString: the installed-programs entry is gone" eval '! key_exists "$uninstall_key"'
check "installed again where it was" silently "$installer" "/D=$(windows_path "$folder")"
check "installed again: one copy" test "$(copies)" -eq 1

# Removed with the installed-programs entry's uninstaller, silently, nothing remains.
check "uninstaller: exits with status 0" silently "$(entry_uninstaller)" /AllUsers
check "uninstalled: the folder" test ! -e "$folder"
check "uninstalled: the Start-menu folder" test ! -e "$menu_folder"
check "uninstalled: the installed-programs entry" eval '! key_exists "$uninstall_key"'
check "uninstalled: the maker's key" eval '! key_exists "$maker_key"'

# For the current user alone (/CurrentUser, as winget's user scope installs): the user's
# programs folder, Start menu and keys, nothing for all users; then beside a copy for all
# users, each scope with its own entry and its own uninstaller.
# Through its pages, "Install just for me" chosen; then silently over itself.
start_installer
press Return # the welcome page
press Return # the licence page
before_choice=$(picture "$(front)")
click_at "$(front)" 53 181 # "Install just for me"
wait_until "$sign_seconds" changed_from "$before_choice"
press Return # the scope page
check "pages, just for me: the folder page offers the user's programs folder" \
    grep -qxF "$(windows_path "$user_folder")" <<<"$(page_texts)"
press Return # the folder
press Return # the Start-menu folder: Install
check "pages, just for me: the installation ends at the last page" wait_until 20 side_picture_shown
xdotool key Return
check "pages, just for me: the installer exits with status 0" ended 0
wineserver --wait
check "pages, just for me: in the user's programs folder, listed for that user" \
    eval 'test -f "$user_folder/$program" && test "$(user_value DisplayVersion)" = "$version"'
check "for the current user: installs silently over itself" silently "$installer" /CurrentUser
check "for the current user: in the user's programs folder" test -f "$user_folder/$program"
check "for the current user: nothing under Program Files" test ! -e "$default_folder"
check "for the current user: a Start-menu entry for that user alone" \
    eval 'test "$(ls "$user_menu_folder" 2>/dev/null)" = "$product.lnk" && test ! -e "$menu_folder"'
check "for the current user: listed for that user, as $version" test "$(user_value DisplayVersion)" = "$version"
check "for the current user: not listed for all users" eval '! key_exists "$uninstall_key"'
check "for the current user: the entry's uninstaller, for that user" \
    test "$(user_value UninstallString)" = "\"$(windows_path "$user_folder")\\Uninstall.exe\" /CurrentUser"
check "for the current user: QuietUninstallString, for that user, silent and in place" \
    test "$(user_value QuietUninstallString)" = \
        "\"$(windows_path "$user_folder")\\Uninstall.exe\" /S /CurrentUser _?=$(windows_path "$user_folder")"
for name in URLInfoAbout HelpLink; do
    check "for the current user: $name, the homepage" test "$(user_value $name)" = "$homepage"
done
before=$(machine_state)
check "for the current user, the earlier version over this one: ends with status $newer_status" \
    ends_silently_with $newer_status "$earlier" /CurrentUser
check "for the current user, the earlier version over this one: nothing changed" unchanged_since "$before"
(cd "$user_folder" && wine "./$program") >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
check "for the current user: the installed program's window opens" window_appears "XP Calculator" 30
check "for the current user, program running: the installer ends with status $running_status" \
    ends_beside_program_with $running_status "$installer" /CurrentUser
mapfile -t quiet < <(quiet_uninstaller "$user_uninstall_key")
check "for the current user, program running: the uninstaller ends with status $running_status" \
    ends_beside_program_with $running_status "${quiet[@]}"
check "for the current user, program running: nothing changed" unchanged_since "$before"
wmctrl -ic "$(window_named "XP Calculator")"
check "for the current user: the program ends" \
    eval 'wait_until "$sign_seconds" eval "! kill -0 $app 2>/dev/null" && wait_for $app'
# An administrator's install for all users leaves the user's own copy as it is.
check "for all users, beside the user's copy: installs" silently "$installer" /AllUsers
check "for all users, beside the user's copy: under Program Files" test -f "$default_folder/$program"
check "for all users, beside the user's copy: listed for all users" test "$(value DisplayVersion)" = "$version"
check "for all users, beside the user's copy: the user's copy and entry stay" \
    eval 'test -f "$user_folder/$program" && test "$(user_value DisplayVersion)" = "$version"'
check "for all users, beside the user's copy: its uninstaller exits with status 0" \
    silently "$(entry_uninstaller)" /AllUsers
check "for all users, uninstalled: its folder, Start-menu entry and entry are gone" \
    eval 'test ! -e "$default_folder" && test ! -e "$menu_folder" && ! key_exists "$uninstall_key"'
check "for all users, uninstalled: the user's copy and entry stay" \
    eval 'test -f "$user_folder/$program" && key_exists "$user_uninstall_key"'
# Without a switch, an upgrade goes where the installed copy is: here the user's.
check "for the current user, an upgrade without a switch: installs" silently "$installer"
check "for the current user, an upgrade without a switch: into the user's copy, one copy" \
    eval 'test -f "$user_folder/$program" && test "$(copies)" -eq 1 && ! key_exists "$uninstall_key"'
# The user's entry's uninstaller, as the installed-programs list runs it (silently here);
# run without its switch, it still works in the scope whose entry names its folder.
check "for the current user: the uninstaller, without its switch, exits with status 0" \
    silently "$(entry_uninstaller "$user_uninstall_key")"
check "for the current user, uninstalled: the folder" test ! -e "$user_folder"
check "for the current user, uninstalled: the Start-menu folder" test ! -e "$user_menu_folder"
check "for the current user, uninstalled: the entry and the maker's key" \
    eval '! key_exists "$user_uninstall_key" && ! key_exists "$user_maker_key"'

# At 150 % and 200 % the Welcome page shows the side picture drawn for that density.
for density in "144 246 150" "192 328 200"; do
    read -r dpi width percent <<<"$density"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver --wait
    start_installer
    check "$percent %: the Welcome page shows the picture drawn for $percent %" \
        side_picture_drawn_for "$width" "${side_picture%.bmp}-$percent.bmp"
    save_picture "installer-welcome-$percent"
    press Escape
    xdotool key Return # "Are you sure you want to quit?"
    check "$percent %: cancelled, the installer exits with status 1" ended 1
    wineserver --wait
done
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wineserver --wait

# Below Windows 10 the installer says so once and ends, silently with its own status.
before=$(machine_state)
for windows in "win7 Windows 7" "win81 Windows 8.1"; do
    wine winecfg -v "${windows%% *}" >/dev/null 2>&1
    wineserver --wait
    check "${windows#* }: the installer, silently, ends with status $old_windows_status" \
        ends_silently_with $old_windows_status "$installer"
    check "${windows#* }: the silent installer changed nothing" unchanged_since "$before"
done
start_installer
check "Windows 8.1: the installer says so before its pages" message_in_front
xdotool key Return
check "Windows 8.1: after that one message the installer ends with status $old_windows_status" \
    ended $old_windows_status
wineserver --wait
check "Windows 8.1: the installer changed nothing" unchanged_since "$before"

# Properties > Details of the installer, and its icon: the program's own.
details=$(PYTHONPATH=$here /usr/bin/python3 - "$installer" "$icon" <<'EOF'
import re
import sys

import pefile
from pe_resources import (RT_ICON, RT_MANIFEST, ico_images, numeric_product_version, resources,
                          version_strings)

pe = pefile.PE(sys.argv[1])
for key, value in version_strings(pe).items():
    print(f"{key}={value}")
print("VIProductVersion=" + numeric_product_version(pe))
images = {data for _, data in resources(pe, RT_ICON)}
print(f"icon={'own' if all(image in images for image in ico_images(sys.argv[2])) else 'other'}")
manifest = b"".join(data for _, data in resources(pe, RT_MANIFEST)).decode()
print("dpiAware=" + ",".join(re.findall(r"<(?:\w+:)?dpiAware[^>]*>([^<]*)<", manifest)))
print("supportedOS=" + ",".join(re.findall(r"supportedOS Id=\"([^\"]*)\"", manifest)))
EOF
)
detail() { sed -n "s/^$1=//p" <<<"$details"; }
check "installer details: product $product" test "$(detail ProductName)" = "$product"
check "installer details: version $version" \
    eval 'test "$(detail ProductVersion)" = "$version" && test "$(detail FileVersion)" = "$version"'
check "installer details: made by $maker" test "$(detail CompanyName)" = "$maker"
check "installer details: $copyright" test "$(detail LegalCopyright)" = "$copyright"
check "installer details: described as Setup and Uninstall" \
    test "$(detail FileDescription)" = "$product Setup and Uninstall"
check "installer manifest: DPI-aware (read $(detail dpiAware))" test "$(detail dpiAware)" = true
check "installer manifest: Windows 10 and 11 alone (read $(detail supportedOS))" \
    test "$(detail supportedOS)" = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
check "installer details: numeric version ${version_commas//,/.}" \
    test "$(detail VIProductVersion)" = "${version_commas//,/.}"
check "installer: the book-stack icon" test "$(detail icon)" = own

listing=$(/usr/bin/python3 -m zipfile -l "$zip")
for file in "$program" Qt6Core.dll platforms/qwindows.dll licences/Qt/LGPL-3.0-only.txt \
    licences/Qt/THIRD-PARTY.txt; do
    check "zip: holds $file" eval '[[ $listing == *"/$file "* ]]'
done

check "the user's home, at the end: no menu entry for this test's Wine" menu_entries_untouched
finish_checks
