#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program, started on a private X11 desktop and on a private Wayland desktop
# without Xwayland, maps only files of its own package and of the packages that package
# depends on, directly or through others, or recommends: a library, Qt plugin or font that
# the package forgot to name fails here even on a machine that happens to have it. Files
# that belong to no package (caches, the locale archive) are listed, not judged.
# Usage: package_dependencies_test.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../../../tests/harness/checks.sh"
source "$(dirname "$0")/../../../tests/harness/private-desktop.sh"
source "$(dirname "$0")/../../../tests/harness/private-weston.sh"
source "$(dirname "$0")/../../../tests/harness/window_checks.sh"

owner() { # path: the installed package that holds it; /usr/lib is /lib too, merged or not
    local path=$1 found
    for path in "$path" "${path/#\/usr\/lib\//\/lib\/}" "${path/#\/usr\/bin\//\/bin\/}"; do
        found=$(dpkg-query -S "$path" 2>/dev/null | grep -v '^diversion by' | head -n1) &&
            [ -n "$found" ] && { echo "${found%%:*}"; return 0; }
    done
    return 1
}
package=$(owner "$(readlink -f "$program")") ||
    { echo "FAIL!  : $program belongs to no installed package"; exit 1; }
echo "package: $package"

# What the package brings with it: its Depends and Pre-Depends, followed through every
# installed package they name, and its own Recommends, which apt installs with it; and the
# packages every Debian system has, the essential ones, which no package names. Of another
# package's alternatives (a | b), only the first one installed counts, as apt would have
# installed it: fontconfig's "fonts-dejavu-core | ... | fonts-liberation" does not bring the
# fonts the program needs. Of the program's own, each one installed counts: it says that
# either will do, so with both installed it may map either ("fonts-liberation |
# fonts-liberation2"). A virtual package counts by its installed providers.
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Depends}, ${Pre-Depends}\t${Recommends}\t${Essential}\n' |
    awk -F '\t' -v root="$package" '
        function bare(name) {
            sub(/\(.*\)/, "", name); gsub(/[ \t]/, "", name); sub(/:.*/, "", name)
            return name
        }
        function names(relations, out, every,    parts, n, i, alts, m, j, name) {
            n = split(relations, parts, ",")
            for (i = 1; i <= n; i++) {
                m = split(parts[i], alts, "|")
                for (j = 1; j <= m; j++) {
                    name = bare(alts[j])
                    if (name != "" && (name in installed || name in providers)) {
                        out[name] = 1
                        if (!every) break
                    }
                }
            }
        }
        function provides(relations,    parts, n, i) {
            n = split(relations, parts, ",")
            for (i = 1; i <= n; i++) if (bare(parts[i]) != "") providers[bare(parts[i])] = providers[bare(parts[i])] " " $2
        }
        $1 ~ /^ii/ { installed[$2] = 1; depends[$2] = $4; recommends[$2] = $5; provides($3) }
        $1 ~ /^ii/ && $6 == "yes" { essential[$2] = 1 }
        END {
            queue[1] = root; seen[root] = 1; head = 1; tail = 1
            for (p in essential) if (!(p in seen)) { seen[p] = 1; queue[++tail] = p }
            while (head <= tail) {
                p = queue[head++]
                split("", wanted); names(depends[p], wanted, p == root)
                if (p == root) names(recommends[p], wanted, 1)
                for (w in wanted) {
                    list = installed[w] ? w : ""
                    list = list providers[w]
                    k = split(list, each, " ")
                    for (i = 1; i <= k; i++)
                        if (!(each[i] in seen)) { seen[each[i]] = 1; queue[++tail] = each[i] }
                }
            }
            for (p in seen) print p
        }' | LC_ALL=C sort >"$work/closure"
echo "packages it brings: $(wc -l <"$work/closure")"

# Libraries that Qt opens by name when they are there and does without otherwise, which
# Qt's own packages do not name either: the X11 platform's animated and themed pointers.
optional='^(libxcursor1|libxrender1)$'

mapped_from_packages() { # pid, session name: one check that every mapped file is accounted for
    local pid=$1 name=$2 path from strays=0 unowned=()
    # A check that read no maps has seen nothing: a program that is not running fails it.
    if ! awk '$6 ~ /^\// {print $6}' "/proc/$pid/maps" >"$work/$name.all" ||
        ! LC_ALL=C sort -u "$work/$name.all" >"$work/$name.maps" || [ ! -s "$work/$name.maps" ]; then
        echo "       : what process $pid maps cannot be read: it is not running"
        return 1
    fi
    while read -r path; do
        if from=$(owner "$path"); then
            if [[ $from =~ $optional ]]; then
                echo "       : $path is from $from, which Qt opens when it is there"
            elif ! grep -qx "$from" "$work/closure"; then
                echo "       : $path is from $from, which $package does not depend on"
                strays=$((strays + 1))
            fi
        else
            unowned+=("$path")
        fi
    done <"$work/$name.maps"
    echo "       : from no package (caches, the locale archive): ${unowned[*]}"
    [ "$strays" -eq 0 ]
}
fonts_mapped() { grep -q '\.\(ttf\|otf\|pfb\)$' "$work/$1.maps"; }

# X11: openbox on a private X server.
start_private_desktop "$work" || exit 1
(unset WAYLAND_DISPLAY QT_QPA_PLATFORM; XDG_SESSION_TYPE=x11 exec "$program") >"$work/x11.log" 2>&1 &
app=$!
pids+=($app)
check "X11: the calculator appears" window_appears "XP Calculator" 15
main=$(window_named "XP Calculator")
about=$(click_about)
check "X11: the About window opens" test -n "$about"
check "X11: every file the program maps comes from what its package brings" \
    mapped_from_packages "$app" x11
check "X11: the program has mapped its fonts" fonts_mapped x11
kill "$app" 2>/dev/null
wait_for "$app" 2>/dev/null

# Wayland alone: a headless weston, no X display for the program.
start_private_weston "$work" --backend=headless-backend.so --debug || exit 1
(unset DISPLAY QT_QPA_PLATFORM; XDG_SESSION_TYPE=wayland exec "$program") >"$work/wayland.log" 2>&1 &
app=$!
pids+=($app)
check "Wayland: the calculator is shown, drawn by the Wayland platform" \
    wait_until 15 eval 'runs_on_wayland "$app" && shows_wayland_window "$app" "XP Calculator"'
check "Wayland: every file the program maps comes from what its package brings" \
    mapped_from_packages "$app" wayland
check "Wayland: the program has mapped its fonts" fonts_mapped wayland
kill "$app" 2>/dev/null
wait_for "$app" 2>/dev/null

if [ "$failures" -ne 0 ]; then
    echo "program output:"
    cat "$work/x11.log" "$work/wayland.log"
fi
finish_checks
