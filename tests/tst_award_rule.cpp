// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#include "award/award_rule.h"

#include <QTest>

#include <cmath>
#include <limits>

using award::AwardInput;
using award::computeAward;
using award::InputError;
using award::InputErrorCause;
using award::shareOf;

// Checks the XP arithmetic on plain numbers, without texts or windows. computeAward() raises the
// level to at least 3, subtracts the CR to get the gap, looks up the XP per level, lets a few
// fixed totals replace the product and rounds to a whole number; shareOf() then divides a total by
// the party size without rounding. Results that cannot be represented and a party size of zero
// arrive as an InputError, whose cause is compared. The metatype declared here lets that cause be
// a test data column. Each row makes its own call and shares no state with the others.
Q_DECLARE_METATYPE(award::InputErrorCause)

class AwardRuleTest : public QObject {
    Q_OBJECT

private slots:
    void totalXp_data();
    void totalXp();
    void stepsOfOneAward_data();
    void stepsOfOneAward();
    void overflowIsAnInputError_data();
    void overflowIsAnInputError();
    void share_data();
    void share();
    void shareFailures_data();
    void shareFailures();
};

// clang-format off
void AwardRuleTest::totalXp_data() {
    QTest::addColumn<double>("challengeRating");
    QTest::addColumn<double>("averageLevel");
    QTest::addColumn<double>("totalXp");

    // Every row of the gap table at level 10, where no fixed total applies: the total is
    // ten times the row's XP per level, so a changed row shows.
    QTest::newRow("gap +7 at level 10: 25 per level") << 3.0 << 10.0 << 250.0;
    // Half is added before rounding down, so 375 + 0.5 still gives 375.
    QTest::newRow("gap +6 at level 10: 37.5 per level") << 4.0 << 10.0 << 375.0;
    QTest::newRow("gap +5 at level 10: 56.3 per level") << 5.0 << 10.0 << 563.0;
    QTest::newRow("gap +4 at level 10: 75 per level") << 6.0 << 10.0 << 750.0;
    QTest::newRow("gap +3 at level 10: 100 per level") << 7.0 << 10.0 << 1000.0;
    QTest::newRow("gap +2 at level 10: 150 per level") << 8.0 << 10.0 << 1500.0;
    QTest::newRow("gap +1 at level 10: 200 per level") << 9.0 << 10.0 << 2000.0;
    QTest::newRow("gap 0 at level 10: 300 per level") << 10.0 << 10.0 << 3000.0;
    QTest::newRow("gap -1 at level 10: 450 per level") << 11.0 << 10.0 << 4500.0;
    QTest::newRow("gap -2 at level 10: 600 per level") << 12.0 << 10.0 << 6000.0;
    QTest::newRow("gap -3 at level 10: 900 per level") << 13.0 << 10.0 << 9000.0;
    QTest::newRow("gap -4 at level 10: 1200 per level") << 14.0 << 10.0 << 12000.0;
    QTest::newRow("gap -5 at level 10: 1800 per level") << 15.0 << 10.0 << 18000.0;
    QTest::newRow("gap -6 at level 10: 2400 per level") << 16.0 << 10.0 << 24000.0;
    QTest::newRow("gap -7 at level 10: 3600 per level") << 17.0 << 10.0 << 36000.0;

    QTest::newRow("gap 0 at level 4") << 4.0 << 4.0 << 1200.0;
    QTest::newRow("gap -1: 4 x 450") << 5.0 << 4.0 << 1800.0;
    QTest::newRow("gap 0 at level 5") << 5.0 << 5.0 << 1500.0;
    QTest::newRow("gap 0 at level 20") << 20.0 << 20.0 << 6000.0;
    QTest::newRow("floor: level 0 counts as 3") << 0.0 << 0.0 << 300.0;
    QTest::newRow("floor: level 2.999 counts as 3") << 0.0 << 2.999 << 300.0;
    // The floor comes before the gap: 3 - 10 = -7, so 3600 x 3 = 10800. With the typed level the
    // gap would be -60, beyond the table.
    QTest::newRow("floor: level -50 counts as 3") << 10.0 << -50.0 << 10800.0;
    QTest::newRow("gap -7 at floored level") << 10.0 << 2.0 << 10800.0;
    // The level counts as 3, so the gap is 3 - 11 = -8.
    QTest::newRow("gap -8 is beyond the table") << 11.0 << 2.0 << 0.0;
    QTest::newRow("gap +7") << 1.0 << 8.0 << 200.0;
    QTest::newRow("gap +9 is beyond the table") << 1.0 << 10.0 << 0.0;
    QTest::newRow("gap +4 from a negative CR") << -1.0 << 3.0 << 225.0;
    QTest::newRow("56.3 x 8 = 450.4 rounds down") << 3.0 << 8.0 << 450.0;
    // This row tells 56.3 from an exact 56.25, which would give 281.25 and round to 281.
    QTest::newRow("56.3 x 5 is 281.5 in doubles, rounds up") << 0.0 << 5.0 << 282.0;
    QTest::newRow("37.5 x 7 = 262.5 rounds half up") << 1.0 << 7.0 << 263.0;
    // 4.5 - 7 = -2.5 matches no row. Gaps are neither rounded nor interpolated.
    QTest::newRow("fractional gap earns nothing") << 7.0 << 4.5 << 0.0;
    // The level may be fractional as long as the gap is whole: 4.5 - 1.5 = 3, so 100 x 4.5 = 450.
    QTest::newRow("exact fractional gap 3 at level 4.5") << 1.5 << 4.5 << 450.0;
    // The gap is matched exactly. Any tolerance in the lookup would turn this 0 into 410.
    QTest::newRow("4.1 - 1.1 misses 3 by a rounding error") << 1.1 << 4.1 << 0.0;

    // The fixed totals and their near misses.
    QTest::newRow("fixed: level 4, CR 7") << 7.0 << 4.0 << 3200.0;
    // The table would give 1800 x 4 = 7200 here, so the row fails if the fixed total is lost.
    QTest::newRow("fixed: level 4, CR 9") << 9.0 << 4.0 << 6400.0;
    QTest::newRow("fixed: level 4, CR 11") << 11.0 << 4.0 << 12800.0;
    // The table would give 150 x 3 = 450 for the floored level.
    QTest::newRow("fixed: CR 1 at floored level 1") << 1.0 << 1.0 << 300.0;
    QTest::newRow("fixed: CR 1 at floored level 2") << 1.0 << 2.0 << 300.0;
    QTest::newRow("fixed: CR 1 at level 6 replaces 338") << 1.0 << 6.0 << 300.0;
    // The gap of 5.99 has no row, so 300 can come only from the fixed total, which holds for
    // levels below 7 and not just whole ones.
    QTest::newRow("fixed: CR 1 at level 6.99") << 1.0 << 6.99 << 300.0;
    QTest::newRow("near miss: CR 1 at level 7 is not fixed") << 1.0 << 7.0 << 263.0;
    QTest::newRow("near miss: CR 7 at level 5 uses the table") << 7.0 << 5.0 << 3000.0;
    QTest::newRow("near miss: CR 8 at level 4 uses the table") << 8.0 << 4.0 << 4800.0;
    // The fixed total for CR 11 needs level 4 exactly. At 4.5 the gap is -6.5, which has no row.
    QTest::newRow("near miss: CR 11 at level 4.5 gives 0") << 11.0 << 4.5 << 0.0;
    // Level 3 is not raised to 4, so the table applies: gap -4, 1200 x 3 = 3600.
    QTest::newRow("fixed totals use the floored level: CR 7, level 3") << 7.0 << 3.0 << 3600.0;
}
// clang-format on

