// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class AboutWindow;
class MainWindow;

// The calculator's end of the About window: the clicked signal of its "About Tolvark..."
// button opens one, and the opener holds it while it is open, for at most one to exist.
// Closing it hands control back to the calculator. A child of the calculator, it goes with
// it, and takes the open About window along at once.
class AboutOpener : public QObject {
    Q_OBJECT

public:
    explicit AboutOpener(MainWindow& mainWindow);
    ~AboutOpener() override;

    // Shows the About window (a fresh one unless one is open) and switches the calculator
    // off. Returns at once.
    void openAbout();

    // The open About window, if any; one that has been closed is not, though it may not be
    // deleted yet.
    AboutWindow* aboutWindow() const;

private:
    void handBack();

    MainWindow& mainWindow_;
    QPointer<AboutWindow> about_;
};
