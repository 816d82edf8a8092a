// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "about_opener.h"
#include "appearance.h"
#include "main_window.h"
#include "window_accessibility.h"

#include <QApplication>

std::unique_ptr<MainWindow> setUpProgram(const QLocale& locale) {
    // No display name: Qt would append it to every window caption. On X11 the name is the
    // windows' WM_CLASS, which the desktop entry's StartupWMClass matches.
    QApplication::setApplicationName(TOLVARK_PRODUCT_NAME);
    // On Wayland, the windows' app_id: how the compositor finds their desktop entry.
    QGuiApplication::setDesktopFileName(TOLVARK_APP_ID);
    // Before any widget exists: the first text box would otherwise lay out its empty text
    // in the desktop's font, loading a font file nothing shows.
    QApplication::setFont(appearance::applicationFont());
    // Both windows show the program's icon.
    QApplication::setWindowIcon(appearance::bookStackIcon());
    installAccessibleInterfaces();

    auto calculator = std::make_unique<MainWindow>(locale);
    // Owned by the calculator, it opens the About window and holds it while it is open.
    new AboutOpener(*calculator);
    return calculator;
}