void AwardRuleTest::totalXp() {
    QFETCH(double, challengeRating);
    QFETCH(double, averageLevel);
    QFETCH(double, totalXp);
    // QCOMPARE allows doubles a tiny relative difference, far smaller than the 1 XP by which a
    // rounding mistake would be off.
    QCOMPARE(computeAward(AwardInput{challengeRating, averageLevel}).totalXp, totalXp);
}

// clang-format off
void AwardRuleTest::stepsOfOneAward_data() {
    QTest::addColumn<double>("challengeRating");
    QTest::addColumn<double>("averageLevel");
    QTest::addColumn<double>("effectiveLevel");
    QTest::addColumn<double>("levelGap");
    QTest::addColumn<double>("xpPerLevel");
    QTest::addColumn<double>("rawTotal");
    // The raw total already includes the half for rounding: 3 x 100 + 0.5.
    QTest::newRow("level 1 floored to 3, gap 3") << 0.0 << 1.0 << 3.0 << 3.0 << 100.0 << 300.5;
    // The gap and its XP per level are still reported, though the fixed total replaces their
    // product and carries no added half.
    QTest::newRow("fixed total replaces 337.5 + 0.5") << 1.0 << 6.0 << 6.0 << 5.0 << 56.3 << 300.0;
    QTest::newRow("gap -8 beyond the table") << 11.0 << 2.0 << 3.0 << -8.0 << 0.0 << 0.0;
    QTest::newRow("gap +9 beyond the table") << 1.0 << 10.0 << 10.0 << 9.0 << 0.0 << 0.0;
    // Inside the table's range a missing row counts as 0 per level and still gets the half, 0 x
    // 4.5 + 0.5, while the two rows above give a plain 0. All three round down to 0.
    QTest::newRow("fractional gap finds no row") << 7.0 << 4.5 << 4.5 << -2.5 << 0.0 << 0.5;
}
// clang-format on

