// SPDX-License-Identifier: MIT
#include "practice/shown_result.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/scales.h"
#include "practice/rule_places.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"

namespace rechenstab {
namespace {

// The scale the result is read on and the place there, in pixels from D's left index.
struct ResultPlace {
    ScalePlaces scale;
    double pixels;
};

// The two operands of the answer are counted differently: the cursor is first shifted to its
// hairline and then to D's left index, while `slide` already is the distance between the two left
// indexes and is used unchanged.
ResultPlace ResultPlaceAt(const Task& task, const Setting& setting, std::int64_t s) {
    const double hairline = double(std::int64_t{setting.cursor} + kHairlineFromCursor - kLeftIndex);
    const ScalePlaces d(ScaleD(ModeFor(task)), s);
    const ScalePlaces folded(ScaleCF(), s);
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add:
        case TaskKind::PiMultiply:
            return {d, hairline};
        case TaskKind::Divide:
        case TaskKind::Subtract:
            // Negative where b stands further right than a: 2 : 4 puts the index about 0,301 of a
            // scale length left of D's.
            return {d, double(setting.slide)};
        case TaskKind::PiDivide:
            return {folded, hairline};
        case TaskKind::Read:
            return {task.scale == ReadScale::CF ? folded : d, hairline};
        default:
            break;
    }
    return {d, hairline};
}

// Moves the decimal separator of "1,56" `places` to the right (left where negative).
std::string ShiftComma(const std::string& text, long long places) {
    const std::string_view separator = DecimalSeparator();
    const std::size_t comma = text.find(separator);
    std::string digits = text.substr(0, comma);
    if (comma != std::string::npos)
        digits += text.substr(comma + separator.size());
    const auto count = (long long)digits.size();
    // Where the separator falls in the bare digits. "1,56" moved by −2 gives digits "156" and
    // point 1 − 2 = −1, so the loop starts at −1, pads one zero and yields "0,0156"; moved by 3,
    // point 4 pads on the right to "1560".
    const long long point = (comma == std::string::npos ? count : (long long)comma) + places;
    std::string integer;
    std::string fraction;
    for (long long i = std::min(point, 0LL); i < std::max(point, count); ++i) {
        const char digit = i >= 0 && i < count ? digits[std::size_t(i)] : '0';
        (i < point ? integer : fraction) += digit;
    }
    // Padding and shifting can leave zeros in front or no integer digit, so "0,50" moved by 1
    // becomes "5,0", not "05,0".
    const std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    return fraction.empty() ? integer : integer.append(separator) + fraction;
}

}  // namespace

double ShownResult::Value() const {
    return onScale * std::pow(10.0, power);
}

double ShownResult::HalfDigit() const {
    return 0.005 * std::pow(10.0, power);
}

// Rounds on the scale first and shifts the text afterwards, so the power neither adds nor removes
// digits read.
std::string ShownResult::Text() const {
    return ShiftComma(FormatNumber(onScale, 1, 2), power);
}

ShownResult ShownResultAt(const Task& task, const Setting& setting, const RuleMetrics& box,
                          double exact, int termPower) {
    if (IsSchoolKind(task.kind))
        return SchoolShownResult(task, setting, box, exact);
    const ResultPlace place = ResultPlaceAt(task, setting, box.ScaleLength);
    const double read = place.scale.ValueAt(place.pixels);
    if (ModeFor(task) == ScaleMode::Logarithmic) {
        // Rounding to the nearest decade absorbs a setting slightly off, even across an index:
        // 1,00 read for an exact 9,98 gives log 0,999, so power 1 and a shown 10.
        const double power = std::round(std::log10(exact / read));
        // An exact result of zero makes the logarithm infinite, which must not reach the cast to
        // int.
        return {read, std::isfinite(power) ? int(power) : 0};
    }
    // Past ten units the result stands on the lower copy's D, numbered 10 … 20.
    const double units = exact / std::pow(10.0, termPower);
    // Adds whole tens only, so an inexact setting stays visible: for 7 + 8, a reading of 5,02
    // becomes 15,02.
    return {read + 10 * std::round((units - read) / 10), termPower};
}

}  // namespace rechenstab
