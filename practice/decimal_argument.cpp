// SPDX-License-Identifier: MIT
#include "practice/decimal_argument.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace rechenstab {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "d.ddd" followed by `exponentPart`, read by from_chars, which rounds once and needs no locale.
double ReadScientific(const std::string& digits, const std::string& exponentPart) {
    const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + exponentPart;
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range)
        return exponentPart.find('-') == std::string::npos ? std::numeric_limits<double>::infinity()
                                                           : 0.0;
    return value;
}

}  // namespace

double DecimalArgument::Value() const {
    if (IsZero())
        return negative ? -0.0 : 0.0;
    const double magnitude = ReadScientific(digits, 'e' + std::to_string(exponent));
    return negative ? -magnitude : magnitude;
}

double DecimalArgument::Mantissa() const {
    return IsZero() ? 0.0 : ReadScientific(digits, "");
}

std::optional<DecimalArgument> ParseDecimalArgument(std::string_view text) {
    DecimalArgument number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    bool seenSeparator = false;
    bool seenDigit = false;
    // Digits before the separator, counted from the first significant one.
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',' || c == '.') {
            if (seenSeparator)
                return std::nullopt;
            seenSeparator = true;
        } else if (IsDigit(c)) {
            seenDigit = true;
            if (c == '0' && number.digits.empty()) {
                leadingFractionZeros += seenSeparator;
                continue;
            }
            number.digits += c;
            integerDigits += !seenSeparator;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    number.exponent = integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1;
    return number;
}

}  // namespace rechenstab
