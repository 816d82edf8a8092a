// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "award/calculate_command.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

using award::CalculatorFields;
using award::Field;
using award::InputError;
using award::InputErrorCause;
using award::runCalculate;

// Checks the whole calculation from the texts typed to the texts shown, with an in-memory set of
// fields in place of a window. runCalculate() fills blank inputs with defaults, reads the level
// and then the CR, writes the total, and only then reads the party size and writes the share. That
// order decides what a failure leaves behind: a bad level or CR keeps the old total, while a bad
// size leaves the new total beside the old share. The metatype declared here lets the error's
// cause be a test data column.
Q_DECLARE_METATYPE(award::InputErrorCause)

namespace {

// Five texts in memory, with a log of every write in order.
class FieldsInMemory : public CalculatorFields {
public:
    // The texts are stored directly, not through setText(), so the log starts empty and holds only
    // what the command writes.
    FieldsInMemory(QString cr, QString level, QString size, QString total = {}, QString each = {}) {
        texts_ = {cr.toStdString(), level.toStdString(), size.toStdString(), total.toStdString(),
                  each.toStdString()};
    }
    std::string text(Field field) const override { return texts_.at(index(field)); }
    // A write is logged even when the text stays the same, which a comparison of texts could not
    // reveal.
    void setText(Field field, const std::string& text) override {
        texts_.at(index(field)) = text;
        writes.push_back(field);
    }
    // Gives the text as a QString, the type of the data columns it is compared with.
    QString qtext(Field field) const { return QString::fromStdString(text(field)); }

    std::vector<Field> writes;

private:
    // Relies on Field numbering the five fields from 0 in the order the constructor stores them. A
    // value outside that range makes at() throw.
    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }
    std::array<std::string, 5> texts_;
};

} // namespace

// Both tests check all five texts after a run, so a change to a field that should have been left
// alone fails too.
class CalculateCommandTest : public QObject {
    Q_OBJECT

private slots:
    void calculates_data();
    void calculates();
    void failures_data();
    void failures();
};

// clang-format off
void CalculateCommandTest::calculates_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("cr");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("crAfter");
    QTest::addColumn<QString>("levelAfter");
    QTest::addColumn<QString>("sizeAfter");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("each");

    // The level box shows the default 0, yet the award counts it as 3: gap 3, 100 x 3 = 300,
    // shared by 1.
    QTest::newRow("all blank gets defaults") << "." << "" << "" << "" << "0" << "0" << "1" << "300" << "300";
    QTest::newRow("CR 1 level 1: fixed total, level kept") << "." << "1" << "1" << "4" << "1" << "1" << "4" << "300" << "75";
    QTest::newRow("CR 4 level 4 size 3") << "." << "4" << "4" << "3" << "4" << "4" << "3" << "1200" << "400";
    // Gap -1 gives 450 x 3 = 1350, and 1350 / 4 = 337.5 is shown unrounded.
    QTest::newRow("CR 4 level 3 size 4") << "." << "4" << "3" << "4" << "4" << "3" << "4" << "1350" << "337.5";
    // Shares are shown with 15 significant digits, here two before the point and thirteen after.
    QTest::newRow("CR 1 level 7 size 3") << "." << "1" << "7" << "3" << "1" << "7" << "3" << "263" << "87.6666666666667";
    QTest::newRow("CR 6 level 4 size 7") << "." << "6" << "4" << "7" << "6" << "4" << "7" << "2400" << "342.857142857143";
    QTest::newRow("CR 0 level 5 size 4") << "." << "0" << "5" << "4" << "0" << "5" << "4" << "282" << "70.5";
    QTest::newRow("blank size defaults to 1") << "." << "11" << "2" << "" << "11" << "2" << "1" << "0" << "0";
    QTest::newRow("CR 9 level 4: fixed total") << "." << "9" << "4" << "2" << "9" << "4" << "2" << "6400" << "3200";
    QTest::newRow("fractional size") << "." << "4" << "4" << "2.5" << "4" << "4" << "2.5" << "1200" << "480";
    QTest::newRow("negative size") << "." << "4" << "4" << "-2" << "4" << "4" << "-2" << "1200" << "-600";
    // 0 / -3 is minus zero in floating point, which must still be shown as a plain 0.
    QTest::newRow("zero total, negative size: no minus zero") << "." << "11" << "2" << "-3" << "11" << "2" << "-3" << "0" << "0";
    QTest::newRow("blanks around numbers are kept") << "." << " 4 " << "4" << " 3" << " 4 " << "4" << " 3" << "1200" << "400";
    // The separator governs reading and writing: gap 4.5 - 1.5 = 3 gives 450, and the share comes
    // back as 112,5.
    QTest::newRow("comma locale: fractional level") << "," << "1,5" << "4,5" << "4" << "1,5" << "4,5" << "4" << "450" << "112,5";
    QTest::newRow("comma locale: share") << "," << "4" << "3" << "4" << "4" << "3" << "4" << "1350" << "337,5";

    // Every level gap from +7 to -7 at level 10, as the two output fields show it.
    const QList<std::tuple<const char*, const char*, const char*>> gaps{
        {"3", "250", "62.5"}, {"4", "375", "93.75"}, {"5", "563", "140.75"}, {"6", "750", "187.5"},
        {"7", "1000", "250"}, {"8", "1500", "375"}, {"9", "2000", "500"}, {"10", "3000", "750"},
        {"11", "4500", "1125"}, {"12", "6000", "1500"}, {"13", "9000", "2250"}, {"14", "12000", "3000"},
        {"15", "18000", "4500"}, {"16", "24000", "6000"}, {"17", "36000", "9000"}};
    // The CR appears in each row's name to tell the rows apart, and twice in its data: as typed
    // and as it must remain.
    for (const auto& [cr, total, each] : gaps)
        QTest::addRow("CR %s, level 10, size 4", cr) << "." << cr << "10" << "4" << cr << "10" << "4" << total << each;
}
// clang-format on

