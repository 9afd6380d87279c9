// SPDX-License-Identifier: MIT
#include "practice/rule_places.h"

#include <cmath>

#include "core/power_of_ten.h"

namespace rechenstab {
namespace {

// Converts between values and pixel places on a scale that repeats every length, with Wrap
// bringing each place into one period, even a negative one that fmod leaves negative: -30 on
// length 100 becomes 70.
double Wrap(double place, double length) {
    const double wrapped = std::fmod(place, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

}  // namespace

double ScalePlaces::PlaceOf(double value) const {
    const double s = double(scaleLength);
    const double fromIndex =
        mode == ScaleMode::Logarithmic ? std::log10(value) * s : value / 10 * s;
    return Wrap(fromIndex + double(shift), s);
}

double ScalePlaces::ValueAt(double pixels) const {
    const double s = double(scaleLength);
    const double fromIndex = Wrap(pixels - double(shift), s);
    return mode == ScaleMode::Logarithmic ? PowerOfTen(fromIndex / s) : fromIndex / s * 10;
}

double DistanceModulo(double place, double target, std::int64_t scaleLength) {
    // Measures both ways round: places 2 and 98 on length 100 are 4 apart, not 96.
    const double d = Wrap(place - target, double(scaleLength));
    return std::fmin(d, double(scaleLength) - d);
}

}  // namespace rechenstab
