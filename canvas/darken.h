// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace rechenstab {

// Lays black over `count` pixels with the given coverages (0 none, 255 full): each channel c
// becomes (c * (255 - coverage) + 127) / 255, rounded down; the pixels stay opaque.
void DarkenPixels(std::uint32_t* pixels, const std::uint8_t* coverage, std::size_t count);

}  // namespace rechenstab
