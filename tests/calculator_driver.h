// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "main_window.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// What the suites that drive the calculator window through its widgets share: starting it,
// its boxes and buttons, and typing as the user types.
class CalculatorDriver : public WindowFixture {
protected:
    // The messages about bad input are listed in `reported`, or shown as the user sees them.
    enum class Reporter { list, messageBox };
    void start(const QString& localeName, Reporter reporter = Reporter::list) {
        QVERIFY(startCalculator(localeName));
        reported.clear();
        if (reporter == Reporter::list)
            window->setErrorReporter(
                [this](QWidget&, const QString& message) { reported << message; });
    }
    QLineEdit& box(award::Field field) { return window->textBox(field); }
    QPushButton& button(const char* name) { return *window->findChild<QPushButton*>(name); }
    // Typed key by key, each key bringing its own text as a keyboard layout does, so
    // digits of any script arrive as they would from the user's keyboard.
    void type(award::Field field, const QString& text) {
        box(field).setFocus();
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &box(field), Qt::Key_unknown,
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
    void typeAndCalculate(const QString& cr, const QString& level, const QString& size) {
        type(award::Field::challengeRating, cr);
        type(award::Field::averageLevel, level);
        type(award::Field::partySize, size);
        QTest::mouseClick(&button("cmdCalculate"), Qt::LeftButton);
    }

    QStringList reported;
};