void AwardRuleTest::stepsOfOneAward() {
    QFETCH(double, challengeRating);
    QFETCH(double, averageLevel);
    const auto result = computeAward(AwardInput{challengeRating, averageLevel});
    QTEST(result.effectiveLevel, "effectiveLevel");
    QTEST(result.levelGap, "levelGap");
    QTEST(result.xpPerLevel, "xpPerLevel");
    QTEST(result.rawTotal, "rawTotal");
    // Holds for fixed and calculated totals alike: 300.5 and 300.0 both give 300.
    QCOMPARE(result.totalXp, std::floor(result.rawTotal));
}

// clang-format off
void AwardRuleTest::overflowIsAnInputError_data() {
    QTest::addColumn<double>("challengeRating");
    QTest::addColumn<double>("averageLevel");
    constexpr double huge = std::numeric_limits<double>::max();
    // The gap is 0, so the lookup succeeds and the overflow comes from 300 x level.
    QTest::newRow("level x XP per level overflows") << huge << huge;
    // Here the gap itself becomes infinite, which must be reported and not taken for a gap beyond
    // the table that earns 0.
    QTest::newRow("level minus CR overflows") << -huge << huge;
}
// clang-format on

void AwardRuleTest::overflowIsAnInputError() {
    QFETCH(double, challengeRating);
    QFETCH(double, averageLevel);
    try {
        computeAward(AwardInput{challengeRating, averageLevel});
        // Reached only if nothing was thrown, so a result returned quietly fails the row.
        QFAIL("expected an InputError");
    } catch (const InputError& error) {
        QCOMPARE(error.cause(), InputErrorCause::awardTooLarge);
    }
}

// clang-format off
void AwardRuleTest::share_data() {
    QTest::addColumn<double>("totalXp");
    QTest::addColumn<double>("partySize");
    QTest::addColumn<double>("eachXp");
    QTest::newRow("1200 among 3") << 1200.0 << 3.0 << 400.0;
    // The expected value is the bare quotient, so any rounding inside shareOf() would show.
    QTest::newRow("263 among 3 is not rounded") << 263.0 << 3.0 << 263.0 / 3.0;
    QTest::newRow("2400 among 7") << 2400.0 << 7.0 << 2400.0 / 7.0;
    QTest::newRow("negative party size") << 1200.0 << -2.0 << -600.0;
    QTest::newRow("fractional party size") << 1200.0 << 2.5 << 480.0;
    QTest::newRow("zero total") << 0.0 << 4.0 << 0.0;
}
// clang-format on

void AwardRuleTest::share() {
    QFETCH(double, totalXp);
    QFETCH(double, partySize);
    QFETCH(double, eachXp);
    QCOMPARE(shareOf(totalXp, partySize), eachXp);
}

// clang-format off
void AwardRuleTest::shareFailures_data() {
    QTest::addColumn<double>("totalXp");
    QTest::addColumn<double>("partySize");
    QTest::addColumn<InputErrorCause>("cause");
    QTest::newRow("size 0") << 1200.0 << 0.0 << InputErrorCause::partySizeZero;
    // Minus zero equals zero in comparisons, so it gets the same cause, although dividing by it
    // would give minus infinity.
    QTest::newRow("size -0") << 1200.0 << -0.0 << InputErrorCause::partySizeZero;
    // 0 / 0 is not a number rather than infinite, so a check for overflow alone would miss this
    // case.
    QTest::newRow("size 0 with a zero total") << 0.0 << 0.0 << InputErrorCause::partySizeZero;
    // 1200 / 1e-307 is 1.2e310, above the largest double of about 1.8e308.
    QTest::newRow("quotient overflows") << 1200.0 << 1e-307 << InputErrorCause::shareTooLarge;
    // The size is tiny but not zero, so the cause must be the overflow and not partySizeZero.
    QTest::newRow("smallest subnormal size") << 1.0 << std::numeric_limits<double>::denorm_min() << InputErrorCause::shareTooLarge;
}
// clang-format on

void AwardRuleTest::shareFailures() {
    QFETCH(double, totalXp);
    QFETCH(double, partySize);
    QFETCH(InputErrorCause, cause);
    try {
        shareOf(totalXp, partySize);
        QFAIL("expected an InputError");
    } catch (const InputError& error) {
        QCOMPARE(error.cause(), cause);
    }
}

// Nothing here needs a display, so the test runs with a core application only.
QTEST_GUILESS_MAIN(AwardRuleTest)
#include "tst_award_rule.moc"
