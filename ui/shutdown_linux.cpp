#include "shutdown.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int finishRun(int exitCode) {
    // Qt 6.4's Wayland platform can deadlock while it is torn down: its event thread waits
    // for the main thread to read the connection, while the main thread waits for the event
    // thread to stop. The windows are closed and nothing is saved, so leave without the
    // teardown; the compositor cleans up after a closed connection.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
