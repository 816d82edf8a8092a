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

double finiteOrThrow(double value, InputErrorCause cause) {
    if (!std::isfinite(value))
        throw InputError(cause);
    return value;
}

} // namespace

AwardResult computeAward(const AwardInput& input) {
    constexpr auto tooLarge = InputErrorCause::awardTooLarge;
    const double effectiveLevel =
        finiteOrThrow(input.averageLevel < levelFloor ? levelFloor : input.averageLevel, tooLarge);
    const double levelGap = finiteOrThrow(effectiveLevel - input.challengeRating, tooLarge);

    // The rule's "beyond 7" lives here: a gap beyond 7 either way finds no row and earns
    // nothing. So does a fractional gap, and, by the exact comparison, one that misses a
    // whole number by a rounding error.
    double xpPerLevel = 0;
    for (const GapRow& row : gapTable)
        if (levelGap == row.levelGap)
            xpPerLevel = row.xpPerLevel;

    // Two separately rounded steps; the build forbids fusing them into one.
    const double product = finiteOrThrow(effectiveLevel * xpPerLevel, tooLarge);
    double rawTotal = product + 0.5;

    for (const FixedTotal& fixed : fixedTotals)
        if (fixed.applies({input.challengeRating, effectiveLevel}))
            rawTotal = fixed.rawTotal;

    return {std::floor(rawTotal)};
}

double shareOf(double totalXp, double partySize) {
    if (partySize == 0)
        throw InputError(InputErrorCause::partySizeZero);
    return finiteOrThrow(totalXp / partySize, InputErrorCause::shareTooLarge);
}

} // namespace award
