// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "canvas/color.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

struct LinePen {
    Color color = kBlack;
    // Device pixels across the line, and the length of a dot and of a gap along it.
    int width = 1;
    // `width` pixels on, as many off, counted from the start pixel.
    bool dotted = false;
    // What a dotted line's gaps are painted with; none leaves them untouched.
    std::optional<Color> gapColor;
};

// Bresenham from logical (x1, y1) up to, but not including, (x2, y2), each logical pixel drawn
// as the device pixels `scale` maps it to, `pen.width` of them across. Only the steps that land
// in the view are walked, so far-away end points cost nothing.
void PaintLine(PixelView view, int x1, int y1, int x2, int y2, double scale, const LinePen& pen);

// The device pixels such a line may cover.
PixelBox LineBounds(int x1, int y1, int x2, int y2, double scale, int width);

}  // namespace rechenstab
