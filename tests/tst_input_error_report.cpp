#include "captions.h"
#include "input_error_report.h"

#include <QTest>

using award::Field;
using award::InputErrorCause;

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
    QTest::addColumn<InputErrorCause>("cause");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("message");

    const QString shareHint = " The total XP is shown; enter the number of party members to share it.";
    QTest::newRow("CR not a number") << InputErrorCause::challengeRatingNotANumber << "." << Field::partyCr << "\"CR\" must be a number, such as 4 or 0.5.";
    QTest::newRow("CR not a number, comma locale") << InputErrorCause::challengeRatingNotANumber << "," << Field::partyCr << "\"CR\" must be a number, such as 4 or 0,5.";
    QTest::newRow("level not a number") << InputErrorCause::averageLevelNotANumber << "." << Field::partyLvl << "\"Avg. Party Level\" must be a number, such as 4 or 2.5.";
    QTest::newRow("level not a number, Arabic separator") << InputErrorCause::averageLevelNotANumber << "\u066B" << Field::partyLvl << "\"Avg. Party Level\" must be a number, such as 4 or 2\u066B5.";
    QTest::newRow("size not a number") << InputErrorCause::partySizeNotANumber << "." << Field::partySize << "\"Party Size\" must be a number, such as 4." + shareHint;
    QTest::newRow("CR too large") << InputErrorCause::challengeRatingTooLarge << "." << Field::partyCr << "\"CR\" is too large; enter a smaller number.";
    QTest::newRow("level too large") << InputErrorCause::averageLevelTooLarge << "," << Field::partyLvl << "\"Avg. Party Level\" is too large; enter a smaller number.";
    QTest::newRow("size too large") << InputErrorCause::partySizeTooLarge << "." << Field::partySize << "\"Party Size\" is too large." + shareHint;
    QTest::newRow("size zero") << InputErrorCause::partySizeZero << "." << Field::partySize << "\"Party Size\" can't be 0." + shareHint;
    QTest::newRow("award too large") << InputErrorCause::awardTooLarge << "." << Field::partyLvl << "\"CR\" and \"Avg. Party Level\" are too large to work out an award.";
    QTest::newRow("share too large") << InputErrorCause::shareTooLarge << "." << Field::partySize << "\"Party Size\" is too close to 0." + shareHint;
}
// clang-format on

void InputErrorReportTest::pointsAtTheFieldToMend() {
    QFETCH(InputErrorCause, cause);
    QFETCH(QString, separator);
    const InputErrorReport report = reportFor(cause, separator);
    QTEST(report.field, "field");
    QTEST(report.message, "message");
}

QTEST_GUILESS_MAIN(InputErrorReportTest)
#include "tst_input_error_report.moc"
