// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shutdown.h"

#include "platform_choice.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int finishRun(int exitCode) {
    // Qt 6.4's Wayland platforms, all of them, can deadlock while they are torn down: the
    // event thread waits for the main thread to read the connection, while the main thread
    // waits for the event thread to stop. The windows are closed and nothing is saved, so
    // leave without the teardown; the compositor cleans up after a closed connection.
    if (isWaylandPlatform(QGuiApplication::platformName())) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
