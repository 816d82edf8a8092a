#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps with stand-ins for apt-get, apt, sudo, id and dpkg-query first on PATH:
# asking for help, or asking wrongly, installs nothing and says how to ask; sets already
# installed install nothing; a missing plain package name is installed; a user whom sudo
# refuses is told in one line what is missing and what to run as root; the test set
# generates the German locale the locale test starts the program in.
# Usage: install_deps_test.sh
set -uo pipefail
source "$(dirname "$0")/../harness/checks.sh"
install_deps=$(cd "$(dirname "$0")/../../scripts" && pwd)/install-deps

# Each stand-in writes its name and arguments to calls. apt-get, apt and sudo fail unless
# STUB_APT_OK is set. dpkg-query finds nothing installed, as on a fresh machine, so that
# any argument taken for a package reaches apt; with STUB_ALL_INSTALLED set it finds every
# package installed but those named in STUB_MISSING.
mkdir "$work/bin"
for tool in apt-get apt sudo; do
    cat >"$work/bin/$tool" <<EOF
#!/bin/sh
echo "$tool \$*" >>"$work/calls"
[ -n "\${STUB_APT_OK:-}" ] && exit 0
echo "stand-in $tool called: \$*" >&2
exit 1
EOF
done
# id answers as root unless STUB_UID gives another user's number.
cat >"$work/bin/id" <<'EOF'
#!/bin/sh
[ "$1" = -u ] && [ -n "${STUB_UID:-}" ] && { echo "$STUB_UID"; exit 0; }
exec /usr/bin/id "$@"
EOF
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
for package; do :; done
[ -n "${STUB_ALL_INSTALLED:-}" ] || exit 1
case " ${STUB_MISSING:-} " in *" $package "*) exit 1 ;; esac
printf 'install ok installed'
EOF
# locale lists the generated locales: none but C and POSIX, as on a fresh machine.
cat >"$work/bin/locale" <<'EOF'
#!/bin/sh
[ "$1" = -a ] && printf 'C\nC.utf8\nPOSIX\n'
exit 0
EOF
chmod +x "$work/bin"/*

run() { # arguments...: runs install-deps; its status, stdout and stderr in status, out, err
    rm -f "$work/calls"
    PATH="$work/bin:$PATH" "$install_deps" "$@" </dev/null >"$work/out" 2>"$work/err"
    status=$?
}
no_apt() { test ! -e "$work/calls"; }
lists_sets() { # file: the usage, naming each set with what it is for
    grep -q '^Usage: install-deps SET' "$1" &&
        grep -qE '^  build +building the program' "$1" &&
        grep -qE '^  test +every test' "$1" &&
        grep -qE '^  windows +the Windows build' "$1"
}

run --help
check "--help: exits 0" test "$status" -eq 0
check "--help: the usage, with the sets, on stdout" lists_sets "$work/out"
check "--help: nothing on stderr" test ! -s "$work/err"
check "--help: apt is not called" no_apt

run
check "no arguments: exits 2" test "$status" -eq 2
check "no arguments: the usage on stderr" lists_sets "$work/err"
check "no arguments: nothing on stdout" test ! -s "$work/out"
check "no arguments: apt is not called" no_apt

run --bogus
check "an unknown option: exits 2" test "$status" -eq 2
check "an unknown option: named, with the usage, on stderr" \
    eval 'grep -q -- "--bogus" "$work/err" && lists_sets "$work/err"'
check "an unknown option: apt is not called" no_apt

run build -q
check "an unknown option after a set: exits 2, apt not called" eval 'test "$status" -eq 2 && no_apt'

STUB_ALL_INSTALLED=1 run build package clang
check "sets and a package, all installed: exits 0" test "$status" -eq 0
check "sets and a package, all installed: apt is not called" no_apt

STUB_APT_OK=1 STUB_ALL_INSTALLED=1 STUB_MISSING=libclang-rt-14-dev run build libclang-rt-14-dev
check "a missing package by name: exits 0" test "$status" -eq 0
check "a missing package by name: installed with apt-get" \
    grep -qE '^(sudo )?apt-get .*install .*libclang-rt-14-dev' "$work/calls"
check "a missing package by name: nothing else installed" \
    eval '! grep -E "install .*(cmake|ninja-build)" "$work/calls"'

# Not root, and sudo wants a password that nobody can type here.
STUB_UID=1000 STUB_ALL_INSTALLED=1 STUB_MISSING="cmake ninja-build" run build
check "not root, sudo refused: exits non-zero" test "$status" -ne 0
check "not root, sudo refused: one line on stderr" test "$(wc -l <"$work/err")" -eq 1
check "not root, sudo refused: names what is missing and what root runs" \
    grep -qE "missing the Debian packages cmake ninja-build.*as root, run: apt-get update && apt-get install --no-install-recommends cmake ninja-build\$" "$work/err"
check "not root, sudo refused: apt is not called" \
    eval '! grep -q "apt-get" "$work/calls"'

STUB_UID=1000 STUB_ALL_INSTALLED=1 run build
check "not root, nothing missing: exits 0 without sudo" eval 'test "$status" -eq 0 && no_apt'

STUB_UID=1000 STUB_APT_OK=1 STUB_ALL_INSTALLED=1 STUB_MISSING=cmake run build
check "not root, sudo allowed: exits 0" test "$status" -eq 0
check "not root, sudo allowed: installs through sudo" \
    grep -qE '^sudo apt-get .*install .*cmake' "$work/calls"

# The test set on a machine with every package but no German locale: through sudo, whose
# stand-in runs nothing, so that the machine's own locales stay as they are.
STUB_UID=1000 STUB_APT_OK=1 STUB_ALL_INSTALLED=1 run test
check "the test set: generates the de_DE.UTF-8 locale" \
    eval 'grep -q "^sudo locale-gen" "$work/calls" && grep -q "de_DE.UTF-8" "$work/calls"'
STUB_UID=1000 STUB_ALL_INSTALLED=1 run test
check "the test set, sudo refused: names the locale and how root makes it" \
    grep -qF "missing the de_DE.UTF-8 locale, and sudo cannot install them for you; as root, run: echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen && locale-gen" "$work/err"
STUB_UID=1000 STUB_APT_OK=1 STUB_ALL_INSTALLED=1 run build
check "the build set: no locale made" no_apt

finish_checks
