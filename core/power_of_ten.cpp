// SPDX-License-Identifier: MIT
#include "core/power_of_ten.h"

#include <cmath>
#include <numbers>

#include "core/extended.h"

namespace rechenstab {
namespace {

// Raises ten to a power through the exponential function, returning the end values directly and
// rounding to double only in Exp.
const Extended kLn10 = std::numbers::ln10_v<Extended>;

double Exp(Extended x) {
    return double(std::exp(x));
}

}  // namespace

double PowerOfTen(double t) {
    if (t == 0)
        return 1;
    if (t == 1)
        return 10;
    return Exp(static_cast<Extended>(t) * kLn10);
}

double PowerOfTen(std::int32_t numerator, std::int32_t scaleLength) {
    // Tested first, so 0 of 0 gives 1 and never reaches the division.
    if (numerator == 0)
        return 1;
    if (numerator == scaleLength)
        return 10;
    return Exp(kLn10 * numerator / scaleLength);
}

}  // namespace rechenstab
