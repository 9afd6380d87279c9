// SPDX-License-Identifier: MIT
// The C functions of the loupe: a strip of the current rule drawn afresh around the hairline at
// a magnification, and a drag in it as the finer grip. One loupe per page; rs_loupe_paint comes
// before the others.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "canvas/image.h"
#include "core/loupe_control.h"
#include "web/current_session.h"
#include "web/rgba_bytes.h"

namespace {

rechenstab::Image picture;
std::vector<std::uint8_t> rgba;

rechenstab::LoupeControl& Loupe() {
    return rechenstab::CurrentRuleSession().Loupe();
}

}  // namespace

extern "C" {

// `width` device pixels at `magnification` times the rule's device scale, as high as
// PageLoupeHeight allows in a window `windowHeight` device pixels high under a rule the page
// zoomed from `fittedScale`. The page sizes its canvas by rs_loupe_height. The rule's picture,
// words and render count stay as they are.
EMSCRIPTEN_KEEPALIVE void rs_loupe_paint(int width, double windowHeight, int magnification,
                                         double fittedScale) {
    rechenstab::LoupeControl& loupe = Loupe();
    loupe.SetMagnification(magnification);
    loupe.PaintOnPage(width, windowHeight, fittedScale, picture);
    rechenstab::CopyAsRgba(picture, rgba);
}

EMSCRIPTEN_KEEPALIVE const unsigned char* rs_loupe_pixels() {
    return rgba.data();
}

EMSCRIPTEN_KEEPALIVE int rs_loupe_width() {
    return picture.Width();
}

EMSCRIPTEN_KEEPALIVE int rs_loupe_height() {
    return picture.Height();
}

// The rule's logical pixel at the strip's top-left corner, and the magnification drawn.
EMSCRIPTEN_KEEPALIVE double rs_loupe_left() {
    return double(Loupe().View().Left);
}

EMSCRIPTEN_KEEPALIVE double rs_loupe_top() {
    return double(Loupe().View().Top);
}

EMSCRIPTEN_KEEPALIVE int rs_loupe_magnification() {
    return Loupe().View().Magnification;
}

// Mouse events in the loupe's logical pixels (the rule's device scale, not magnified): the
// press reaches the rule where the strip shows it, moves pass on a logical pixel per
// magnification's worth.
EMSCRIPTEN_KEEPALIVE void rs_loupe_mouse_down(int x, int y) {
    Loupe().MouseDown(x, y);
}

EMSCRIPTEN_KEEPALIVE void rs_loupe_mouse_move(int x, int shift) {
    Loupe().MouseMove(x, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void rs_loupe_mouse_up(int x, int shift) {
    Loupe().MouseUp(x, shift != 0);
}

}  // extern "C"
