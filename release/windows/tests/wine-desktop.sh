# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine tests that drive windows on a private X desktop, with $here their own
# folder: the checks and work folder, the private desktop and its window checks, and a
# private Wine, whose server stops with the test.
source "$here/../../../tests/harness/checks.sh"
at_exit() { wineserver -k 2>/dev/null; }
source "$here/../../../tests/harness/private-desktop.sh"
source "$here/../../../tests/harness/window_checks.sh"
source "$here/private-wine.sh"
