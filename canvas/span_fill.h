#pragma once

#include <algorithm>
#include <cstdint>

#include "canvas/color.h"
#include "canvas/image.h"

namespace rechenstab {

inline std::uint32_t StoredPixel(Color color) {
    return 0xFF000000u | (color & 0xFFFFFFu);
}

// Paints columns x1 .. x2 of row y, whatever part of them lies on the image.
inline void FillSpan(Image& image, std::int64_t y, std::int64_t x1, std::int64_t x2, Color color) {
    if (y < 0 || y >= image.Height())
        return;
    const std::int64_t from = std::max<std::int64_t>(x1, 0);
    const std::int64_t to = std::min<std::int64_t>(x2, image.Width() - 1);
    if (from > to)
        return;
    std::uint32_t* row = image.Row(int(y));
    std::fill(row + from, row + to + 1, StoredPixel(color));
}

}  // namespace rechenstab
