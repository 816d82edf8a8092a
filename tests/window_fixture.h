// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about_opener.h"
#include "about_window.h"
#include "main_window.h"
#include "platform/startup.h"
#include "program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

// What every suite that shows the windows inherits, publicly: the program's own start-up,
// and a calculator window shown and active, with the About window opened and closed as the
// user and the window manager do it.
class WindowFixture {
public:
    // Before the application exists, the program's own start-up, so that a run without a
    // chosen platform shows the windows with the platform and fonts the program uses.
    // QTEST_MAIN calls it.
    static void initMain() { prepareStartup(); }

    // The calculator as the program sets it up, for a locale such as "C" or "de_DE".
    bool startCalculator(const QString& localeName = "C") {
        window = setUpProgram(QLocale(localeName));
        window->showAtStart();
        return QTest::qWaitForWindowActive(window.get());
    }

    void stopCalculator() {
        if (AboutWindow* about = aboutWindow())
            requestClose(*about);
        window.reset();
    }

    // What the calculator opens its About window with, and holds it in.
    AboutOpener& aboutOpener() const {
        return *window->findChild<AboutOpener*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The About window the calculator holds open, if any.
    AboutWindow* aboutWindow() const { return window ? aboutOpener().aboutWindow() : nullptr; }

    // Clicks "About Tolvark..."; the About window once it is active, else null.
    AboutWindow* clickAbout() {
        QTest::mouseClick(window->findChild<QPushButton*>("cmdAbout"), Qt::LeftButton);
        AboutWindow* about = aboutWindow();
        return about && QTest::qWaitForWindowActive(about) ? about : nullptr;
    }

    // A close request as the window manager sends it.
    static bool requestClose(QWidget& topLevel) {
        QCloseEvent close;
        QApplication::sendEvent(topLevel.windowHandle(), &close);
        return close.isAccepted();
    }

    std::unique_ptr<MainWindow> window;
};
