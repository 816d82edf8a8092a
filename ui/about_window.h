// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class MainWindow;

// frmAbout: what the program is part of and how to reach its author. It behaves like a
// modal dialog without being one: while it is open the calculator is switched off. It
// never outlives the calculator, yet has no parent: a parent would make the calculator
// its owner window.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(MainWindow& mainWindow);

    // Brings the window back in front of everything, restoring it if it was minimized.
    void bringToFront();

    // Closed: the calculator has control again, though the window may not be deleted yet.
    bool hasUnloaded() const { return unloaded_; }

protected:
    // The Unload: hands control back to the calculator.
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow& mainWindow_;
    bool unloaded_ = false;
};

// The Click of the calculator's "About Tolvark..." button: shows the About window (a
// fresh one unless one is open) and switches the calculator off. Returns at once.
void openAbout(MainWindow& mainWindow);

// The open About window, if any; one that has been closed and awaits deletion is not.
AboutWindow* currentAboutWindow();
