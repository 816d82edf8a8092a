// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculate command over five arbitrary field texts: either it succeeds and the
// outputs hold what the award rule gives, or it ends with InputError and the fields are
// as its failure rules say: blank inputs filled, typed inputs untouched, the total shown
// only when the failure lies in the party size, the share never.
#include "award/calculate_command.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using award::Field;
using award::InputErrorCause;

namespace {

class FieldsInMemory : public award::CalculatorFields {
public:
    std::string text(Field field) const override { return texts[static_cast<std::size_t>(field)]; }
    void setText(Field field, const std::string& text) override {
        texts[static_cast<std::size_t>(field)] = text;
    }
    std::array<std::string, 5> texts;
};

// Re-reading inputs the command has already read; which cause it would raise is moot.
constexpr award::NumberFailures anyFailure{InputErrorCause::partySizeNotANumber,
                                           InputErrorCause::partySizeTooLarge};

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the separator: ',' a comma, anything else a full stop.
    const std::string_view separator = data[0] == ',' ? "," : ".";
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    // Five texts separated by newlines; missing ones are empty.
    FieldsInMemory fields;
    for (std::string& text : fields.texts) {
        const std::size_t end = rest.find('\n');
        text = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    const FieldsInMemory before = fields;

    // The expected inputs after the defaults are filled in.
    const std::array<const char*, 3> defaults{"0", "0", "1"};
    std::array<std::string, 3> inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = before.texts[i].empty() ? defaults[i] : before.texts[i];

    try {
        award::runCalculate(fields, separator);
    } catch (const award::InputError& error) {
        for (std::size_t i = 0; i < inputs.size(); ++i)
            require(fields.texts[i] == inputs[i]);
        require(fields.texts[4] == before.texts[4]);
        const bool sizeFailed = error.cause() == InputErrorCause::partySizeNotANumber ||
                                error.cause() == InputErrorCause::partySizeTooLarge ||
                                error.cause() == InputErrorCause::partySizeZero ||
                                error.cause() == InputErrorCause::shareTooLarge;
        if (!sizeFailed) {
            require(fields.texts[3] == before.texts[3]);
            return 0;
        }
        // Only a size failure may leave a new total, and then it is the award's.
        const double level = award::readNumber(inputs[1], separator, anyFailure);
        const double cr = award::readNumber(inputs[0], separator, anyFailure);
        const double total = award::computeAward({cr, level}).totalXp;
        require(fields.texts[3] == award::formatNumber(total, separator));
        return 0;
    }

    // Success: the outputs are what the rule gives for the numbers the inputs hold.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        require(fields.texts[i] == inputs[i]);
    const double cr = award::readNumber(inputs[0], separator, anyFailure);
    const double level = award::readNumber(inputs[1], separator, anyFailure);
    const double partySize = award::readNumber(inputs[2], separator, anyFailure);
    const award::AwardResult award = award::computeAward({cr, level});
    require(award.totalXp == std::floor(award.totalXp) && award.totalXp >= 0);
    require(fields.texts[3] == award::formatNumber(award.totalXp, separator));
    require(fields.texts[4] ==
            award::formatNumber(award::shareOf(award.totalXp, partySize), separator));
    return 0;
}
