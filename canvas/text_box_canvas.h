// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

// A canvas that paints nothing and notes the box each text is set in, in the device pixels of
// a picture `width` x `height` logical pixels at `scale`: the text's character cell, as wide as
// its advances, widened where a glyph reaches past it, and cut to the picture. A text wholly off
// the picture is not noted. How a scene's texts crowd each other at some size is so told from
// where the scene sets them, without painting.
class TextBoxCanvas : public Canvas {
public:
    TextBoxCanvas(int width, int height, double scale, int pixelsPerInch);

    void TextOut(int x, int y, std::string_view text) override;

    // In the order the texts were set.
    const std::vector<PixelBox>& TextBoxes() const { return textBoxes_; }

private:
    PixelBox picture_;
    std::vector<PixelBox> textBoxes_;
};

}  // namespace rechenstab
