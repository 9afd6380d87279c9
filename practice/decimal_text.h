// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace rechenstab {

// `value` with the catalogue's decimal separator to at most `figures` significant figures, the last
// rounded half away from zero on its decimal digits, without trailing zeros and without digit
// grouping; any finite value, however small ("0,00000000000000000001") or large.
std::string FiguresText(double value, int figures);

// A decimal text ("103500,25", "-15640") with its integer digits grouped by threes when there
// are five or more of them, the catalogue's digit-group separator between the groups
// ("103 500,25").
std::string GroupedDigits(std::string_view text);

}  // namespace rechenstab
