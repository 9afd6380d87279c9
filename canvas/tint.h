// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas/color.h"

namespace rechenstab {

// Lays `color` over `count` pixels with the given coverages (0 none, 255 full): each channel c
// becomes (c * (255 - coverage) + t * coverage + 127) / 255, rounded down, t being the colour's;
// the pixels stay opaque. For black this is what DarkenPixels does, which black text keeps.
void TintPixels(std::uint32_t* pixels, const std::uint8_t* coverage, std::size_t count,
                Color color);

}  // namespace rechenstab
