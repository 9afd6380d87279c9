// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rechenstab {

// 0xRRGGBB. Images store it as 0xFFRRGGBB so that a screen image can wrap their memory as is.
using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (Color{r} << 16) | (Color{g} << 8) | Color{b};
}

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

}  // namespace rechenstab
