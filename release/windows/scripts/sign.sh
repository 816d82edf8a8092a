#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs Windows executables in place with Authenticode, when a certificate is given:
# TOLVARK_SIGN_PKCS12 names a PKCS#12 file with the certificate and its key, and
# TOLVARK_SIGN_PASSWORD_FILE a file holding its password, which osslsigncode reads itself so
# that the password is on no command line. Without both it signs nothing and says so.
# With TOLVARK_SIGN_TIMESTAMP_URL naming an RFC 3161 time-stamp server, each signature gets
# that server's time stamp, so that it stays valid once the certificate has expired; without
# it, sign.sh says the signatures carry none.
# Usage: sign.sh [--quiet] [--temporary] [--name DESCRIPTION] [--stale FILE] EXECUTABLE...
#   --quiet        no word when there is nothing to sign with, or no time stamp (the
#                  caller has said it)
#   --temporary    the executables are makensis's temporary copies: named in the list that
#                  makensis.sh removes them by (TOLVARK_NSIS_TEMPORARIES), signed or not
#   --name         the program name that Windows shows with the signature
#   --stale FILE   removed once something is signed, so that the step that made FILE runs
#                  again and puts the unsigned executables back
set -euo pipefail
quiet=false temporary=false name= stale=
while [ $# -gt 0 ]; do
    case $1 in
    --quiet) quiet=true ;;
    --temporary) temporary=true ;;
    --name) name=$2 && shift ;;
    --stale) stale=$2 && shift ;;
    *) break ;;
    esac
    shift
done

if $temporary && [ -n "${TOLVARK_NSIS_TEMPORARIES:-}" ]; then
    printf '%s\n' "$@" >>"$TOLVARK_NSIS_TEMPORARIES"
fi

pkcs12=${TOLVARK_SIGN_PKCS12:-}
password_file=${TOLVARK_SIGN_PASSWORD_FILE:-}
if [ -z "$pkcs12" ] && [ -z "$password_file" ]; then
    $quiet || echo "Not signing: TOLVARK_SIGN_PKCS12 and TOLVARK_SIGN_PASSWORD_FILE are not set."
    exit 0
fi
if [ -z "$pkcs12" ] || [ -z "$password_file" ]; then
    echo "sign.sh: TOLVARK_SIGN_PKCS12 and TOLVARK_SIGN_PASSWORD_FILE go together" >&2
    exit 1
fi
for file in "$pkcs12" "$password_file"; do
    if [ ! -r "$file" ]; then
        echo "sign.sh: cannot read $file" >&2
        exit 1
    fi
done

timestamp_url=${TOLVARK_SIGN_TIMESTAMP_URL:-}
timestamp=()
if [ -n "$timestamp_url" ]; then
    timestamp=(-ts "$timestamp_url")
elif ! $quiet && [ $# -gt 0 ]; then
    echo "No time stamp: TOLVARK_SIGN_TIMESTAMP_URL is not set, so the signatures stop" \
        "counting when the certificate expires."
fi

for executable in "$@"; do
    # Beside the file, so that the move that replaces it is a rename; osslsigncode writes
    # no file that exists.
    signed=$executable.signing
    rm -f "$signed"
    trap 'rm -f "$signed"' EXIT
    if ! osslsigncode sign -pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 \
        ${name:+-n "$name"} "${timestamp[@]}" -in "$executable" -out "$signed" >/dev/null; then
        echo "sign.sh: could not sign $executable${timestamp_url:+ time-stamped by $timestamp_url}" >&2
        exit 1
    fi
    chmod --reference="$executable" "$signed"
    mv -f "$signed" "$executable"
    trap - EXIT
    echo "Signed $executable${timestamp_url:+, time-stamped by $timestamp_url}"
done
if [ -n "$stale" ] && [ $# -gt 0 ]; then
    rm -f "$stale"
fi
