// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between field texts and numbers. They never consult the process-wide
// C locale (which the toolkit sets from the environment): the separator is a parameter.
#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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
    if (value == 0)
        return "0"; // negative zero too
    // At most 15 significant digits, correctly rounded, trailing zeros dropped; the
    // exponent form (1e+15, 1e-05) from 10^15 up and below 10^-4.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 15);
    std::string out;
    for (const char* c = buffer.data(); c != written.ptr; ++c) {
        if (*c == '.')
            out += decimalSeparator;
        else
            out += *c == 'e' ? 'E' : *c;
    }
    return out;
}

} // namespace award
