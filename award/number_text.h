// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "award_rule.h"

#include <string>
#include <string_view>

namespace award {

// What reading one input raises when its text cannot be used.
struct NumberFailures {
    InputErrorCause notANumber;
    InputErrorCause tooLarge;
};

// Reads a decimal number as the user's locale writes it: blanks around it, an optional
// sign, digits with `decimalSeparator` and a fraction, an optional exponent. Digits, sign
// and exponent are ASCII. Anything else throws InputError(failures.notANumber); a value
// too large for a double throws InputError(failures.tooLarge). A value too small to
// represent reads as zero.
double readNumber(std::string_view text, std::string_view decimalSeparator,
                  NumberFailures failures);

// A finite number in at most 15 significant digits, no grouping, no trailing zeros,
// `decimalSeparator` between the whole part and the fraction; exponent form (1E+15, 1E-05)
// for magnitudes from 10^15 up and below 10^-4. Negative zero is shown as "0".
std::string formatNumber(double value, std::string_view decimalSeparator);

} // namespace award
