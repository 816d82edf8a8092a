# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine tests and wine-run.sh: Wine in a prefix of the caller's, writing
# nothing outside it but into the home folder given, never the user's own. Without its menu
# builder Wine makes no desktop menu entries, MIME types or icons for what it installs.

use_private_wine() { # prefix folder, home folder: exports what Wine reads
    export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
    export HOME=$2 XDG_DATA_HOME=$2/share XDG_CONFIG_HOME=$2/config
    export WINEDLLOVERRIDES=winemenubuilder.exe=d
    mkdir -p "$HOME"
}

make_wine_prefix() { # makes WINEPREFIX and waits until Wine has finished with it
    wine wineboot --init >/dev/null 2>&1
    # Debian's Wine 8 makes a prefix that reports Windows 7; the program and its installer
    # need Windows 10.
    wine winecfg -v win10 >/dev/null 2>&1
    wineserver --wait
    test -d "$WINEPREFIX/drive_c/windows/system32"
}
