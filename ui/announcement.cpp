// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include <QEvent>
#include <QMetaObject>

Announcement::Announcement(QWidget* parent)
    : QWidget(parent) {
    setObjectName("announcement");
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window()->installEventFilter(this);
}

void Announcement::announce(const QString& text) {
    pending_ = text;
    if (isActiveWindow())
        showAgain();
}

bool Announcement::eventFilter(QObject* watched, QEvent* event) {
    // Queued past the activation, which gives the focus to the window's focus widget. By
    // name: clang's analyzer takes the functor's slot object, which Qt deletes, as leaked.
    if (event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        QMetaObject::invokeMethod(this, "showAgain", Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void Announcement::showAgain() {
    if (pending_.isEmpty())
        return;
    setAccessibleName(pending_);
    pending_.clear();
    // Shown again, for a screen reader to hear that it is shown.
    hide();
    show();
}
