// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "award/calculate_command.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

class Announcement;
class QLineEdit;

// frmMain, the calculator window: three inputs, "Calculate XP", two outputs and the
// "About Tolvark..." button, whose click it announces. The award logic lives in award/;
// this window only hands its text boxes to the Calculate command.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Shows a message about input that could not be used; replaceable so that tests can
    // see what the user would be told. It returns once the user has dismissed it.
    using ErrorReporter = std::function<void(QWidget& window, const QString& message)>;
    // What "Calculate XP" runs: award::runCalculate, unless a test puts another in.
    using CalculateCommand =
        std::function<void(award::CalculatorFields& fields, std::string_view decimalSeparator)>;

    // Numbers are read and written as `locale` writes them.
    explicit MainWindow(const QLocale& locale, QWidget* parent = nullptr);

    void setErrorReporter(ErrorReporter reporter);
    void setCalculateCommand(CalculateCommand command);

    // Start-up: centred on the screen, the focus in the first input.
    void showAtStart();

    // Off while the About window is open: then no click or key reaches the window.
    void setMainEnabled(bool on);
    // Visible, in front and active.
    void showMain();

    QLineEdit& textBox(award::Field field) const;

signals:
    // "About Tolvark..." was clicked.
    void aboutRequested();
    // The user reached for the window while it is switched off (activated it, or asked
    // to close it): whatever switched it off should come forward.
    void reachedWhileDisabled();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdCalculateClicked();
    // Tells a screen reader what Calculate wrote, where the focus is: the total and the
    // share, or the total and that the share was not worked out. `written` lists the
    // fields written.
    void announceOutcome(const std::array<bool, 5>& written);

    QLocale locale_;
    ErrorReporter reportError_;
    CalculateCommand calculate_;
    std::array<QLineEdit*, 5> textBoxes_{};
    Announcement* announcement_;
    QPointer<QWidget> focusBeforeDisabling_;
};
