// SPDX-License-Identifier: MIT
#include "canvas/text_box_canvas.h"

#include "canvas/device_scale.h"
#include "canvas/font_face.h"
#include "canvas/image.h"
#include "canvas/text_paint.h"
#include "canvas/utf8.h"

namespace rechenstab {

namespace {

// Every drawing clips to this image's no pixels; nothing is ever written into it.
Image& NoPixels() {
    // Built on first use, so it exists by the time a base constructor takes a reference to it; all
    // these canvases share it.
    static Image none;
    return none;
}

}  // namespace

TextBoxCanvas::TextBoxCanvas(int width, int height, double scale, int pixelsPerInch)
    : Canvas(NoPixels(), width, height, scale, pixelsPerInch),
      picture_{0, 0, ToDevicePixels(width, scale), ToDevicePixels(height, scale)} {}

void TextBoxCanvas::TextOut(int x, int y, std::string_view text) {
    FontFace* face = FindFontFace(FontFamily());
    // Without a face there is nothing to measure, so the list can hold fewer boxes than there were
    // calls.
    if (!face)
        return;
    const TextLayout layout = LayOutText(*face, FontPixelSize(), DecodeUtf8(text));
    // Asking for the background brings in the whole cell, so blanks get a box too.
    const PixelBox box =
        Intersection(TextBounds(layout, ToDevicePixels(x, Scale()), ToDevicePixels(y, Scale()),
                                /*background=*/true),
                     picture_);
    if (!box.Empty())
        textBoxes_.push_back(box);
}

}  // namespace rechenstab
