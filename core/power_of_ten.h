// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rechenstab {

// 10^t as e^(t · ln 10) in extended precision, rounded once; exactly 1 at t = 0, 10 at t = 1.
double PowerOfTen(double t);

// 10^(numerator / scaleLength) with ln 10 · numerator formed before the division, so that a
// reading follows its integer pixel distance.
double PowerOfTen(std::int32_t numerator, std::int32_t scaleLength);

}  // namespace rechenstab
