// SPDX-License-Identifier: MIT
#include "canvas/image.h"

#include <algorithm>
#include <new>

#include "canvas/span_fill.h"

namespace rechenstab {

// Sizes and whitens the pixel buffer through Reset, which the constructor shares, so there a
// refused size shows only as a 0 x 0 image.
Image::Image(int width, int height) {
    Reset(width, height);
}

bool Image::Reset(int width, int height) {
    // In 64 bits: the web build's size_t is 32 bits wide, where the product could wrap below
    // the cap.
    const std::uint64_t area =
        std::uint64_t(std::max(width, 0)) * std::uint64_t(std::max(height, 0));
    // Zeroed first, so both failure returns leave the image empty.
    width_ = 0;
    height_ = 0;
    if (area > kMaxImagePixels) {
        pixels_ = std::vector<std::uint32_t>();
        return false;
    }
    const auto pixels = std::size_t(area);
    try {
        // With room for 1000 pixels, a need of 499 reallocates and 500 reuses the buffer.
        if (pixels < pixels_.capacity() / 2)
            pixels_ = std::vector<std::uint32_t>(pixels, StoredPixel(kWhite));
        else
            pixels_.assign(pixels, StoredPixel(kWhite));
    } catch (const std::bad_alloc&) {
        pixels_ = std::vector<std::uint32_t>();
        return false;
    }
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    return true;
}

std::optional<Color> Image::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return std::nullopt;
    // Drops the top byte: 0xFF102030 gives 0x102030.
    return Row(y)[x] & 0xFFFFFFu;
}

}  // namespace rechenstab
