// SPDX-License-Identifier: MIT
#include "core/legible_box.h"

#include <algorithm>
#include <cstddef>

namespace rechenstab {

namespace {

bool Parted(const PixelBox& a, const PixelBox& b) {
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

}  // namespace

int OverlappingPairs(std::span<const PixelBox> boxes) {
    int pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            pairs += Parted(boxes[i], boxes[j]) ? 0 : 1;
    }
    return pairs;
}

BoxSize LeastLegibleBox(BoxSize full, BoxSize least, const std::function<bool(BoxSize)>& legible) {
    // Downward from the full box to the first size that is not legible: a size below it may be
    // legible again by a lucky rounding, but the window could not shrink there without passing
    // the illegible one.
    BoxSize box{std::max(full.Width, least.Width), std::max(full.Height, least.Height)};
    while (box.Width > least.Width && legible({box.Width - 1, box.Height}))
        --box.Width;
    while (box.Height > least.Height && legible({box.Width, box.Height - 1}))
        --box.Height;
    return box;
}

}  // namespace rechenstab
