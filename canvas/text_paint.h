// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "canvas/color.h"
#include "canvas/font_face.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

// A text's glyphs at one size, set one after the other by their rounded advances without
// kerning. The glyphs belong to the face, which lives as long as the process.
struct TextLayout {
    std::vector<const GlyphBitmap*> glyphs;
    CellMetrics cell;
    std::int64_t width = 0;
};

TextLayout LayOutText(FontFace& face, int pixelSize, std::u32string_view text);

// The device pixels a text with the top-left corner of its character cell at (x, y) may
// change: its glyphs' boxes, and its cell if it has a background.
PixelBox TextBounds(const TextLayout& text, std::int64_t x, std::int64_t y, bool background);

// Blends the text in `color` with the top-left corner of its character cell at the picture's
// (x, y). The cell is painted in `background` first, if there is one.
void PaintText(PixelView view, const TextLayout& text, std::int64_t x, std::int64_t y,
               std::optional<Color> background, Color color = kBlack);

}  // namespace rechenstab
