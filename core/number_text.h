#pragma once

#include <string>
#include <string_view>

namespace rechenstab {

// The number with a decimal comma, `decimals` digits rounded half away from zero, trailing
// zeros and a bare comma removed, no "-0"; padded with blanks in front to `width`.
std::string FormatNumber(double value, int width, int decimals);

// Reads a text of the form FormatNumber writes (also with exponent "e"/"E", a point, a sign and
// leading blanks) back into a number.
double NumberTextToValue(std::string_view text);

}  // namespace rechenstab
