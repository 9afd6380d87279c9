// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rechenstab {

// The device pixel of logical coordinate v at `scale` device pixels to a logical one:
// round(v * scale), halves to even, so that shapes which meet in logical pixels still meet.
// Coordinates far outside any image saturate where image arithmetic cannot overflow.
inline int ToDevicePixels(std::int64_t v, double scale) {
    constexpr double kFar = double(std::int64_t{1} << 30);
    // rint rounds as nearbyint does but may flag the result inexact, which lets the compiler
    // inline it: every tick and label maps its coordinates.
    const double device = std::rint(double(v) * scale);
    if (!(device > -kFar))
        return -int(std::int64_t{1} << 30);
    if (device > kFar)
        return int(std::int64_t{1} << 30);
    return int(device);
}

// How many device pixels wide a one-pixel pen draws: the scale rounded as coordinates are, at
// least one so that nothing thin vanishes.
inline int PenPixels(double scale) {
    return std::max(1, ToDevicePixels(1, scale));
}

}  // namespace rechenstab
