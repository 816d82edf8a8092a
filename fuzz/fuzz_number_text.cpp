// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the bytes: readNumber either throws InputError or returns a finite number,
// and a finite number formatted and read back with the same separator keeps 15
// significant digits.
#include "award/calculate_command.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr award::NumberFailures levelFailures{award::InputErrorCause::averageLevelNotANumber,
                                              award::InputErrorCause::averageLevelTooLarge};

// The first byte picks the separator: ',' a comma, '~' the Arabic one (U+066B), else '.'.
std::string_view separatorFor(std::uint8_t byte) {
    return byte == ',' ? "," : byte == '~' ? "\xD9\xAB" : ".";
}

void checkRoundTrip(double value, std::string_view separator) {
    const std::string text = award::formatNumber(value, separator);
    double back = 0;
    try {
        back = award::readNumber(text, separator, levelFailures);
    } catch (const award::InputError&) {
        // Rounded to 15 digits, the largest doubles no longer fit in a double.
        if (std::abs(value) > 1.79769313486231e308)
            return;
        std::abort();
    }
    // Subnormals are spaced widely enough that 15 digits bring them back exactly.
    if (std::abs(back - value) > std::abs(value) * 1e-14)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view separator = separatorFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    try {
        const double value = award::readNumber(text, separator, levelFailures);
        if (!std::isfinite(value))
            std::abort();
        checkRoundTrip(value, separator);
    } catch (const award::InputError& error) {
        if (error.cause() != levelFailures.notANumber && error.cause() != levelFailures.tooLarge)
            std::abort();
    }

    // The same bytes as a double, to reach values no text above would give.
    if (size >= 1 + sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        if (std::isfinite(value))
            checkRoundTrip(value, separator);
    }
    return 0;
}
