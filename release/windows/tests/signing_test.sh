#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Signing with a throwaway self-signed code-signing certificate, the way `make
# windows-package` signs: the program through sign.sh, the installer and the uninstaller it
# writes through CPack. Each signature verifies against that certificate and no longer does
# once a byte of the file changes; without a certificate nothing is signed, and one line
# says so. With TOLVARK_SIGN_TIMESTAMP_URL each signature carries the time stamp of a local
# RFC 3161 server (timestamp_server.py), which verifies against that server's certificate
# only; without it, sign.sh says there is none. The installer runs silently under Wine in a
# prefix of its own to write the uninstaller.
# release/windows/scripts/package makes the installer and the zip into a folder of the test's
# own, signed, with a SHA256SUMS that checks them there, and fails leaving none of them, not
# the earlier ones either, once the time-stamp server does not answer.
# Usage: signing_test.sh SIGN.SH PROGRAM.exe CPACK_CONFIG PRODUCT_NAME PACKAGE_SCRIPT
set -uo pipefail
sign=$1
program=$2
cpack_config=$3
product=$4
package=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/harness/checks.sh"
at_exit() { wineserver -k 2>/dev/null; }

# The certificate, its key and the password that guards them.
openssl rand -hex 16 >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=$product test signer" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
openssl pkcs12 -export -in "$work/certificate.pem" -inkey "$work/key.pem" \
    -passout "file:$work/password" -out "$work/certificate.p12"
check "a throwaway certificate, in PKCS#12" test -s "$work/certificate.p12"
verifies() { osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >/dev/null 2>&1; }
fails_flipped() { # a copy with one byte in its middle changed differs by that byte and fails
    /usr/bin/python3 -c 'import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[len(data) // 2] ^= 0x01
open(sys.argv[2], "wb").write(data)' "$1" "$2" &&
        [ "$(cmp -l "$1" "$2" | wc -l)" -eq 1 ] && ! verifies "$2"
}

# The time-stamp server, with a certificate of its own for time stamping alone.
tsa=$work/tsa
mkdir -p "$tsa"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=$product test time stamps" \
    -addext "keyUsage=critical,digitalSignature" \
    -addext "extendedKeyUsage=critical,timeStamping" \
    -keyout "$tsa/key.pem" -out "$tsa/certificate.pem" 2>/dev/null
echo 01 >"$tsa/serial"
printf '%s\n' "[ tsa ]" "default_tsa = local" "[ local ]" "serial = $tsa/serial" \
    "signer_cert = $tsa/certificate.pem" "signer_key = $tsa/key.pem" "signer_digest = sha256" \
    "default_policy = 1.2.3.4.1" "digests = sha256, sha384, sha512" \
    "ess_cert_id_alg = sha256" >"$tsa/openssl.cnf"
/usr/bin/python3 "$here/timestamp_server.py" "$tsa/openssl.cnf" "$tsa" >"$tsa/port" \
    2>"$tsa/log" &
pids+=($!)
check "time-stamp server: listening" wait_until 10 test -s "$tsa/port"
timestamp_url=http://127.0.0.1:$(head -n1 "$tsa/port")
# osslsigncode verify ends with status 0 even when the time stamp fails to verify; the line
# for the time stamp's own signature says which.
time_stamped() { # file [TSA certificate]: its time stamp verifies against the certificate
    osslsigncode verify -CAfile "$work/certificate.pem" -TSA-CAfile "${2:-$tsa/certificate.pem}" \
        -in "$1" 2>&1 | grep -qx "Timestamp Server Signature verification: ok"
}

cp "$program" "$work/unsigned.exe"
said=$(env -u TOLVARK_SIGN_PKCS12 -u TOLVARK_SIGN_PASSWORD_FILE \
    bash "$sign" --name "$product" "$work/unsigned.exe" 2>&1)
check "no certificate: the program stays as it was" cmp -s "$program" "$work/unsigned.exe"
check "no certificate: one line says so (said: $said)" \
    eval '[ "$(wc -l <<<"$said")" -eq 1 ] && [[ $said == *"Not signing"* ]]'
check "unsigned: no signature verifies" eval '! verifies "$work/unsigned.exe"'

export TOLVARK_SIGN_PKCS12=$work/certificate.p12 TOLVARK_SIGN_PASSWORD_FILE=$work/password
cp "$program" "$work/untimed.exe"
said=$(env -u TOLVARK_SIGN_TIMESTAMP_URL bash "$sign" --name "$product" "$work/untimed.exe")
check "no time-stamp server: sign.sh signs the program" verifies "$work/untimed.exe"
check "no time-stamp server: sign.sh says there is no time stamp (said: $said)" \
    eval '[[ $said == *"No time stamp"* ]]'
check "no time-stamp server: the signature carries no time stamp" \
    eval '! time_stamped "$work/untimed.exe"'

