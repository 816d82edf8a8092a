// SPDX-FileCopyrightText: 2026 Zorabin
// SPDX-License-Identifier: GPL-3.0-or-later
// Time per Calculate command, over fixed inputs, with no window.
#include "award/calculate_command.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Times award::runCalculate on texts held in memory. main makes nine runs of 20,000 rounds over
// eight inputs, divides the time of each run by its number of calls, and prints the median and the
// fastest.
class FieldsInMemory : public award::CalculatorFields {
public:
    std::string text(award::Field field) const override {
        return texts[static_cast<std::size_t>(field)];
    }
    void setText(award::Field field, const std::string& text) override {
        texts[static_cast<std::size_t>(field)] = text;
    }
    // Indexed by the numeric value of award::Field, so the order must follow that enum and a new
    // field needs a larger array.
    std::array<std::string, 5> texts;
};

} // namespace

int main() {
    // The everyday cases: whole numbers, a fraction, blanks to fill, a long share.
    const std::vector<std::array<const char*, 3>> inputs{
        {"5", "4", "4"}, {"4", "3", "4"}, {"1", "7", "3"},     {"6", "4", "7"},
        {"", "", ""},    {"9", "4", "2"}, {"1.5", "4.5", "4"}, {"20", "20", "5"},
    };
    constexpr int rounds = 20'000;
    std::vector<double> perCall;
    for (int repeat = 0; repeat < 9; ++repeat) {
        FieldsInMemory fields;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round) {
            for (const auto& input : inputs) {
                // The command writes defaults and results into the fields, so all five are reset
                // before each call; the timing includes this.
                fields.texts = {input[0], input[1], input[2], "", ""};
                award::runCalculate(fields, ".");
            }
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        perCall.push_back(took.count() / (rounds * static_cast<double>(inputs.size())));
    }
    // Sorting puts the median of the nine runs at index 4 and the fastest at the front.
    std::sort(perCall.begin(), perCall.end());
    std::printf("runCalculate: %.0f ns per call (median of %zu runs of %d calls; "
                "fastest %.0f ns); target under 1000 ns\n",
                perCall[perCall.size() / 2], perCall.size(),
                rounds * static_cast<int>(inputs.size()), perCall.front());
}
