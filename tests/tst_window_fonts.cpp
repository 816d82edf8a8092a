// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QFontInfo>
#include <QHash>
#include <QTest>

namespace {

// Here "MS Sans Serif" and "Arial" have one stand-in, Liberation Sans, so that a control that
// asked for the wrong one would look the same. Windows has both, and so does this suite: each
// is given a stand-in of its own, which the program takes as it takes the platform's, so the
// family a control's font comes out in tells which it asked for.
const QHash<QString, QString> standIns{{"MS Sans Serif", "Liberation Mono"},
                                       {"Arial", "Liberation Serif"}};

// Family names as the font matcher takes them: whatever their case. Qt keeps substitutes
// in lower case.
bool sameFamily(const QString& one, const QString& other) {
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace

// The font of every control of both windows: the family the layout names, its size in points
// and its weight; what the program asks the font matcher for, and what the matcher gave it.
class WindowFontsTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QVERIFY(startCalculator()); }
    void cleanup() { stopCalculator(); }

    void everyControlHasItsFont_data();
    void everyControlHasItsFont();
};

void WindowFontsTest::initTestCase() {
    // Before the program first asks for a font, which it then keeps.
    for (auto standIn = standIns.cbegin(); standIn != standIns.cend(); ++standIn) {
        QFont::removeSubstitutions(standIn.key());
        QFont::insertSubstitution(standIn.key(), standIn.value());
    }
}

// clang-format off
void WindowFontsTest::everyControlHasItsFont_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family"); // as the layout names it
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("pixels"); // at 96 dots per inch
    QTest::addColumn<bool>("bold");

    const QString ms = "MS Sans Serif";
    for (const char* box : {"txtPartycr", "txtPartylvl", "txtPartysize", "txtPartytotal", "txtPartyeach"})
        QTest::newRow(box) << "frmMain" << box << ms << 8.25 << 11 << false;
    for (const char* label : {"lblCr", "lblPl", "lblPartysize", "lblPartytotal", "lbl"})
        QTest::newRow(label) << "frmMain" << label << ms << 8.25 << 11 << true;
    QTest::newRow("lblXPCalc") << "frmMain" << "lblXPCalc" << ms << 9.75 << 13 << true;
    QTest::newRow("cmdCalculate") << "frmMain" << "cmdCalculate" << "Arial" << 8.25 << 11 << true;
    QTest::newRow("cmdAbout") << "frmMain" << "cmdAbout" << ms << 8.25 << 11 << true;
    QTest::newRow("lblWhatis") << "frmAbout" << "lblWhatis" << ms << 9.75 << 13 << true;
    for (const char* label : {"lblAbout1", "lblAbout2", "lblAbout3"})
        QTest::newRow(label) << "frmAbout" << label << ms << 8.25 << 11 << true;
}
// clang-format on

void WindowFontsTest::everyControlHasItsFont() {
    QFETCH(QString, windowName);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QWidget* shown = windowName == "frmMain" ? static_cast<QWidget*>(window.get()) : clickAbout();
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);

    // What the program asks for: the family's stand-in, in points, bold or regular.
    const QFont asked = widget->font();
    QVERIFY2(sameFamily(asked.family(), standIns.value(family)), qPrintable(asked.family()));
    QCOMPARE(asked.pointSizeF(), points);
    QCOMPARE(asked.weight(), bold ? QFont::Bold : QFont::Normal);

    // What it got: that family's face, as many pixels high as the layout means.
    QCOMPARE(widget->logicalDpiY(), 96);
    const QFontInfo got(asked);
    QVERIFY2(sameFamily(got.family(), asked.family()), qPrintable(got.family()));
    QTEST(got.pixelSize(), "pixels");
    QCOMPARE(got.bold(), bold);
}

QTEST_MAIN(WindowFontsTest)
#include "tst_window_fonts.moc"
