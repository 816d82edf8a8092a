// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "award/number_text.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using award::formatNumber;
using award::InputError;
using award::InputErrorCause;
using award::readNumber;

// Checks number reading and number writing against tables of texts and values, for a full stop, a
// comma and a two-byte decimal separator. Reading must give the value and its sign, or throw an
// InputError with one of the two causes handed in; writing must give one exact text. A last test
// writes a value and reads it back, which ties the two functions together. The declaration below
// lets a cause be held in a column of a test table.
Q_DECLARE_METATYPE(award::InputErrorCause)

namespace {
// Two distinct causes, so that a test sees which one a text raised.
constexpr award::NumberFailures failures{InputErrorCause::partySizeNotANumber,
                                         InputErrorCause::partySizeTooLarge};
} // namespace

// QtTest pairs the slots by name: it calls the one ending in _data first, then runs the slot of
// the same name once for each row. Renaming one without the other leaves the test without its
// table.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void formats_data();
    void formats();
    void formattedNumbersReadBack_data();
    void formattedNumbersReadBack();
};

// clang-format off
void NumberTextTest::readsNumbers_data() {
    // Each row below must give its values in this order and with these exact types. A whole number
    // is therefore written 4.0, as a plain 4 would be an int and not fit the double column.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow(". whole") << "." << "4" << 4.0;
    QTest::newRow(". fraction") << "." << "2.5" << 2.5;
    QTest::newRow(". leading separator") << "." << ".5" << 0.5;
    QTest::newRow(". trailing separator") << "." << "5." << 5.0;
    QTest::newRow(". signs") << "." << "-2" << -2.0;
    QTest::newRow(". plus sign") << "." << "+3.25" << 3.25;
    QTest::newRow(". blanks around") << "." << "  7 \t" << 7.0;
    QTest::newRow(". exponent") << "." << "1.5e3" << 1500.0;
    QTest::newRow(". upper-case negative exponent") << "." << "25E-1" << 2.5;
    QTest::newRow(". leading zeros") << "." << "007" << 7.0;
    QTest::newRow(". correctly rounded") << "." << "0.1" << 0.1;
    QTest::newRow(". largest double") << "." << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow(". subnormal") << "." << "5e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow(". underflow reads as 0") << "." << "1e-400" << 0.0;
    // This is 1e-324, less than half the smallest subnormal (about 4.9e-324), so it rounds to 0
    // although neither the digits nor the exponent looks extreme alone.
    QTest::newRow(". underflow with many fraction zeros") << "." << "0.0001e-320" << 0.0;
    // The exponent is too big for a 64-bit integer, but zero times any power of ten is zero, so
    // this must not be refused as too large.
    QTest::newRow(". huge exponent of zero") << "." << "0e99999999999999999999" << 0.0;
    QTest::newRow(". smallest normal double") << "." << "2.2250738585072014e-308" << std::numeric_limits<double>::min();
    QTest::newRow(". largest double, negative") << "." << "-1.7976931348623157e308" << -std::numeric_limits<double>::max();
    // The 17 digits stand for 1.7976931348623157e16, and 16 + 292 gives the exponent 308. The
    // zeros that pad the exponent must not make it count as a huge one.
    QTest::newRow(". largest double with a long exponent") << "." << "+17976931348623157e+00000000000000000000292" << std::numeric_limits<double>::max();
    QTest::newRow(". negative underflow keeps its sign") << "." << "-1e-400" << -0.0;
    QTest::newRow(". underflow with a signed exponent") << "." << "+0.5e-400" << 0.0;
    QTest::newRow(". underflow with a long exponent") << "." << "1e-99999999999999999999" << 0.0;
    QTest::newRow(". underflow by 400 fraction zeros") << "." << "0." + QString(400, '0') + "1" << 0.0;
    QTest::newRow(". negative underflow by 400 fraction zeros") << "." << "-0." + QString(400, '0') + "1" << -0.0;
    // The 1 stands at the 401st decimal place, so the text means 1e-401 times 1e400, which is 0.1.
    // Neither the zeros nor the exponent may decide the range alone.
    QTest::newRow(". 400 fraction zeros lifted by the exponent") << "." << "0." + QString(400, '0') + "1e400" << 0.1;
    QTest::newRow(". a long fraction rounds") << "." << "1." + QString(400, '0') + "1" << 1.0;
    // A 1 with 399 zeros is 1e399, beyond a double until the exponent brings it back to 1.
    QTest::newRow(". 400 digits brought down by the exponent") << "." << "1" + QString(399, '0') + "e-399" << 1.0;
    QTest::newRow(", fraction") << "," << "2,5" << 2.5;
    QTest::newRow(", leading separator") << "," << ",75" << 0.75;
    QTest::newRow(", exponent") << "," << "-1,5E2" << -150.0;
    // U+066B takes two bytes in UTF-8, so the separator has to be matched as a string, not as a
    // single char.
    QTest::newRow("multi-byte separator") << "\u066B" << "3\u066B5" << 3.5;
}
// clang-format on

