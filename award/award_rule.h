// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace award {

// Why a calculation could not be finished; each cause points at the input to mend.
enum class InputErrorCause {
    challengeRatingNotANumber,
    averageLevelNotANumber,
    partySizeNotANumber,
    challengeRatingTooLarge, // a number, but beyond what a double holds
    averageLevelTooLarge,
    partySizeTooLarge,
    partySizeZero,
    awardTooLarge, // a step of the award overflowed: the CR or the level is far too large
    shareTooLarge, // the total divided by the party size overflowed: the size is too near 0
};

// The window tells the user what to mend by the cause; what() is only a fixed name.
class InputError : public std::runtime_error {
public:
    explicit InputError(InputErrorCause cause)
        : std::runtime_error("award::InputError")
        , cause_(cause) {}
    InputErrorCause cause() const noexcept { return cause_; }

private:
    InputErrorCause cause_;
};

struct AwardInput {
    double challengeRating = 0;
    double averageLevel = 0;
};

// Each step of one award, as the rule works it out.
struct AwardResult {
    double effectiveLevel = 0; // the average level after the floor of 3
    double levelGap = 0;       // effectiveLevel - challengeRating
    double xpPerLevel = 0;     // from the gap table; 0 for a gap not in it
    double rawTotal = 0;       // before rounding down
    double totalXp = 0;        // a whole number
};

// Throws InputError(awardTooLarge) when a step's result does not fit in a double.
AwardResult computeAward(const AwardInput& input);

// totalXp / partySize, not rounded. Throws InputError for a zero party size (either sign)
// and for a quotient that does not fit in a double.
double shareOf(double totalXp, double partySize);

} // namespace award
