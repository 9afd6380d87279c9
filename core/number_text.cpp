// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/exact_decimal.h"
#include "core/extended.h"

namespace rechenstab {
namespace {

constexpr int kMaxField = 255;

// Keeps the first `keep` digits and rounds them by the dropped ones; a carry out of the leading
// digit puts a new "1" in front.
void RoundDigits(DecimalDigits& number, std::size_t keep, bool tiesToEven) {
    std::string& digits = number.digits;
    if (keep >= digits.size()) {
        return;
    }
    const char first = digits[keep];
    bool roundUp = first >= '5';
    if (tiesToEven && first == '5' &&
        digits.find_first_not_of('0', keep + 1) == std::string::npos) {
        roundUp = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    }
    digits.resize(keep);
    if (!roundUp) {
        return;
    }
    for (std::size_t i = keep; i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return;
        }
        digits[i - 1] = '0';
    }
    digits.insert(digits.begin(), '1');
    ++number.pointPos;
}

char DigitAt(const DecimalDigits& number, std::size_t index) {
    return index < number.digits.size() ? number.digits[index] : '0';
}

}  // namespace

std::string FormatNumber(double value, int width, int decimals) {
    width = std::clamp(width, 0, kMaxField);
    decimals = std::clamp(decimals, 0, kMaxField);

    if (std::isnan(value)) {
        return {};
    }
    if (std::isinf(value)) {
        return value < 0 ? "-\u221E" : "\u221E";
    }

    const double magnitude = std::fabs(value);
    DecimalDigits number = ExactDecimalDigits(magnitude);

    // First settle the double to the precision its decimal text is trusted to, so that a half
    // like 0.015, whose double lies a hair below it, still rounds up.
    if (magnitude < 10.0) {
        RoundDigits(number, number.pointPos + 17, true);
    } else {
        const std::size_t firstSignificant = number.digits.find_first_not_of('0');
        RoundDigits(number, firstSignificant + 18, true);
    }
    RoundDigits(number, number.pointPos + static_cast<std::size_t>(decimals), false);

    std::string text;
    if (std::signbit(value)) {
        text += '-';
    }
    for (std::size_t i = 0; i < number.pointPos; ++i) {
        text += DigitAt(number, i);
    }
    if (decimals > 0) {
        text += '.';
        for (std::size_t i = 0; i < static_cast<std::size_t>(decimals); ++i) {
            text += DigitAt(number, number.pointPos + i);
        }
    }
    if (text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }

    // Trimming comes after the padding, so a trimmed number can come out narrower than `width`.
    if (decimals > 0) {
        while (text.size() >= 2 && text.back() == '0') {
            text.pop_back();
        }
        if (text.size() >= 2 && text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, DecimalSeparator());
    }
    return text;
}

double NumberTextToValue(std::string_view text) {
    // Beyond this no power of ten stays finite or nonzero in Extended, and the counters
    // cannot overflow.
    constexpr std::int64_t kSaturated = 100000;

    const auto charAt = [&text](std::size_t index) {
        char c = text[index];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        return c == ',' ? '.' : c;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && charAt(i) == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < size && (charAt(i) == '+' || charAt(i) == '-')) {
        negative = charAt(i) == '-';
        ++i;
    }

    Extended mantissa = 0.0;
    bool seenPoint = false;
    std::int64_t digitsAfterPoint = 0;
    for (; i < size; ++i) {
        const char c = charAt(i);
        if (isDigit(c)) {
            mantissa = mantissa * 10.0 + static_cast<Extended>(c - '0');
            if (seenPoint && digitsAfterPoint < kSaturated) {
                ++digitsAfterPoint;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }

    std::int64_t exponent = 0;
    if (i < size && charAt(i) == 'E') {
        ++i;
        bool negativeExponent = false;
        if (i < size && (charAt(i) == '+' || charAt(i) == '-')) {
            negativeExponent = charAt(i) == '-';
            ++i;
        }
        const std::size_t firstExponentDigit = i;
        for (; i < size && isDigit(charAt(i)); ++i) {
            exponent = std::min(exponent * 10 + (charAt(i) - '0'), kSaturated);
        }
        if (i == firstExponentDigit) {
            return 0.0;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != size) {
        return 0.0;
    }

    if (mantissa == 0.0) {
        return negative ? -0.0 : 0.0;
    }
    const std::int64_t power = exponent - digitsAfterPoint;
    // By squaring: exact while the power fits Extended's significand (up to 10^27 on x87), and
    // only a few roundings beyond.
    Extended scale = 1.0;
    Extended square = 10.0;
    for (std::int64_t rest = power < 0 ? -power : power; rest > 0; rest /= 2) {
        if (rest % 2 == 1) {
            scale *= square;
        }
        square *= square;
    }
    Extended result = power >= 0 ? mantissa * scale : mantissa / scale;
    if (std::isnan(result)) {
        // Only an infinite mantissa divided by an infinite scale gets here.
        return 0.0;
    }
    // Past the double range the conversion gives an infinity.
    return static_cast<double>(negative ? -result : result);
}

}  // namespace rechenstab
