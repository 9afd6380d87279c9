// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/scale.h"

namespace rechenstab {

// Where a scale puts a value, in pixels from its left index, and what it shows at a place;
// a place is taken modulo the scale length, as the rule's copies and its two indices make it.
struct ScalePlaces {
    ScalePlaces(const Scale& scale, std::int64_t scaleLength)
        : scale(scale), scaleLength(scaleLength), shift(scale.FoldShift(scaleLength)) {}

    const Scale& scale;
    std::int64_t scaleLength;
    // Pixels the scale is shifted right, wrapping round: the fold shift of CF and DF, else 0.
    std::int64_t shift;

    // In [0, scaleLength): a logarithmic scale takes the value's digits, a linear one its
    // units modulo ten.
    double PlaceOf(double value) const;
    // The scale's own number at `pixels` from D's left index: 1 … 10 or 0 … 10.
    double ValueAt(double pixels) const;
};

// The distance from `place` to the nearest of `target` + k · scaleLength.
double DistanceModulo(double place, double target, std::int64_t scaleLength);

}  // namespace rechenstab
