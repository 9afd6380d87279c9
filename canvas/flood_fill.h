// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

// Columns left .. right of row y, in a picture's device pixels.
struct PixelRun {
    std::int64_t y = 0;
    std::int64_t left = 0;
    std::int64_t right = 0;
};

// The pixels of the view reachable from the picture's (x, y) through horizontal and vertical
// neighbours that are not `border`, as runs; none for a seed outside the view or on `border`.
// Works with an explicit stack of row runs, so any image size is safe.
std::vector<PixelRun> BorderedRegion(PixelView view, std::int64_t x, std::int64_t y, Color border);

}  // namespace rechenstab