void CalculateCommandTest::calculates() {
    QFETCH(QString, separator);
    QFETCH(QString, cr);
    QFETCH(QString, level);
    QFETCH(QString, size);
    // The old results are words that no calculation produces, so a result that was not written
    // shows at once.
    FieldsInMemory fields(cr, level, size, "old total", "old each");

    // The separator is passed in, so the comma rows do not depend on the locale of the machine.
    runCalculate(fields, separator.toStdString());

    QTEST(fields.qtext(Field::challengeRating), "crAfter");
    QTEST(fields.qtext(Field::averageLevel), "levelAfter");
    QTEST(fields.qtext(Field::partySize), "sizeAfter");
    QTEST(fields.qtext(Field::totalXp), "total");
    QTEST(fields.qtext(Field::eachXp), "each");

    // An input the user filled in is never rewritten, not even with the same text.
    const std::array<std::pair<Field, QString>, 3> typed{
        {{Field::challengeRating, cr}, {Field::averageLevel, level}, {Field::partySize, size}}};
    // Blank inputs are left out, since the command has to write their defaults.
    for (const auto& [field, text] : typed)
        if (!text.isEmpty())
            QVERIFY(std::find(fields.writes.begin(), fields.writes.end(), field) ==
                    fields.writes.end());
}

// clang-format off
void CalculateCommandTest::failures_data() {
    // There is no column for the share, because it must keep its old text in every failing row.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("cr");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("size");
    QTest::addColumn<InputErrorCause>("cause");
    QTest::addColumn<QString>("crAfter");
    QTest::addColumn<QString>("levelAfter");
    QTest::addColumn<QString>("sizeAfter");
    QTest::addColumn<QString>("total");

    // Expected wherever the run fails before there is an award to show.
    const QString kept = "old total";
    // Only an empty text gets a default. Spaces alone are read as an input and refused, though
    // spaces around a number are accepted.
    QTest::newRow("CR of two spaces is not blank") << "." << "  " << "4" << "4" << InputErrorCause::challengeRatingNotANumber << "  " << "4" << "4" << kept;
    // The defaults are written before any input is read, so they appear even when the run then
    // fails.
    QTest::newRow("bad CR, blank level and size still get defaults") << "." << "x" << "" << "" << InputErrorCause::challengeRatingNotANumber << "x" << "0" << "1" << kept;
    // With both inputs bad, only the level's error is reported.
    QTest::newRow("level is read before the CR") << "." << "x" << "y" << "4" << InputErrorCause::averageLevelNotANumber << "x" << "y" << "4" << kept;
    QTest::newRow("full stop under a comma locale") << "," << "4" << "2.5" << "4" << InputErrorCause::averageLevelNotANumber << "4" << "2.5" << "4" << kept;
    QTest::newRow("level too large to read") << "." << "4" << "1e400" << "4" << InputErrorCause::averageLevelTooLarge << "4" << "1e400" << "4" << kept;
    // Too large refers to magnitude, so a huge negative number gets this cause as well.
    QTest::newRow("CR too large to read") << "." << "-1e999" << "4" << "4" << InputErrorCause::challengeRatingTooLarge << "-1e999" << "4" << "4" << kept;
    // 2e308 is above the largest double, but the size is read only after the total of 1200 has
    // been written.
    QTest::newRow("size too large: total shown") << "." << "4" << "4" << "2e308" << InputErrorCause::partySizeTooLarge << "4" << "4" << "2e308" << "1200";
    // Each input can be read on its own. The gap is 0, and 300 x 1e308 is what overflows.
    QTest::newRow("award overflows") << "." << "1e308" << "1e308" << "4" << InputErrorCause::awardTooLarge << "1e308" << "1e308" << "4" << kept;
    QTest::newRow("size 0: total shown") << "." << "4" << "4" << "0" << InputErrorCause::partySizeZero << "4" << "4" << "0" << "1200";
    QTest::newRow("size -0: total shown") << "." << "4" << "4" << "-0" << InputErrorCause::partySizeZero << "4" << "4" << "-0" << "1200";
    // The old text gives way to a total of 0 (gap -8) before the size is refused.
    QTest::newRow("size 0 with a zero total") << "." << "11" << "2" << "0" << InputErrorCause::partySizeZero << "11" << "2" << "0" << "0";
    QTest::newRow("size not a number: total shown") << "." << "4" << "4" << "four" << InputErrorCause::partySizeNotANumber << "4" << "4" << "four" << "1200";
    // The number is too small for a double and is read as 0, so the cause is a zero size and not
    // an unreadable one.
    QTest::newRow("size underflows to 0") << "." << "4" << "4" << "1e-400" << InputErrorCause::partySizeZero << "4" << "4" << "1e-400" << "1200";
    // The size can be read, but 1200 / 1e-307 = 1.2e310 does not fit in a double.
    QTest::newRow("share overflows") << "." << "4" << "4" << "1e-307" << InputErrorCause::shareTooLarge << "4" << "4" << "1e-307" << "1200";
}
// clang-format on

void CalculateCommandTest::failures() {
    QFETCH(QString, separator);
    QFETCH(QString, cr);
    QFETCH(QString, level);
    QFETCH(QString, size);
    QFETCH(InputErrorCause, cause);
    FieldsInMemory fields(cr, level, size, "old total", "old each");

    try {
        runCalculate(fields, separator.toStdString());
        QFAIL("expected an InputError");
    } catch (const InputError& error) {
        QCOMPARE(error.cause(), cause);
    }
    // Checked after the catch, so these are the texts exactly as the failed run left them.
    QTEST(fields.qtext(Field::challengeRating), "crAfter");
    QTEST(fields.qtext(Field::averageLevel), "levelAfter");
    QTEST(fields.qtext(Field::partySize), "sizeAfter");
    QTEST(fields.qtext(Field::totalXp), "total");
    // The share is written last, so no failure may touch it.
    QCOMPARE(fields.qtext(Field::eachXp), QString("old each"));
}

// The fields live in memory, so no window system is needed.
QTEST_GUILESS_MAIN(CalculateCommandTest)
#include "tst_calculate_command.moc"
