// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_accessibility.h"

#include "about_window.h"
#include "announcement.h"
#include "main_window.h"
#include "text_box.h"
#include "text_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Asked with each class name of the object's, its own first: a TextBox is met as a
// TextBox before Qt's factory would meet it as a QLineEdit.
QAccessibleInterface* programAccessible(const QString&, QObject* object) {
    if (qobject_cast<MainWindow*>(object) || qobject_cast<AboutWindow*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* box = qobject_cast<TextBox*>(object))
        return new TextBoxAccessible(box);
    if (auto* announcement = qobject_cast<Announcement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    // Qt installs a factory once, however often it is given.
    QAccessible::installFactory(programAccessible);
}
