// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculate_command.h"

namespace award {
namespace {

void fillIfBlank(CalculatorFields& fields, Field field, const char* defaultText) {
    // Only an empty text is blank; a text of spaces goes on to be read as a number.
    if (fields.text(field).empty())
        fields.setText(field, defaultText);
}

constexpr NumberFailures crFailures{InputErrorCause::challengeRatingNotANumber,
                                    InputErrorCause::challengeRatingTooLarge};
constexpr NumberFailures levelFailures{InputErrorCause::averageLevelNotANumber,
                                       InputErrorCause::averageLevelTooLarge};
constexpr NumberFailures sizeFailures{InputErrorCause::partySizeNotANumber,
                                      InputErrorCause::partySizeTooLarge};

} // namespace

void runCalculate(CalculatorFields& fields, std::string_view decimalSeparator) {
    fillIfBlank(fields, Field::challengeRating, "0");
    fillIfBlank(fields, Field::averageLevel, "0");
    fillIfBlank(fields, Field::partySize, "1");

    const std::string crText = fields.text(Field::challengeRating);
    const std::string levelText = fields.text(Field::averageLevel);
    const std::string sizeText = fields.text(Field::partySize);

    AwardInput input;
    input.averageLevel = readNumber(levelText, decimalSeparator, levelFailures);
    input.challengeRating = readNumber(crText, decimalSeparator, crFailures);
    const AwardResult award = computeAward(input);
    fields.setText(Field::totalXp, formatNumber(award.totalXp, decimalSeparator));

    // The size is read only once the total is on screen, so a bad size still shows it.
    const double partySize = readNumber(sizeText, decimalSeparator, sizeFailures);
    fields.setText(Field::eachXp,
                   formatNumber(shareOf(award.totalXp, partySize), decimalSeparator));
}

} // namespace award
