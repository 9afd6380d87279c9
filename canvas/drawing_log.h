// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "canvas/drawing.h"
#include "canvas/flood_fill.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

// Everything drawn on a picture, white at first, whose image holds only part of it: a flood
// fill or a pixel read that depends on the rest paints just as much of it as it needs.
class DrawingLog {
public:
    explicit DrawingLog(const PixelBox& picture) : picture_(picture) {}

    // Paints the drawing as far as it lands in `view`, and keeps it.
    void Draw(PixelView view, Drawing drawing);

    // The colour of the picture's pixel (x, y), which lies on it.
    Color PixelAt(std::int64_t x, std::int64_t y) const;
    // What BorderedRegion finds from (x, y) on the whole picture.
    std::vector<PixelRun> BorderedRegion(std::int64_t x, std::int64_t y, Color border) const;

private:
    struct Entry {
        Drawing drawing;
        PixelBox bounds;
    };

    std::size_t FirstThatMayLeave(Color border) const;
    // Paints the drawings from `from` on, as far as they reach into the view.
    void Replay(PixelView view, std::size_t from) const;

    PixelBox picture_;
    std::vector<Entry> entries_;
};

}  // namespace rechenstab
