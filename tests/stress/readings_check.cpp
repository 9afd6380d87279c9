// SPDX-License-Identifier: MIT
#include "tests/stress/readings_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "core/catalogue.h"
#include "core/pixel_math.h"
#include "sliderule/readings.h"

namespace rechenstab {
namespace {

// Digits, a sign in front and a decimal comma, as the table writes numbers.
bool IsNumberText(const std::string& text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == digits)
        return false;
    if (at == text.size())
        return true;
    if (text[at] != ',' || at + 1 == text.size())
        return false;
    return std::all_of(text.begin() + std::ptrdiff_t(at) + 1, text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "a · b = c" for logarithmic scales, "a+b = c" for linear ones.
bool IsCalculation(const std::string& text, ScaleMode mode) {
    const std::string operation = mode == ScaleMode::Logarithmic ? " \u00B7 " : "+";
    const std::size_t equals = text.find(" = ");
    const std::size_t op = text.find(operation);
    return equals != std::string::npos && op != std::string::npos && op < equals &&
           IsNumberText(text.substr(0, op)) &&
           IsNumberText(text.substr(op + operation.size(), equals - op - operation.size())) &&
           IsNumberText(text.substr(equals + 3));
}

// Whether slide or hairline stand so many scale lengths (decades) from an index that a power of
// ten may leave a double, which reaches about 10^308. The hairline is 60 pixels right of
// CursorX, D's left index at x = 40.
bool BeyondADouble(const DragState& drag, std::int64_t scaleLength) {
    const std::int64_t hairline = std::int64_t{drag.CursorX} + 60 - 40;
    const std::int64_t onSlide = WrapToInt32(hairline - drag.SlideOffset);
    const std::int64_t farthest = std::max(
        {std::llabs(drag.SlideOffset), std::llabs(WrapToInt32(hairline)), std::llabs(onSlide)});
    return farthest > 300 * scaleLength;
}

}  // namespace

std::string CheckReadings(const ReadingsGrid& grid, const std::string& taskLine, ScaleMode mode,
                          const DragState& drag, int boxWidth) {
    const std::int64_t scaleLength = std::int64_t{boxWidth} - 80;
    const bool noneAllowed = mode == ScaleMode::Logarithmic && BeyondADouble(drag, scaleLength);
    bool allNumbers = true;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 2; ++column) {
            const std::string cell = grid.Cell(column, row);
            const std::string where = "cell " + std::to_string(column) + "," + std::to_string(row) +
                                      " shows '" + cell + "'";
            const bool none = cell == Text("NoReading");
            if (!none && !IsNumberText(cell))
                return where;
            if (scaleLength <= 0 && !none)
                return where + " on a rule without a scale";
            if (scaleLength > 0 && none && !noneAllowed)
                return where;
            allNumbers = allNumbers && !none;
        }
    }
    if (taskLine == Text("NoReading") ? allNumbers : !IsCalculation(taskLine, mode))
        return "the task line shows '" + taskLine + "'";
    return {};
}

}  // namespace rechenstab
