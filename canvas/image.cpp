// SPDX-License-Identifier: MIT
#include "canvas/image.h"

#include <algorithm>

#include "canvas/span_fill.h"

namespace rechenstab {

// Sizes an image, fills it with white and reads single pixels with a bounds check.
Image::Image(int width, int height) {
    Reset(width, height);
}

void Image::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(std::size_t(width_) * std::size_t(height_), StoredPixel(kWhite));
}

std::optional<Color> Image::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return std::nullopt;
    // Drops the stored top byte: 0xFF336699 is returned as 0x336699.
    return Row(y)[x] & 0xFFFFFFu;
}

}  // namespace rechenstab
