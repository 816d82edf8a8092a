// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between field texts and numbers. They never consult the process-wide
// C locale (which the toolkit sets from the environment): the separator is a parameter.
#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace award {
namespace {

// Turns field texts into doubles and back. Reading trims the text, lets validate check it against
// the grammar with the caller's separator, and gives std::from_chars a rewritten copy that holds a
// full stop instead. Formatting runs the other way: std::to_chars yields 15 rounded digits and an
// exponent, and formatNumber lays them out in plain or exponent form. The helpers keep no state
// between calls.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number checked against the grammar, rewritten with '.' for std::from_chars.
struct ValidatedNumber {
    std::string plainText;
    // Decimal exponent of the first non-zero digit, saturated; meaningful when nonZero.
    long long leadingExponent = 0;
    bool nonZero = false;
    bool negative = false;
};

// Returns false at the first departure from the grammar and may leave out half filled, so its
// contents count only after true.
bool validate(std::string_view text, std::string_view separator, ValidatedNumber& out) {
    std::size_t i = 0;
    // Past the end this gives NUL, which is no digit, sign or exponent letter, so the tests below
    // need no bounds checks.
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

    if (at(i) == '+' || at(i) == '-') {
        out.negative = at(i) == '-';
        // std::from_chars takes a leading minus but rejects a leading plus, so a plus is dropped.
        if (out.negative)
            out.plainText += '-';
        ++i;
    }

    long long integerDigits = 0; // after leading zeros
    long long fractionZeros = 0; // zeros after the separator before the first non-zero digit
    std::size_t digits = 0;
    while (isDigit(at(i))) {
        // Leading zeros do not count but later ones do: 007 has one integer digit, 100 has three.
        if (at(i) != '0' || out.nonZero) {
            out.nonZero = true;
            ++integerDigits;
        }
        out.plainText += at(i++);
        ++digits;
    }
    // Every text starts with an empty separator, so without the first test a point would be added
    // where none was typed.
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        out.plainText += '.';
        while (isDigit(at(i))) {
            if (!out.nonZero) {
                if (at(i) == '0')
                    ++fractionZeros;
                else
                    out.nonZero = true;
            }
            out.plainText += at(i++);
            ++digits;
        }
    }
    // Digits on either side suffice: "5." and ".5" pass, a lone separator does not.
    if (digits == 0)
        return false;

    long long exponent = 0;
    if (at(i) == 'e' || at(i) == 'E') {
        out.plainText += 'e';
        ++i;
        bool negativeExponent = false;
        if (at(i) == '+' || at(i) == '-') {
            negativeExponent = at(i) == '-';
            out.plainText += at(i++);
        }
        if (!isDigit(at(i)))
            return false;
        // The cap keeps exponent * 10 + 9 far inside a long long, however many exponent digits are
        // typed.
        constexpr long long saturation = 1'000'000'000;
        while (isDigit(at(i))) {
            exponent = std::min(saturation, exponent * 10 + (at(i) - '0'));
            out.plainText += at(i++);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return false;

    // For 250e3 this is 3 + (3 - 1) = 5, as in 2.5e5; for 0.004 it is -(2 + 1) = -3.
    out.leadingExponent = exponent + (integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1));
    return true;
}

} // namespace

double readNumber(std::string_view text, std::string_view decimalSeparator,
                  NumberFailures failures) {
    ValidatedNumber number;
    if (!validate(trimBlanks(text), decimalSeparator, number))
        throw InputError(failures.notANumber);

    double value = 0;
    const char* first = number.plainText.data();
    const char* last = first + number.plainText.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // One error code covers both ends of the range, so the leading exponent decides: 1e400 has 400
    // and throws, -1e-400 has -400 and gives negative zero.
    if (error == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is a number we cannot use.
        if (number.nonZero && number.leadingExponent >= 0)
            throw InputError(failures.tooLarge);
        return number.negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last)
        throw InputError(failures.notANumber);
    if (!std::isfinite(value))
        throw InputError(failures.tooLarge);
    return value;
}

std::string formatNumber(double value, std::string_view decimalSeparator) {
    constexpr int significantDigits = 15;
    if (value == 0)
        return "0"; // negative zero too
    // Callers format finite numbers only; this keeps the digit handling below safe.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";

    // "-d.ddddddddddddddde+XXX", correctly rounded to 15 significant digits.
    std::array<char, 40> buffer{};
    // The precision counts digits after the point, hence 14. The longest text, with sign, point
    // and a three-digit exponent, is 22 characters and fits the buffer.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view scientific(buffer.data(), written.ptr - buffer.data());

    const std::size_t ePos = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // This exponent is taken after rounding, so 999999999999999.9 has already become 1 with
    // exponent 15 and is shown as 1E+15.
    const int exponent = std::atoi(std::string(scientific.substr(ePos + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent >= significantDigits || exponent < -4) {
        out += digits.front();
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        // For 0.0025 the digits are 25 and the exponent is -3, so two zeros follow the separator.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        // 1200 has digits 12 and four whole places, so two zeros are appended; 56.25 has digits
        // 5625 and two whole places, so it is split after 56.
        if (digits.size() <= wholeDigits) {
            out += digits;
            out.append(wholeDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, wholeDigits);
            out += decimalSeparator;
            out += digits.substr(wholeDigits);
        }
    }
    return out;
}

} // namespace award
