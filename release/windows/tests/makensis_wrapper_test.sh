#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's makensis (release/windows/installer/makensis.sh) with a stand-in for makensis that does as
# the real one does: it writes the uninstaller to a temporary file in /tmp, hands it to the
# !uninstfinalize command (sign.sh, with no certificate given) and leaves it. Once the
# wrapper has ended, that file is gone, and makensis's own exit status is passed on.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
source "$repo/tests/harness/checks.sh"
unset TOLVARK_SIGN_PKCS12 TOLVARK_SIGN_PASSWORD_FILE

mkdir -p "$work/bin" "$work/stage"
cat >"$work/bin/makensis" <<STANDIN
#!/usr/bin/env bash
uninstaller=\$(mktemp /tmp/makensisXXXXXX) || exit 1
echo "\$uninstaller" >"$work/uninstaller"
bash "$repo/release/windows/scripts/sign.sh" --quiet --temporary --name "uninstaller" "\$uninstaller" || exit 1
exit \${STANDIN_STATUS:-0}
STANDIN
chmod +x "$work/bin/makensis"
wrap() { (cd "$work/stage" && PATH=$work/bin:$PATH "$repo/release/windows/installer/makensis.sh" "$@"); }

wrap project.nsi
status=$?
uninstaller=$(cat "$work/uninstaller")
check "makensis ran, and its status 0 is passed on" test "$status" -eq 0
check "the uninstaller's temporary copy in /tmp is gone" test ! -e "$uninstaller"
check "the wrapper's list is gone from the staging folder" test -z "$(ls -A "$work/stage")"
STANDIN_STATUS=3 wrap project.nsi
check "a failed makensis's status is passed on" test "$?" -eq 3
check "and its temporary copy is gone too" test ! -e "$(cat "$work/uninstaller")"
# A wrapper that missed one must not leave it here either.
rm -f "$uninstaller" "$(cat "$work/uninstaller")"
finish_checks
