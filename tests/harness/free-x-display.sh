# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests that need an X display nobody serves.

free_x_display() { # first number to try: prints the first free display from there, as :N
    local n
    for ((n = $1; n < $1 + 1000; n++)); do
        # No socket file, no lock file, and no socket in the abstract namespace, where an
        # X server listens as well.
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] &&
            ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
            echo ":$n"
            return 0
        fi
    done
    return 1
}
