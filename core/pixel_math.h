// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rechenstab {

// Far enough outside any image that clipping hides it, near enough that canvas arithmetic on it
// cannot overflow an int.
constexpr std::int64_t kFarOutside = std::int64_t{1} << 29;

// Hands a coordinate computed in 64 bits to the canvas; positions beyond kFarOutside are all
// off-screen alike.
constexpr int ToCanvas(std::int64_t v) {
    return int(std::clamp(v, -kFarOutside, kFarOutside));
}

// A floating-point coordinate becomes a pixel by rounding halves to even. rint rounds as
// nearbyint does but may flag the result inexact, which lets the compiler inline it: every tick
// is rounded twice per paint.
inline int RoundToPixel(double x) {
    if (!(x > -double(kFarOutside)))
        return int(-kFarOutside);
    if (x > double(kFarOutside))
        return int(kFarOutside);
    return int(std::rint(x));
}

// Pixel positions are 32-bit and wrap like the machine's integers instead of overflowing.
constexpr std::int32_t WrapToInt32(std::int64_t v) {
    return std::int32_t(std::uint32_t(std::uint64_t(v)));
}

}  // namespace rechenstab
