// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "canvas/color.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

// The box between two corners, left <= right and top <= bottom.
PixelBox NormalisedBox(int x1, int y1, int x2, int y2);

// The shape is every pixel whose centre lies in the box with its corners cut to quarters of an
// ellipse cornerWidth wide and cornerHeight high (0 for square corners). Its outline is made of
// its pixels from which up to `penWidth` horizontal or vertical steps lead outside it, so that
// no 4-connected path leads from the inside out, or from the outside in, without stepping on the
// outline. The box is in the picture's device pixels.
void PaintRoundedBox(PixelView view, PixelBox box, std::int64_t cornerWidth,
                     std::int64_t cornerHeight, int penWidth, Color outline,
                     std::optional<Color> fill);

}  // namespace rechenstab
