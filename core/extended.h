// SPDX-License-Identifier: MIT
#pragma once

#include <limits>

namespace rechenstab {

// Arithmetic that needs a 64-bit significand. On x86-64 long double is the x87 80-bit type with
// a 64-bit significand, and the readings and tick positions were pinned with it, including where
// it rounds twice (first to 64 bits, then to the double). Where long double is IEEE binary128
// (wasm32 under Emscripten, ARM64 Linux) the same code builds, and its 113 bits give the nearest
// double where x87's second rounding goes to the other neighbour. Where long double is plain
// double the code builds too, but nothing is computed beyond double precision.
using Extended = long double;

inline constexpr bool kExtendedIsX87 = std::numeric_limits<Extended>::digits == 64;

}  // namespace rechenstab
