#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes each test's home afresh: FOLDER/home with its XDG folders, and FOLDER/run, the
# runtime folder, of mode 0700. Whatever a test starts then writes there, never in the
# user's home. Fails naming a runtime folder whose path leaves too little room for the
# names of the sockets made in it (a Unix socket's path holds at most 107 bytes).
# Usage: test_homes.sh FOLDER...
set -uo pipefail

# The longest socket name the tests' servers use in a runtime folder ("wayland-test",
# "at-spi/bus_0") with room to spare.
socket_room=20
status=0
for folder in "$@"; do
    rm -rf "$folder" &&
        mkdir -p "$folder/home/.config" "$folder/home/.local/share" "$folder/home/.cache" &&
        mkdir -m 700 "$folder/run" || { status=1; continue; }
    bytes=$(printf %s "$folder/run" | wc -c)
    if ((bytes + 1 + socket_room > 107)); then
        echo "the runtime folder $folder/run has $bytes bytes: with a socket's name of up to" \
            "$socket_room bytes it passes the 107 a Unix socket's path allows; build in a" \
            "folder with a shorter path" >&2
        status=1
    fi
done
exit $status
