// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace rechenstab {

// An image that can be partly transparent, for icons: pixels 0xAARRGGBB with alpha not
// premultiplied, rows top to bottom without padding (the layout of QImage::Format_ARGB32).
// Clear all over when made; negative sizes count as 0.
struct ArgbImage {
    ArgbImage(int width, int height);

    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t& At(int x, int y) { return Pixels[std::size_t(y) * std::size_t(Width) + x]; }
    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + x]; }
};

inline ArgbImage::ArgbImage(int width, int height)
    : Width(width > 0 ? width : 0),
      Height(height > 0 ? height : 0),
      Pixels(std::size_t(Width) * std::size_t(Height), 0) {}

}  // namespace rechenstab
