// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// frmAbout: what the program is part of and how to reach its author. It behaves like a
// modal dialog without being one: while it is open the calculator is switched off (see
// AboutOpener, which opens it and holds it). It has no parent: a parent would make the
// calculator its owner window.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

    // Brings the window back in front of everything, restoring it if it was minimized.
    void bringToFront();

signals:
    // The user closed the window; it is hidden once this returns, and then deleted.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
