#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The deployment folder runs on a clean Windows machine: every DLL that the program and the
# DLLs and plugins beside it import, followed through their imports, is in the folder or is
# one of Windows' own. It holds the plugins the program loads and no others, a stripped
# GUI-subsystem program, and the licences: the program's own first, then those of what
# comes with it, which name the source archive and the packages the DLLs came from and point
# only at files that ship. No file holds a path of the machine that built it.
# Usage: deploy_test.sh DEPLOY_DIR PROGRAM.exe COPYRIGHT SOURCE_ARCHIVE "QT_PACKAGE VERSION"
#            "RUNTIME_PACKAGE VERSION|..." BUILD_PATH...
set -uo pipefail
deploy=$1
program=$2
copyright=$3
source_archive=$4
qt_source=$5
IFS='|' read -r -a runtime_packages <<<"$6"
shift 6
build_paths=("$@")
source "$(dirname "$0")/../../../tests/harness/checks.sh"

# Windows' own DLLs, which every installation has (the api-ms-win-* names are its API sets).
system_dlls=" $(echo advapi32 authz comdlg32 d2d1 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 \
    kernel32 mpr msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv \
    uxtheme version winmm ws2_32 wtsapi32) "
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'; }
lower() { tr '[:upper:]' '[:lower:]'; }

