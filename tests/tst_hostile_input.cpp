// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"
#include "program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using award::Field;

// Makes Field a Qt metatype, which QTest's data columns use to store a value and QFETCH uses to
// get it back.
Q_DECLARE_METATYPE(award::Field)

// Texts no one should type, typed into each input of the real window: each gets a clear
// message about its own field, nothing crashes, and every text stays as the user left it.
class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void eachBadTextGetsAClearAnswer_data();
    void eachBadTextGetsAClearAnswer();
};

// Crosses three input boxes with the texts: 14 run under the C locale and three more depend on the
// locale, so 3 x 17 gives 51 rows.
void HostileInputTest::eachBadTextGetsAClearAnswer_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("complaint"); // what the message says of the field

    // These are the words right after the caption; the test compares the start of the message, so
    // the advice that follows them is left open.
    const QString notANumber = "must be a number";
    const QString tooLarge = "is too large";
    struct HostileText {
        const char* name;
        QString text;
        QString complaint;
    };
    // A text that reads as a number beyond double's range, about 1.8e308, expects tooLarge, as
    // 1e400 does; the rest expect notANumber. The right-to-left mark's literal is split in two
    // because a hex escape swallows the hex digits after it, and the 4 would become part of \x8F.
    const QList<HostileText> texts{
        {"1 MB of digits", QString(1 << 20, '9'), tooLarge},
        {"1 MB of letters", QString(1 << 20, 'x'), notANumber},
        {"control characters", QString::fromUtf8("4\x01\x1b[2J"), notANumber},
        {"emoji", QString::fromUtf8("\xF0\x9F\x90\x89"), notANumber},
        {"right-to-left mark",
         QString::fromUtf8("\xE2\x80\x8F"
                           "4"),
         notANumber},
        {"lone surrogate", QString(QChar(0xD800)), notANumber},
        {"NaN", "NaN", notANumber},
        {"Infinity", "Infinity", notANumber},
        {"too large", "1e400", tooLarge},
        {"hex", "0x10", notANumber},
        {"Arabic-Indic digits", QString::fromUtf8("\xD9\xA4"), notANumber},
        {"Devanagari digits", QString::fromUtf8("\xE0\xA5\xAA"), notANumber},
        {"only blanks", "   ", notANumber},
        {"lone sign", "-", notANumber},
    };
    const QList<std::pair<const char*, Field>> fields{
        {"CR", Field::partyCr}, {"level", Field::partyLvl}, {"size", Field::partySize}};
    for (const auto& [fieldName, field] : fields) {
        for (const HostileText& hostile : texts)
            QTest::addRow("%s: %s", fieldName, hostile.name)
                << "C" << field << hostile.text << hostile.complaint;
        QTest::addRow("%s: comma under a full-stop locale", fieldName)
            << "C" << field << "1,5" << notANumber;
        QTest::addRow("%s: full stop under a comma locale", fieldName)
            << "de_DE" << field << "1.5" << notANumber;
        // ar_EG has digits of its own, but these belong to another script, so the locale must not
        // make them readable.
        QTest::addRow("%s: Devanagari digits under ar_EG", fieldName)
            << "ar_EG" << field << QString::fromUtf8("\xE0\xA5\xAA") << notANumber;
    }
}

void HostileInputTest::eachBadTextGetsAClearAnswer() {
    QFETCH(QString, locale);
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(QString, complaint);

    // A new window for each row, so no text or focus carries over from the row before.
    const std::unique_ptr<MainWindow> calculator = setUpProgram(QLocale(locale));
    MainWindow& window = *calculator;
    QStringList reported;
    window.setErrorReporter([&](QWidget&, const QString& message) { reported << message; });
    window.showAtStart();
    // QApplication::focusWidget() is null while no window of the program is active, and the focus
    // check below relies on it.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The order has to match Field's numeric values: typed is filled by position in this list but
    // indexed by the enum.
    const std::array<Field, 5> all{Field::partyCr, Field::partyLvl, Field::partySize,
                                   Field::partyTotal, Field::partyEach};
    // Both other inputs hold a valid 4, so the one message can be about the tested field alone.
    std::array<QString, 5> typed{"4", "4", "4", "my notes", "and more"};
    typed[static_cast<std::size_t>(field)] = text;
    for (std::size_t i = 0; i < all.size(); ++i)
        window.textBox(all[i]).setText(typed[i]);

    QTest::mouseClick(window.findChild<QPushButton*>("cmdCalculate"), Qt::LeftButton);

    // One press gives one message, even for a text of 1,048,576 characters.
    QCOMPARE(reported.size(), 1);
    const QString caption = field == Field::partyCr    ? "\"CR\""
                            : field == Field::partyLvl ? "\"Avg. Party Level\""
                                                       : "\"Party Size\"";
    QVERIFY2(reported.first().startsWith(caption + " " + complaint), qPrintable(reported.first()));
    QCOMPARE(QApplication::focusWidget(), &window.textBox(field));
    // The whole text is selected, so typing a correction replaces it.
    QCOMPARE(window.textBox(field).selectedText(), text);

    // A bad size still shows the total of the valid CR and level.
    if (field == Field::partySize)
        typed[static_cast<std::size_t>(Field::partyTotal)] = "1200";
    // Also shows that setText cut nothing from the 1 MB texts, as a box with a short maximum
    // length would.
    for (std::size_t i = 0; i < all.size(); ++i)
        QVERIFY2(window.textBox(all[i]).text() == typed[i], qPrintable(QString::number(i)));
}

QTEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
