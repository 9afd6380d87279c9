// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rechenstab {

// A number as a command line gives it: an optional sign, digits and at most one decimal comma
// or point ("2,5", "-0.4", ",5", "3."). Exponents, blanks, "inf" and "nan" are no such number.
struct DecimalArgument {
    bool negative = false;
    // The digits from the first significant one on; empty for zero.
    std::string digits;
    // The power of ten of the first significant digit.
    long long exponent = 0;

    bool IsZero() const { return digits.empty(); }
    // The value, 0 or an infinity where it leaves the range of a double.
    double Value() const;
    // The digits read with the decimal point after the first: the number brought into the
    // decade 1 … 10 (10 itself only where a long run of nines rounds up). 0 for zero.
    double Mantissa() const;
};

std::optional<DecimalArgument> ParseDecimalArgument(std::string_view text);

}  // namespace rechenstab
