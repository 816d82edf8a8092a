// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "award_rule.h"

#include <array>
#include <cmath>

namespace award {
namespace {

struct GapRow {
    double levelGap;
    double xpPerLevel;
};

// A positive gap means the party's level is above the challenge rating.
// 56.3 is the rule's own value, not a misprint of 56.25.
constexpr std::array<GapRow, 15> gapTable{{
    {+7, 25},
    {+6, 37.5},
    {+5, 56.3},
    {+4, 75},
    {+3, 100},
    {+2, 150},
    {+1, 200},
    {0, 300},
    {-1, 450},
    {-2, 600},
    {-3, 900},
    {-4, 1200},
    {-5, 1800},
    {-6, 2400},
    {-7, 3600},
}};

// What a fixed total looks at: the challenge rating as typed, the level after its floor.
// One record, so that the two numbers cannot be passed the wrong way round.
struct Encounter {
    double challengeRating;
    double effectiveLevel;
};

struct FixedTotal {
    bool (*applies)(const Encounter& encounter);
    double rawTotal;
};

// Tested in this order; they exclude each other by challenge rating.
constexpr std::array<FixedTotal, 4> fixedTotals{{
    {[](const Encounter& e) { return e.effectiveLevel == 4 && e.challengeRating == 7; }, 3200},
    {[](const Encounter& e) { return e.effectiveLevel == 4 && e.challengeRating == 9; }, 6400},
    {[](const Encounter& e) { return e.effectiveLevel == 4 && e.challengeRating == 11; }, 12800},
    {[](const Encounter& e) { return e.challengeRating == 1 && e.effectiveLevel < 7; }, 300},
}};

constexpr double levelFloor = 3;
constexpr double largestGapInTable = 7;

double finiteOrThrow(double value, InputErrorCause cause) {
    if (!std::isfinite(value))
        throw InputError(cause);
    return value;
}

} // namespace

AwardResult computeAward(const AwardInput& input) {
    constexpr auto tooLarge = InputErrorCause::awardTooLarge;
    AwardResult result;

    result.effectiveLevel =
        finiteOrThrow(input.averageLevel < levelFloor ? levelFloor : input.averageLevel, tooLarge);
    result.levelGap = finiteOrThrow(result.effectiveLevel - input.challengeRating, tooLarge);

    // An exact comparison on purpose: a fractional gap, or one that misses a whole number by
    // a rounding error, finds no row and earns nothing.
    for (const GapRow& row : gapTable)
        if (result.levelGap == row.levelGap)
            result.xpPerLevel = row.xpPerLevel;

    // Two separately rounded steps; the build forbids fusing them into one.
    const double product = finiteOrThrow(result.effectiveLevel * result.xpPerLevel, tooLarge);
    result.rawTotal = product + 0.5;

    // The rule's "beyond 7": such a gap finds no row either, and its raw total is 0, not
    // the 0.5 the step above leaves.
    if (result.levelGap > largestGapInTable || result.levelGap < -largestGapInTable)
        result.rawTotal = 0;

    for (const FixedTotal& fixed : fixedTotals)
        if (fixed.applies({input.challengeRating, result.effectiveLevel}))
            result.rawTotal = fixed.rawTotal;

    result.totalXp = std::floor(result.rawTotal);
    return result;
}

double shareOf(double totalXp, double partySize) {
    if (partySize == 0)
        throw InputError(InputErrorCause::partySizeZero);
    return finiteOrThrow(totalXp / partySize, InputErrorCause::shareTooLarge);
}

} // namespace award