void NumberTextTest::readsNumbers() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(double, value);
    double read = 0;
    try {
        read = readNumber(text.toStdString(), separator.toStdString(), failures);
    } catch (const InputError& error) {
        // Tells a range error from a syntax error in the test log. QFAIL also leaves the slot, so
        // the comparisons below run only on a value that was read.
        QFAIL(error.cause() == failures.tooLarge ? "refused as too large" : "refused");
    }
    // 0.0 and -0.0 compare equal here, so "-1e-400" read as plain 0 would pass this line; the sign
    // bits need their own comparison.
    QCOMPARE(read, value);
    QCOMPARE(std::signbit(read), std::signbit(value)); // a zero's sign too
}

// clang-format off
void NumberTextTest::rejectsNonNumbers_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<InputErrorCause>("cause");
    // These must stay the same two causes that the failures constant carries, as that constant is
    // what readNumber() gets.
    const auto notANumber = InputErrorCause::partySizeNotANumber;
    const auto tooLarge = InputErrorCause::partySizeTooLarge;

    QTest::newRow("empty") << "." << "" << notANumber;
    QTest::newRow("blanks only") << "." << "   " << notANumber;
    QTest::newRow("lone sign") << "." << "-" << notANumber;
    QTest::newRow("lone separator") << "." << "." << notANumber;
    QTest::newRow("sign and separator") << "." << "+." << notANumber;
    QTest::newRow("two signs") << "." << "--4" << notANumber;
    QTest::newRow("blank after sign") << "." << "- 4" << notANumber;
    QTest::newRow("blank inside") << "." << "1 000" << notANumber;
    QTest::newRow("comma under a full-stop locale") << "." << "1,5" << notANumber;
    QTest::newRow("full stop under a comma locale") << "," << "2.5" << notANumber;
    // Grouping is refused even where the separator is right, so nobody's "1.000,5" is taken for 1
    // or for 1000.5.
    QTest::newRow("grouping") << "," << "1.000,5" << notANumber;
    QTest::newRow("two separators") << "." << "1.2.3" << notANumber;
    QTest::newRow("exponent without digits") << "." << "1e" << notANumber;
    QTest::newRow("exponent sign without digits") << "." << "1e+" << notANumber;
    QTest::newRow("exponent alone") << "." << "e5" << notANumber;
    // The C library's strtod() accepts inf, Infinity, NaN and hexadecimal such as 0x10, so these
    // four rows fail if reading is handed to it unchecked.
    QTest::newRow("inf") << "." << "inf" << notANumber;
    QTest::newRow("Infinity") << "." << "Infinity" << notANumber;
    QTest::newRow("NaN") << "." << "NaN" << notANumber;
    QTest::newRow("hex") << "." << "0x10" << notANumber;
    QTest::newRow("trailing letters") << "." << "4xp" << notANumber;
    QTest::newRow("too large") << "." << "1e309" << tooLarge;
    QTest::newRow("too large by digits") << "." << QString(400, '9') << tooLarge;
    QTest::newRow("too large negative") << "." << "-2e308" << tooLarge;
    QTest::newRow("too large, exponent with a plus") << "." << "1e+400" << tooLarge;
    QTest::newRow("too large just past the largest exponent") << "." << "1e+309" << tooLarge;
    // The largest double is about 1.79769313486231571e308, and texts up to half a step above it
    // still round down to it. This one lies beyond that half step.
    QTest::newRow("too large just past the largest double") << "." << "1.7976931348623159e308" << tooLarge;
    QTest::newRow("too large, a fraction with a large exponent") << "." << "0.5e400" << tooLarge;
    QTest::newRow("too large negative, a fraction with a large exponent") << "." << "-0.5e400" << tooLarge;
    // The four decimal places take only 4 off the exponent: 0.0001e400 is 1e396, still far past
    // 1e308.
    QTest::newRow("too large, fraction zeros not enough") << "." << "0.0001e400" << tooLarge;
    QTest::newRow("too large, a long exponent") << "." << "1e99999999999999999999" << tooLarge;
    QTest::newRow("too large by digits with a fraction") << "." << QString(400, '9') + ".5" << tooLarge;
    QTest::newRow("Arabic-Indic digits") << "." << "\u0664" << notANumber;
    QTest::newRow("full-width digit") << "." << "\uFF14" << notANumber;
    QTest::newRow("right-to-left mark") << "." << "\u200F4" << notANumber;
    QTest::newRow("no-break space") << "." << "\u00A04" << notANumber;
    QTest::newRow("control character") << "." << "4\x01" << notANumber;
    // The length of 2 keeps the NUL in the string. Without it the text would end at the NUL and be
    // a valid "4".
    QTest::newRow("embedded NUL") << "." << QString::fromUtf8("4\0", 2) << notANumber;
}
// clang-format on

