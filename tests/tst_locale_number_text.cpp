// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale_number_text.h"

#include <QTest>

// The locale's own digits and signs reach the award code as ASCII; nothing else
// changes, so other scripts' digits still fail to read.
class LocaleNumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void spellsTheLocalesDigitsInAscii_data();
    void spellsTheLocalesDigitsInAscii();
};

// clang-format off
void LocaleNumberTextTest::spellsTheLocalesDigitsInAscii_data() {
    // The locale is stored by name and made into a QLocale in the test, so the rows do not hang on
    // the machine's own locale.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ascii");

    QTest::newRow("C: unchanged") << "C" << "-12.5e3" << "-12.5e3";
    QTest::newRow("C: other scripts' digits stay") << "C" << "\u0664\u096A" << "\u0664\u096A";
    QTest::newRow("ar_EG: all ten digits") << "ar_EG" << "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669" << "0123456789";
    // The sign is two characters here, a letter mark and a hyphen, and both together must become
    // the one ASCII minus. A mark left behind would keep the number from being read.
    QTest::newRow("ar_EG: minus with its letter mark") << "ar_EG" << "\u061C-\u0663" << "-3";
    QTest::newRow("ar_EG: plus with its letter mark") << "ar_EG" << "\u061C+\u0663" << "+3";
    // Only the digits change: the decimal separator stays U+066B between an ASCII 2 and 5.
    QTest::newRow("ar_EG: separator left for the reader") << "ar_EG" << "\u0662\u066B\u0665" << "2\u066B5";
    QTest::newRow("ar_EG: ASCII digits stay") << "ar_EG" << "42" << "42";
    // Persian digits look much like the Arabic-Indic ones but have other code points, and only the
    // locale's own digits are converted.
    QTest::newRow("ar_EG: Persian digits stay") << "ar_EG" << "\u06F4" << "\u06F4";
    QTest::newRow("ar_EG: Devanagari digits stay") << "ar_EG" << "\u096A" << "\u096A";
    QTest::newRow("fa_IR: digits") << "fa_IR" << "\u06F1\u06F9" << "19";
    QTest::newRow("fa_IR: two-character minus") << "fa_IR" << "\u200E\u2212\u06F5" << "-5";
    // Signs are replaced wherever they stand, not just at the start, so that an exponent reads
    // too.
    QTest::newRow("fa_IR: minus in the exponent") << "fa_IR" << "\u06F1e\u200E\u2212\u06F2" << "1e-2";
    QTest::newRow("fa_IR: two-character plus") << "fa_IR" << "\u200E+\u06F5" << "+5";
    QTest::newRow("fa_IR: plus in the exponent") << "fa_IR" << "\u06F1e\u200E+\u06F2" << "1e+2";
    QTest::newRow("fa_IR: Arabic-Indic digits stay") << "fa_IR" << "\u0664" << "\u0664";
    QTest::newRow("he_IL: plus with its direction mark") << "he_IL" << "\u200E+2.5" << "+2.5";
    QTest::newRow("he_IL: minus with its direction mark") << "he_IL" << "\u200E-2.5" << "-2.5";
    QTest::newRow("C: plus unchanged") << "C" << "+1e+2" << "+1e+2";
    QTest::newRow("sv_SE: minus sign") << "sv_SE" << "\u22122,5" << "-2,5";
    // The ASCII hyphen is accepted beside the locale's own U+2212.
    QTest::newRow("sv_SE: hyphen stays a minus") << "sv_SE" << "-2" << "-2";
    QTest::newRow("C: a lone surrogate becomes the replacement character") << "C" << QString(QChar(0xD800)) + "4" << "\uFFFD4";
    // Both changes happen in one text: the surrogate is replaced and the digit after it is still
    // converted.
    QTest::newRow("ar_EG: a lone low surrogate too") << "ar_EG" << QString(QChar(0xDC00)) + "\u0664" << "\uFFFD4";
}
// clang-format on

void LocaleNumberTextTest::spellsTheLocalesDigitsInAscii() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QTEST(asciiNumberText(typed, QLocale(locale)), "ascii");
}

QTEST_GUILESS_MAIN(LocaleNumberTextTest)
#include "tst_locale_number_text.moc"
