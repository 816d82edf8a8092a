// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captions.h"
#include "input_error_report.h"

#include <QTest>

#include <tuple>

using award::Field;
using award::InputErrorCause;

// Lets the test table hold the enumeration, since addColumn and QFETCH go through Qt's metatypes.
// The macro has to stand at global scope, outside the anonymous and award namespaces.
Q_DECLARE_METATYPE(award::Field)
Q_DECLARE_METATYPE(award::InputErrorCause)

// Each failure sends the user to the one box that can mend it, and says what is wrong
// in words that name that box's caption.
class InputErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void pointsAtTheFieldToMend_data();
    void pointsAtTheFieldToMend();
};

// clang-format off
void InputErrorReportTest::pointsAtTheFieldToMend_data() {
    // The first three columns are the arguments of reportFor, the last two the field and the whole
    // message expected back.
    QTest::addColumn<InputErrorCause>("cause");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("shareShown"); // XP Earned (Each) holds a text
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("message");

    // Both sentences start with a space because they are appended straight to a complaint that
    // ends in a full stop.
    const QString shareHint = " The total XP is shown; enter the number of party members to share it.";
    const QString shareKept = " XP Earned (Each) was not changed.";
    QTest::newRow("CR not a number") << InputErrorCause::challengeRatingNotANumber << "." << false << Field::challengeRating << "\"CR\" must be a number, such as 4 or 0.5.";
    // The example in the message follows the separator passed in, so the user is shown a number
    // that the box will accept: 0.5 becomes 0,5.
    QTest::newRow("CR not a number, comma locale") << InputErrorCause::challengeRatingNotANumber << "," << false << Field::challengeRating << "\"CR\" must be a number, such as 4 or 0,5.";
    QTest::newRow("level not a number") << InputErrorCause::averageLevelNotANumber << "." << false << Field::averageLevel << "\"Avg. Party Level\" must be a number, such as 4 or 2.5.";
    // The separator need not be ASCII. It goes between the example's digits as it is, while the
    // digits themselves stay 2 and 5.
    QTest::newRow("level not a number, Arabic separator") << InputErrorCause::averageLevelNotANumber << "\u066B" << false << Field::averageLevel << "\"Avg. Party Level\" must be a number, such as 4 or 2\u066B5.";
    QTest::newRow("CR too large") << InputErrorCause::challengeRatingTooLarge << "." << false << Field::challengeRating << "\"CR\" is too large; enter a smaller number.";
    QTest::newRow("level too large") << InputErrorCause::averageLevelTooLarge << "," << false << Field::averageLevel << "\"Avg. Party Level\" is too large; enter a smaller number.";
    // Two inputs are to blame here, so the message names both captions, but the focus can go to
    // one box only: the level's.
    QTest::newRow("award too large") << InputErrorCause::awardTooLarge << "." << false << Field::averageLevel << "\"CR\" and \"Avg. Party Level\" are too large to work out an award.";
    // Before the total is written both outputs keep their texts, and still agree.
    QTest::newRow("CR not a number, share shown: no word of it") << InputErrorCause::challengeRatingNotANumber << "." << true << Field::challengeRating << "\"CR\" must be a number, such as 4 or 0.5.";
    // The same cause with shareShown true must give the same message as with false; the flag
    // matters only for failures that come after the total is written.
    QTest::newRow("award too large, share shown: no word of it") << InputErrorCause::awardTooLarge << "." << true << Field::averageLevel << "\"CR\" and \"Avg. Party Level\" are too large to work out an award.";

    // After it, the share box keeps its text beside the new total.
    const QList<std::tuple<const char*, InputErrorCause, QString>> afterTheTotal{
        {"size not a number", InputErrorCause::partySizeNotANumber, "\"Party Size\" must be a number, such as 4."},
        {"size too large", InputErrorCause::partySizeTooLarge, "\"Party Size\" is too large."},
        {"size zero", InputErrorCause::partySizeZero, "\"Party Size\" can't be 0."},
        {"share too large", InputErrorCause::shareTooLarge, "\"Party Size\" is too close to 0."}};
    // Each cause gives two rows that differ in shareShown alone. For a size of zero and an empty
    // share box the message is the complaint and the hint; with a text in that box, the sentence
    // that it was not changed follows as a third part.
    for (const auto& [name, cause, complaint] : afterTheTotal) {
        QTest::addRow("%s, share box empty", name) << cause << "." << false << Field::partySize << complaint + shareHint;
        QTest::addRow("%s, share box not empty", name) << cause << "." << true << Field::partySize << complaint + shareHint + shareKept;
    }
}
// clang-format on

void InputErrorReportTest::pointsAtTheFieldToMend() {
    QFETCH(InputErrorCause, cause);
    QFETCH(QString, separator);
    QFETCH(bool, shareShown);
    // The report is worked out from these three values alone, without a window, so each cause can
    // be tried without finding input that leads to it.
    const InputErrorReport report = reportFor(cause, separator, shareShown);
    QTEST(report.field, "field");
    QTEST(report.message, "message");
}

// A core application without a GUI is enough, as no widget is created.
QTEST_GUILESS_MAIN(InputErrorReportTest)
#include "tst_input_error_report.moc"
