// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_opener.h"

#include "about_window.h"
#include "appearance.h"
#include "main_window.h"
#include "platform/taskbar_entry.h"

#include <QWindow>

AboutOpener::AboutOpener(MainWindow& mainWindow)
    : QObject(&mainWindow)
    , mainWindow_(mainWindow) {
    connect(&mainWindow, &MainWindow::aboutRequested, this, &AboutOpener::openAbout);
    connect(&mainWindow, &MainWindow::reachedWhileDisabled, this, [this] {
        if (about_)
            about_->bringToFront();
    });
}

AboutOpener::~AboutOpener() {
    delete about_;
}

void AboutOpener::openAbout() {
    if (!about_) {
        auto* about = new AboutWindow;
        about_ = about;
        appearance::centreOnScreen(*about);
        // The taskbar state must be on the native window before it is first mapped.
        about->winId();
        keepOutOfTaskbar(*about->windowHandle());
        connect(about, &AboutWindow::closed, this, &AboutOpener::handBack);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
    mainWindow_.setMainEnabled(false);
}

AboutWindow* AboutOpener::aboutWindow() const {
    return about_;
}

void AboutOpener::handBack() {
    // From here on a click on "About Tolvark..." opens a fresh window, even before the
    // closed one is deleted.
    about_.clear();
    mainWindow_.setMainEnabled(true);
    mainWindow_.showMain();
}
