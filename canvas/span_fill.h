// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "canvas/color.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

inline std::uint32_t StoredPixel(Color color) {
    return 0xFF000000u | (color & 0xFFFFFFu);
}

// Sets `count` pixels from `at` on, with the widest stores the processor has: the rule's bodies
// are most of the pixels a paint writes.
void FillManyPixels(std::uint32_t* at, std::size_t count, std::uint32_t value);

// The same, without a call for the few pixels of an outline or a tick.
inline void FillPixels(std::uint32_t* at, std::size_t count, std::uint32_t value) {
    if (count > 8) {
        FillManyPixels(at, count, value);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        at[i] = value;
}

// Paints columns x1 .. x2 of row y in the view's own coordinates, whatever part of them lies in
// the view.
inline void FillSpan(PixelView view, std::int64_t y, std::int64_t x1, std::int64_t x2,
                     Color color) {
    if (y < 0 || y >= view.Height())
        return;
    const std::int64_t from = std::max<std::int64_t>(x1, 0);
    const std::int64_t to = std::min<std::int64_t>(x2, view.Width() - 1);
    if (from > to)
        return;
    FillPixels(view.Row(int(y)) + from, std::size_t(to - from + 1), StoredPixel(color));
}

}  // namespace rechenstab
