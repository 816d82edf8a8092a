// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_accessibility.h"

#include "about_window.h"
#include "main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    if (!qobject_cast<MainWindow*>(object) && !qobject_cast<AboutWindow*>(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void announceWindowsAsFrames() {
    // Qt installs a factory once, however often it is given.
    QAccessible::installFactory(windowAccessible);
}