export TOLVARK_SIGN_TIMESTAMP_URL=$timestamp_url
cp "$program" "$work/program.exe"
check "sign.sh: signs the program, time-stamped" bash "$sign" --name "$product" "$work/program.exe"
check "program: the signature verifies" verifies "$work/program.exe"
check "program: the time stamp verifies against the server's certificate" \
    time_stamped "$work/program.exe"
check "program: the time stamp does not verify against another certificate" \
    eval '! time_stamped "$work/program.exe" "$work/certificate.pem"'
cp "$program" "$work/no-server.exe"
check "a time-stamp server that does not answer: sign.sh fails, the program stays as it was" \
    eval '! TOLVARK_SIGN_TIMESTAMP_URL=http://127.0.0.1:1 bash "$sign" "$work/no-server.exe" \
              >/dev/null 2>&1 && cmp -s "$program" "$work/no-server.exe"'
check "program: fails to verify with one byte changed" \
    fails_flipped "$work/program.exe" "$work/program-flipped.exe"

wrong=$work/wrong-password
echo wrong >"$wrong"
cp "$program" "$work/wrong.exe"
check "a wrong password: sign.sh fails and leaves the program as it was" \
    eval '! TOLVARK_SIGN_PASSWORD_FILE=$wrong bash "$sign" "$work/wrong.exe" 2>/dev/null &&
          cmp -s "$program" "$work/wrong.exe"'
check "only one of the two variables: sign.sh refuses" \
    eval '! env -u TOLVARK_SIGN_PASSWORD_FILE bash "$sign" "$work/wrong.exe" 2>/dev/null'

# The installer made as `make windows-package` makes it, into the work folder.
cpack --config "$cpack_config" -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1
status=$?
check "cpack: makes the installer" test "$status" -eq 0
[ "$status" -eq 0 ] || cat "$work/cpack.log"
installer=$(find "$work/package" -maxdepth 1 -name '*.exe' | head -n1)
check "installer: the signature verifies" verifies "$installer"
check "installer: the time stamp verifies" time_stamped "$installer"
check "installer: fails to verify with one byte changed" \
    fails_flipped "$installer" "$work/installer-flipped.exe"

# A release as make windows-package makes it, then one whose time stamps do not come: a
# script that publishes what it finds must find nothing, not the earlier run's packages.
release=$work/release
made() { find "$release" -maxdepth 1 \( -name '*.exe' -o -name '*.zip' \) -printf '%f\n' | LC_ALL=C sort | paste -sd' '; }
bash "$package" "$(dirname "$cpack_config")" "$release" >"$work/release.log" 2>&1
check "package: status 0" test $? -eq 0
check "package: the installer and the zip (found: $(made))" test "$(made | wc -w)" -eq 2
check "package: the installer is signed" verifies "$(find "$release" -maxdepth 1 -name '*.exe')"
# What a user checks the downloads with, in their folder.
listed=$(sed 's/^[0-9a-f]\{64\}  //' "$release/SHA256SUMS" 2>/dev/null | paste -sd' ')
check "package: SHA256SUMS names the installer and the zip, by name, sorted (names: $listed)" \
    test "$listed" = "$(made)"
check "package: sha256sum -c SHA256SUMS passes in the folder" \
    eval '(cd "$release" && sha256sum --quiet --strict -c SHA256SUMS)'
TOLVARK_SIGN_TIMESTAMP_URL=http://127.0.0.1:1 bash "$package" "$(dirname "$cpack_config")" \
    "$release" >"$work/failed.log" 2>&1
check "package, no time stamp to be had: fails" test $? -ne 0
check "package, no time stamp to be had: leaves no installer or zip (found: $(made))" \
    test -z "$(made)"
check "package, no time stamp to be had: leaves no SHA256SUMS or manifests" \
    test ! -e "$release/SHA256SUMS" -a ! -e "$release/manifests"
check "package, no time stamp to be had: says so" \
    grep -qF "no installer, zip, manifests or SHA256SUMS is left in $release" "$work/failed.log"

# No menus or icons for the desktop from what the installer makes.
source "$here/private-wine.sh"
use_private_wine "$work/prefix" "$work/home"
unset DISPLAY
make_wine_prefix
wine "$installer" /S >/dev/null 2>&1
status=$?
wineserver --wait
folder="$WINEPREFIX/drive_c/Program Files/$product"
check "installer: runs signed, status 0" test "$status" -eq 0
check "uninstaller: the signature verifies" verifies "$folder/Uninstall.exe"
check "uninstaller: the time stamp verifies" time_stamped "$folder/Uninstall.exe"
check "Qt's DLLs stay unsigned" eval 'test -f "$folder/Qt6Core.dll" &&
    ! osslsigncode extract-signature -in "$folder/Qt6Core.dll" -out "$work/qt.sig" >/dev/null 2>&1'
finish_checks
