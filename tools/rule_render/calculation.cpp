// SPDX-License-Identifier: MIT
#include "tools/rule_render/calculation.h"

#include <cmath>
#include <optional>

#include "practice/decimal_argument.h"

namespace rechenstab {
namespace {

// Turns two operands typed on the command line into pixel positions for the slide and the cursor.
// ReadCalculation picks one reader for the operation, runs it on both operands and stops at the
// first error. SettingFor relies on the ranges checked there, so call it only after an empty
// result.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text) += '\'';
    return quoted;
}

std::string ReadFactor(std::string_view text, double& factor) {
    const std::optional<DecimalArgument> number = ParseDecimalArgument(text);
    if (!number)
        return Quoted(text) + " is not a number";
    if (number->IsZero() || number->negative)
        return "cannot multiply " + Quoted(text) + ": the scales hold numbers above zero only";
    // The power of ten is dropped: 250 is set as 2.5.
    factor = number->Mantissa();
    return "";
}

std::string ReadTerm(std::string_view text, double& term) {
    const std::optional<DecimalArgument> number = ParseDecimalArgument(text);
    if (!number)
        return Quoted(text) + " is not a number";
    term = number->Value();
    // Written as a negated range so that a NaN is refused too. The term is already stored here, so
    // after an error it holds the refused value.
    if (!(term >= 0 && term <= 10))
        return "cannot add " + Quoted(text) + ": the scales run from 0 to 10";
    return "";
}

// Pixels from an index to where the value stands, one scale length per decade or ten units.
double Distance(Operation operation, double value, std::int64_t scaleLength) {
    return operation == Operation::Multiply ? scaleLength * std::log10(value)
                                            : scaleLength * value / 10;
}

}  // namespace

std::string ReadCalculation(Operation operation, std::string_view a, std::string_view b,
                            Calculation& calculation) {
    calculation.operation = operation;
    const auto read = operation == Operation::Multiply ? ReadFactor : ReadTerm;
    std::string error = read(a, calculation.a);
    if (error.empty())
        error = read(b, calculation.b);
    return error;
}

Setting SettingFor(const Calculation& calculation, const RuleMetrics& box) {
    const std::int64_t s = box.ScaleLength;
    const Operation operation = calculation.operation;
    // Rounded before b is added, because C moves with the slide and the hairline has to match
    // where the slide really stands.
    const std::int64_t slide = std::llround(Distance(operation, calculation.a, s));
    // From D's left index to the hairline.
    std::int64_t hairline = std::llround(slide + Distance(operation, calculation.b, s));
    // With a scale of 1000 pixels, 4 times 5 puts the slide at 602 and the hairline at 1301, which
    // becomes 301, the 2 on D. Exactly s stays on the right index.
    if (hairline > s)
        hairline -= s;
    return {std::int32_t(slide), std::int32_t(hairline + kLeftIndex - kHairlineFromCursor)};
}

}  // namespace rechenstab
