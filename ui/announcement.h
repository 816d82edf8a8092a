// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// A line for a screen reader to speak where the focus is, without moving it: a notification
// that takes no room and shows nothing. Orca 43 and 48 alike speak a notification when it is
// shown, its name as the line; Qt's announcement event reaches only the later Orca.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    // Spoken once, as the notification "text". While another window is active (a message
    // box just closed), once this one is active again and the screen reader has been told
    // where the focus is: its window's activation would cut the line short.
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_INVOKABLE void showAgain();

    QString pending_;
};
