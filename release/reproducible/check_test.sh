#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
#
# release/reproducible/check with stand-ins for cmake and cpack whose build step fails: the run
# stops at the first build with that step's log, and starts no second build to compare; its
# builds see none of the signing variables of the caller.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/tests/harness/checks.sh"
if [ "$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null)" != "$repo" ]; then
    echo "SKIP   : $repo is no git repository, and the script builds a commit"
    exit 77
fi

bin=$work/bin
mkdir -p "$bin"
# A configure makes the build folder and notes the signing variables it sees; the build
# fails; cpack succeeds, making nothing.
cat >"$bin/cmake" <<'STUB'
#!/usr/bin/env bash
case $1 in
--preset) mkdir -p build/package; env | grep '^TOLVARK_SIGN_' >>"$STUB/signing.env" || true ;;
--build) echo "stand-in compiler: the build breaks here"; exit 1 ;;
esac
STUB
printf '#!/bin/sh\nexit 0\n' >"$bin/cpack"
chmod +x "$bin/cmake" "$bin/cpack"

status=0
PATH=$bin:$PATH STUB=$work XDG_CACHE_HOME=$work/cache TOLVARK_REPRODUCIBLE_DIR=$work/builds \
    TOLVARK_SIGN_PKCS12=$work/key.p12 TOLVARK_SIGN_PASSWORD_FILE=$work/password \
    "$repo/release/reproducible/check" >"$work/out" 2>&1 || status=$?
check "a failed build step fails the run (status $status)" test "$status" -ne 0
check "the run shows the step's log" grep -q "stand-in compiler: the build breaks here" "$work/out"
check "the run names the failed step" \
    grep -q "this step failed: cmake --build --preset package" "$work/out"
check "no second build starts" test "$(grep -c '^reproducible: building' "$work/out")" -eq 1
check "nothing is compared" eval '! grep -q "differ\|identical" "$work/out"'
check "the build saw no signing variable" test ! -s "$work/signing.env"
check "the build configured at all" test -e "$work/signing.env"
[ "$failures" -eq 0 ] || sed 's/^/    /' "$work/out"
finish_checks
