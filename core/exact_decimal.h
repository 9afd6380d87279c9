// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace rechenstab {

// Decimal digits of a non-negative number; the point stands after the first `pointPos` digits,
// and positions past the end of `digits` are zeros.
struct DecimalDigits {
    std::string digits;
    std::size_t pointPos = 0;
};

// Every digit of the magnitude of a finite double, unrounded: the integer part without leading
// zeros (but at least "0"), then all the fraction digits up to the last nonzero one. Worked out
// here because printf follows the C locale, which a GUI program may have switched to one with a
// decimal comma, and floating-point to_chars is missing from older standard libraries (libc++ 13,
// as Emscripten ships it).
DecimalDigits ExactDecimalDigits(double value);

}  // namespace rechenstab
