// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "canvas/color.h"
#include "canvas/flood_fill.h"
#include "canvas/line_paint.h"
#include "canvas/pixel_view.h"
#include "canvas/text_paint.h"

namespace rechenstab {

// Canvas operations mapped to device pixels: each can be painted onto any part of the picture
// and lands there exactly as on the whole picture's image.
struct BoxDrawing {
    PixelBox box;
    std::int64_t cornerWidth = 0;
    std::int64_t cornerHeight = 0;
    int penWidth = 1;
    Color outline = kBlack;
    std::optional<Color> fill;
};

struct LineDrawing {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double scale = 1;
    LinePen pen;
};

struct TextDrawing {
    TextLayout text;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::optional<Color> background;
    Color color = kBlack;
};

// A flood fill's outcome: the region it found, in one colour.
struct RunsDrawing {
    std::vector<PixelRun> runs;
    Color color = kBlack;
};

using Drawing = std::variant<BoxDrawing, LineDrawing, TextDrawing, RunsDrawing>;

void Paint(PixelView view, const Drawing& drawing);

// Every device pixel the drawing may change lies in this box.
PixelBox Bounds(const Drawing& drawing);

// Whether a pixel the drawing changes may end up in `color`.
bool MayLeave(const Drawing& drawing, Color color);

// Whether a text darkening what lies under it may give `color`: it takes every channel below
// full, so only a colour none of whose channels is full.
bool DarkeningMayGive(Color color);

// The same for a text in `textColor`: where it covers a pixel at all, it moves each channel
// toward its own, so a full channel of the text cannot end at zero nor a zero one at full.
bool TextMayGive(Color textColor, Color color);

}  // namespace rechenstab
