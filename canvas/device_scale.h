#pragma once

#include <cmath>
#include <cstdint>

namespace rechenstab {

// The device pixel of logical coordinate v at `scale` device pixels to a logical one:
// round(v * scale), halves to even, so that shapes which meet in logical pixels still meet.
// Coordinates far outside any image saturate where image arithmetic cannot overflow.
inline int ToDevicePixels(std::int64_t v, double scale) {
    constexpr double kFar = double(std::int64_t{1} << 30);
    const double device = std::nearbyint(double(v) * scale);
    if (!(device > -kFar))
        return -int(std::int64_t{1} << 30);
    if (device > kFar)
        return int(std::int64_t{1} << 30);
    return int(device);
}

}  // namespace rechenstab
