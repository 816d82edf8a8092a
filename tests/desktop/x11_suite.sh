#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorabin
# SPDX-License-Identifier: GPL-3.0-or-later
# A Qt Test suite on a private X desktop with openbox: there the middle button pastes a
# selection, Ctrl+Shift+Insert is a paste key, and other programs read what the windows put
# in the clipboard and the selection, which offscreen has none of.
# Usage: x11_suite.sh SUITE [SUITE'S ARGUMENTS...]
set -uo pipefail

source "$(dirname "$0")/../harness/checks.sh"
source "$(dirname "$0")/../harness/private-desktop.sh"
start_private_desktop "$work" || exit 1
QT_QPA_PLATFORM=xcb "$@"
