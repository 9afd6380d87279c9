// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/scale.h"

namespace rechenstab {

// The scales of the school rules, by their letters: A, B, C, CI, D, K, L, LL1, LL2, LL3, P, S,
// ST, T. Angles are in decimal degrees. Each is named at its left end.
const Scale& SchoolScale(std::string_view name);

// A number read on the scale as texts write it: an angle with its degree sign ("30,5°").
std::string ScaleValueText(std::string_view name, std::string number);

}  // namespace rechenstab