# Windows finds a DLL in the program's folder, whoever imports it: plugins included.
present=" $(find "$deploy" -maxdepth 1 -iname '*.dll' -printf '%f\n' | lower | tr '\n' ' ') "
queue=("$deploy/$program" "$deploy"/*/*.dll)
seen=" "
missing=()
while [ ${#queue[@]} -gt 0 ]; do
    binary=${queue[0]}
    queue=("${queue[@]:1}")
    while IFS= read -r dll; do
        name=$(lower <<<"$dll")
        case $seen in *" $name "*) continue ;; esac
        seen+="$name "
        if [[ $present == *" $name "* ]]; then
            queue+=("$(find "$deploy" -maxdepth 1 -iname "$dll" | head -n1)")
        elif [[ $name != api-ms-win-* && $system_dlls != *" ${name%.dll} "* ]]; then
            missing+=("$dll (imported by ${binary#"$deploy"/})")
        fi
    done < <(imports "$binary")
done
check "every imported DLL is in the folder or Windows' own" test ${#missing[@]} -eq 0
for m in "${missing[@]}"; do echo "         missing: $m"; done
for dll in qt6core.dll qt6gui.dll qt6widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    check "imports reach $dll, which ships" eval '[[ $seen == *" $dll "* && $present == *" $dll "* ]]'
done

plugins=$(cd "$deploy" && find . -mindepth 2 -iname '*.dll' | sort | tr '\n' ' ')
check "plugins: the Windows platform, the JPEG reader and the Windows style, no others" \
    test "$plugins" = "./imageformats/qjpeg.dll ./platforms/qwindows.dll ./styles/qwindowsvistastyle.dll "

# Whole outputs, not pipes into grep -q, whose early exit would fail the pipe.
headers=$(x86_64-w64-mingw32-objdump -p "$deploy/$program")
check "program: GUI subsystem, no console" eval '[[ $headers == *"(Windows GUI)"* ]]'
for binary in "$deploy/$program" "$deploy"/*.dll "$deploy"/*/*.dll; do
    sections=$(x86_64-w64-mingw32-objdump -h "$binary")
    symbols=$(x86_64-w64-mingw32-nm "$binary" 2>&1)
    check "stripped: ${binary#"$deploy"/}" \
        eval '[[ $sections != *.debug_* && $symbols == *"no symbols"* ]]'
done

licences=$deploy/licences
readme=$(tr -s ' \n' '  ' <"$licences/README.txt")
check "licences: the program's, the GPL 3 as the source tree holds it" \
    cmp -s "$licences/GPL-3.0-or-later.txt" "$(dirname "$0")/../../../LICENSES/GPL-3.0-or-later.txt"
check "licences: README.txt names the program's copyright, $copyright" \
    eval '[[ $readme == *"$copyright"* ]]'
check "licences: README.txt grants the GPL 3 or any later version" \
    eval '[[ $readme == *"GNU General Public License"*"version 3"*"any later version"* ]]'
first=$(grep -o '[[:alnum:]_./-]*\.txt' "$licences/README.txt" | grep -vx README.txt | head -n1)
check "licences: README.txt names the program's licence text first (read $first)" \
    test "$first" = GPL-3.0-or-later.txt
other=$(cd "$licences" && find . -type f ! -name '*.txt')
check "licences: every file ends in .txt${other:+ (found ${other//$'\n'/, })}" test -z "$other"
check "licences: Qt's LGPL-3.0 and the GPL-3.0 it builds on" \
    eval 'grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$licences/Qt/LGPL-3.0-only.txt" &&
          grep -q "GNU GENERAL PUBLIC LICENSE" "$licences/Qt/GPL-3.0-only.txt"'
for library in "zlib" "PCRE2" "libpng" "LibJPEG-turbo" "FreeType" "HarfBuzz"; do
    check "licences: $library named in the third-party notices" \
        grep -qi "$library" "$licences/Qt/THIRD-PARTY.txt"
done
check "licences: every bundled library's licence files" \
    eval 'for d in zlib pcre2 libpng libjpeg freetype harfbuzz-ng; do
              [ -n "$(ls -A "$licences/Qt/third-party/$d" 2>/dev/null)" ] || exit 1; done'
# Some bundled libraries are in the public domain and come with no licence file.
empty=$(cd "$licences" && find . -type d -empty)
check "licences: no empty folder${empty:+ (found ${empty//$'\n'/, })}" test -z "$empty"
named=$(sed -n 's|^ *Files: *||p' "$licences/Qt/THIRD-PARTY.txt" | sort -u)
check "licences: THIRD-PARTY.txt names folders" test -n "$named"
for folder in $named; do
    check "licences: $folder, named in THIRD-PARTY.txt, holds files" \
        eval '[ -n "$(ls -A "$licences/Qt/$folder" 2>/dev/null)" ]'
done
check "licences: the MinGW runtime's copyright files" \
    eval 'grep -qi "GCC RUNTIME LIBRARY EXCEPTION" "$licences"/MinGW-w64/*.copyright.txt &&
          grep -qi "winpthreads" "$licences"/MinGW-w64/*.copyright.txt'
readme=$licences/README.txt
for named in "$source_archive" "$qt_source" release/windows/scripts/build-qt release/windows/cmake/mingw-w64-x86_64.cmake \
             "${runtime_packages[@]}"; do
    check "licences: README.txt names $named" grep -qF "$named" "$readme"
done
# A Windows machine has no /usr/share/common-licenses: what the notices name is beside them.
debian_paths=$(grep -rlF /usr/share/common-licenses "$licences")
check "licences: no notice points at /usr/share/common-licenses${debian_paths:+ (found in ${debian_paths//$'\n'/, })}" \
    test -z "$debian_paths"
referenced=$(grep -rhoE 'licences/MinGW-w64/[A-Za-z0-9.+-]+\.txt' "$licences" | sort -u)
check "licences: the runtime's notices name their licence texts" test -n "$referenced"
for reference in $referenced; do
    check "licences: $reference, which a notice names, ships" test -s "$deploy/$reference"
done
check "licences: the GPL version 3 that the GCC runtime's exception builds on" \
    eval 'grep -q "Version 3, 29 June 2007" "$licences/MinGW-w64/GPL-3.txt"'

# Neither the cache the Qt was built in nor the builder's folders and home ship.
for path in "${build_paths[@]}"; do
    holding=$(grep -rlaF -- "$path" "$deploy" | sed "s|^$deploy/||")
    check "no file holds the build path $path${holding:+ (found in ${holding//$'\n'/, })}" \
        test -z "$holding"
done
echo "size: $(du -sk "$deploy" | cut -f1) KiB"
finish_checks
