// SPDX-License-Identifier: MIT
#include "practice/decimal_argument.h"

#include <limits>
#include <locale>
#include <sstream>

namespace rechenstab {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "d.ddd" followed by `exponentPart`, read in the classic locale: a window program may have
// switched the C locale to one with a decimal comma, and the web build's library has no
// from_chars for doubles.
double ReadScientific(const std::string& digits, const std::string& exponentPart) {
    std::istringstream text(digits.substr(0, 1) + "." + digits.substr(1) + exponentPart);
    text.imbue(std::locale::classic());
    double value = 0;
    if (!(text >> value))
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
