// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shutdown.h"

// Returning from main() ends the program cleanly here.
int finishRun(int exitCode) {
    return exitCode;
}
