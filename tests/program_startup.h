// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/startup.h"

// A suite that shows the windows starts as the program does: before the application
// exists, the program's own start-up, so that a run without a chosen platform shows them
// with the platform and fonts the program uses. QTEST_MAIN calls initMain.
class ProgramStartup {
public:
    static void initMain() { prepareStartup(); }
};