void NumberTextTest::rejectsNonNumbers() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    try {
        const double read = readNumber(text.toStdString(), separator.toStdString(), failures);
        // Reaching this line means that no exception came, which is the failure here; the value
        // read goes into the message.
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(read)));
    } catch (const InputError& error) {
        QTEST(error.cause(), "cause");
    }
}

// clang-format off
void NumberTextTest::formats_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << "." << 1200.0 << "1200";
    QTest::newRow("no trailing zeros") << "." << 337.5 << "337.5";
    QTest::newRow("zero before separator") << "." << 0.5 << "0.5";
    QTest::newRow("negative") << "." << -600.0 << "-600";
    QTest::newRow("zero") << "." << 0.0 << "0";
    QTest::newRow("negative zero") << "." << -0.0 << "0";
    // Two digits before the separator leave 13 after it, 15 in all, and the last 6 rounds up to 7.
    QTest::newRow("15 digits, last rounded up") << "." << 263.0 / 3.0 << "87.6666666666667";
    QTest::newRow("15 digits, last rounded") << "." << 2400.0 / 7.0 << "342.857142857143";
    QTest::newRow("no grouping") << "." << 123456789.0 << "123456789";
    QTest::newRow("largest plain number") << "." << 999999999999999.0 << "999999999999999";
    QTest::newRow("exponent from 10^15") << "." << 1e15 << "1E+15";
    // Plain or exponent form is chosen after rounding to 15 digits: this value has 15 digits
    // before the separator, but rounds to 10^15.
    QTest::newRow("rounding up to 10^15") << "." << 999999999999999.9 << "1E+15";
    QTest::newRow("large with fraction digits") << "." << 1.5e20 << "1.5E+20";
    QTest::newRow("three-digit exponent") << "." << -1.25e300 << "-1.25E+300";
    QTest::newRow("small plain") << "." << 0.0001 << "0.0001";
    QTest::newRow("small exponent") << "." << 0.00001 << "1E-05";
    // The same rule at the lower end: 15 digits round this up to 0.0001, which is written plainly,
    // while the next row already has 15 digits and keeps its exponent.
    QTest::newRow("rounding up to 10^-4: plain again") << "." << 9.999999999999995e-5 << "0.0001";
    QTest::newRow("just below 10^-4 stays in exponent form") << "." << 9.99999999999999e-5 << "9.99999999999999E-05";
    QTest::newRow("a third, below 1") << "." << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("comma separator") << "," << 337.5 << "337,5";
    QTest::newRow("comma in exponent form") << "," << 1.5e-7 << "1,5E-07";
    QTest::newRow("multi-byte separator") << "\u066B" << 337.5 << "337\u066B5";
}
// clang-format on

void NumberTextTest::formats() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatNumber(value, separator.toStdString())), text);
}

// clang-format off
void NumberTextTest::formattedNumbersReadBack_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::newRow(". share") << "." << 2400.0 / 7.0;
    QTest::newRow(", share") << "," << -2400.0 / 7.0;
    // The largest double would not do here: rounded to 15 digits it is 1.79769313486232E+308,
    // which is out of range when read back.
    QTest::newRow(". near the largest double") << "." << 1.2345678901234567e308;
    QTest::newRow(", smallest normal") << "," << std::numeric_limits<double>::min();
}
// clang-format on

void NumberTextTest::formattedNumbersReadBack() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    const std::string sep = separator.toStdString();
    // Writing keeps 15 digits, so the value may come back changed: 2400/7 is written as
    // 342.857142857143, about 1.4e-13 off, where the limit below allows about 3.4e-12.
    const double back = readNumber(formatNumber(value, sep), sep, failures);
    // Equal to 15 significant digits.
    QVERIFY2(std::abs(back - value) <= std::abs(value) * 1e-14,
             qPrintable(QString::number(back, 'g', 17)));
}

// Makes a main() with a QCoreApplication and no GUI, so the test needs no display. The moc file is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
