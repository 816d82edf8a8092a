// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input_error_report.h"

#include "captions.h"

using award::Field;
using award::InputErrorCause;

// Pairs each cause with one box and one message. The party size causes go through totalShown,
// since the total has been written by the time they arise; the others concern inputs read before
// it.
InputErrorReport reportFor(InputErrorCause cause, const QString& decimalSeparator,
                           bool shareShown) {
    // Joins two integers around the separator, so example(2, 5) gives "2,5" where that is a comma.
    // The fraction cannot start with a zero: 05 would print as 5.
    const auto example = [&](int whole, int fraction) {
        return QString::number(whole) + decimalSeparator + QString::number(fraction);
    };
    const QString cr = QString::fromUtf8(caption::challengeRating);
    const QString level = QString::fromUtf8(caption::averageLevel);
    const QString size = QString::fromUtf8(caption::partySize);
    const QString each = QString::fromUtf8(caption::eachXp);
    // The size failed after the total was written: the share box keeps its text, which
    // would otherwise read as the share of the new total.
    const auto totalShown = [&](const QString& complaint) {
        QString message = complaint + QStringLiteral(" The total XP is shown; enter the number "
                                                     "of party members to share it.");
        // The arg call fills only this added sentence; the complaint arrives with its caption
        // already in place.
        if (shareShown)
            message += QStringLiteral(" %1 was not changed.").arg(each);
        return InputErrorReport{Field::partySize, message};
    };

    // There is no default label, so a compiler can warn when a new cause has no case here.
    switch (cause) {
    case InputErrorCause::challengeRatingNotANumber:
        return {Field::challengeRating,
                QStringLiteral("\"%1\" must be a number, such as 4 or %2.").arg(cr, example(0, 5))};
    case InputErrorCause::averageLevelNotANumber:
        return {
            Field::averageLevel,
            QStringLiteral("\"%1\" must be a number, such as 4 or %2.").arg(level, example(2, 5))};
    case InputErrorCause::partySizeNotANumber:
        return totalShown(QStringLiteral("\"%1\" must be a number, such as 4.").arg(size));
    case InputErrorCause::challengeRatingTooLarge:
        return {Field::challengeRating,
                QStringLiteral("\"%1\" is too large; enter a smaller number.").arg(cr)};
    case InputErrorCause::averageLevelTooLarge:
        return {Field::averageLevel,
                QStringLiteral("\"%1\" is too large; enter a smaller number.").arg(level)};
    case InputErrorCause::partySizeTooLarge:
        return totalShown(QStringLiteral("\"%1\" is too large.").arg(size));
    case InputErrorCause::partySizeZero:
        return totalShown(QStringLiteral("\"%1\" can't be 0.").arg(size));
    // Two inputs are at fault but a report holds one field, so the message names both and the
    // focus goes to the average level.
    case InputErrorCause::awardTooLarge:
        return {
            Field::averageLevel,
            QStringLiteral("\"%1\" and \"%2\" are too large to work out an award.").arg(cr, level)};
    // The smaller the size, the larger the share: 300 XP over a size of 0.001 is 300000 each. The
    // complaint is therefore about the size.
    case InputErrorCause::shareTooLarge:
        return totalShown(QStringLiteral("\"%1\" is too close to 0.").arg(size));
    }
    // Reached only by a value that matches no case; a report needs some field, so it takes the
    // challenge rating.
    return {Field::challengeRating, unexpectedFailureMessage()};
}

// Names no field, because MainWindow also shows it for exceptions that carry no cause.
QString unexpectedFailureMessage() {
    return QStringLiteral("The XP could not be calculated. The fields keep what they hold; "
                          "please try again.");
}
