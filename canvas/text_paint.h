// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "canvas/color.h"
#include "canvas/font_face.h"
#include "canvas/image.h"

namespace rechenstab {

// Blends `text` in black onto the image with the top-left corner of its character cell at
// (x, y), advancing by each glyph's rounded advance without kerning. The cell is painted in
// `background` first, if there is one.
void PaintText(Image& image, FontFace& face, int pixelSize, std::int64_t x, std::int64_t y,
               std::u32string_view text, std::optional<Color> background);

}  // namespace rechenstab
