// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using award::Field;

// Many presses and many About windows: the program ends as it began, with one enabled
// calculator window and nothing left behind.
class StressTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { stopCalculator(); }
    void manyCalculationsAndAboutWindows();
};

void StressTest::manyCalculationsAndAboutWindows() {
    QVERIFY(startCalculator());
    int reports = 0;
    // The lambda holds the local count by reference, so it serves only presses made while this
    // function runs.
    window->setErrorReporter([&](QWidget&, const QString&) { ++reports; });

    // Inputs drawn from numbers, near misses and junk, seeded so a failure repeats.
    QRandomGenerator random(20021);
    const QStringList pool{"",  "0", "1",  "4", "7",   "11", "-3", "2.5", "1e308", "1e-400",
                           "0", "x", "  ", "-", "1,5", "20", "3",  "9",   "6.99",  "1e-307"};
    auto* calculate = window->findChild<QPushButton*>("cmdCalculate");
    int calculated = 0;
    for (int i = 0; i < 10'000; ++i) {
        // Each round makes three draws in this order, so changing the fields or the pool changes
        // every later input under the same seed.
        for (Field field : {Field::challengeRating, Field::averageLevel, Field::partySize})
            window->textBox(field).setText(pool[random.bounded(pool.size())]);
        calculate->click();
        calculated += window->textBox(Field::eachXp).text().isEmpty() ? 0 : 1;
        // Without this, a press that gives no share could be counted as calculated on the text
        // left by an earlier one.
        window->textBox(Field::eachXp).clear();
    }
    // Of 10,000 presses, over 1,000 must fill the share and over 1,000 reports must come, so
    // neither outcome goes barely tried.
    QVERIFY(calculated > 1000);
    QVERIFY(reports > 1000);

    auto* about = window->findChild<QPushButton*>("cmdAbout");
    for (int i = 0; i < 500; ++i) {
        about->click();
        AboutWindow* open = aboutWindow();
        QVERIFY(open);
        QVERIFY(!window->isEnabled());
        requestClose(*open);
        // Qt holds deferred deletions for the event loop, which this loop never returns to, so
        // they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!aboutWindow());
    }

    // Hidden widgets are listed too, so a window closed but not deleted would show here.
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QCOMPARE(QApplication::topLevelWidgets().first(), window.get());
    QVERIFY(window->isEnabled());
    QVERIFY(window->isVisible());
}

QTEST_MAIN(StressTest)
#include "tst_stress.moc"
