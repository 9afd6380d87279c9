// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace rechenstab {

// The number with `decimals` digits rounded half away from zero and padded with blanks in front
// to `width`, then trailing zeros and a bare point removed, "-0" made "0" and the point written
// as the catalogue's decimal separator, a comma in German. Infinities give "∞" or "-∞", NaN an
// empty text.
std::string FormatNumber(double value, int width, int decimals);

// Reads a text of the form FormatNumber writes (also with exponent "e"/"E", a point, a sign and
// leading blanks) back into a number.
double NumberTextToValue(std::string_view text);

}  // namespace rechenstab
