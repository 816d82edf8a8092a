// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"
#include "platform/shutdown.h"
#include "platform/startup.h"
#include "program.h"

#include <QApplication>
#include <QLocale>

// Prepares start-up before the application object exists, builds and shows the window, then passes
// the event loop's exit code through finishRun.
int main(int argc, char* argv[]) {
    prepareStartup(argc, argv);
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> calculator = setUpProgram(QLocale());
    calculator->showAtStart();
    return finishRun(app.exec());
}
