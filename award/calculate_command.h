// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "award_rule.h"
#include "number_text.h"

#include <string>
#include <string_view>

namespace award {

// The five text boxes of the calculator window, as the Calculate command sees them.
// Named as the records name their values; the window's boxes are txtPartycr, txtPartylvl,
// txtPartysize, txtPartytotal and txtPartyeach, in this order.
enum class Field {
    challengeRating, // input: the encounter's challenge rating
    averageLevel,    // input: the party's average level
    partySize,       // input: the number of party members
    totalXp,         // output: the total XP
    eachXp,          // output: the XP of each member
};

// Texts are UTF-8. A replaced text must be visible at once: nothing is committed later,
// so what one step wrote stays when a later step fails.
class CalculatorFields {
public:
    virtual ~CalculatorFields() = default;
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, const std::string& text) = 0;
};

// Fills blank inputs with their defaults, then computes and writes the total and the
// share. A failure ends the command by throwing InputError; what it wrote before stays.
void runCalculate(CalculatorFields& fields, std::string_view decimalSeparator);

} // namespace award
