// SPDX-License-Identifier: MIT
// The C functions of the loupe: a strip of the current rule drawn afresh around the hairline at
// a magnification, and a drag in it as the finer grip. One loupe per page; rs_loupe_paint comes
// before the others.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "canvas/device_scale.h"
#include "canvas/image.h"
#include "core/loupe.h"
#include "web/current_session.h"
#include "web/rgba_bytes.h"

namespace {

struct Loupe {
    rechenstab::LoupeView View;
    rechenstab::Image Picture;
    std::vector<std::uint8_t> Rgba;
    // The rule's x under the press and the loupe's x of the press, for the drag's moves.
    std::int64_t PressRuleX = 0;
    std::int64_t PressLoupeX = 0;
};

Loupe loupe;

rechenstab::RuleModel& Model() {
    return rechenstab::CurrentRuleSession().Model();
}

// The loupe's x of a drag as the x the rule's own drag would have reached.
int RuleDragX(int loupeX) {
    return int(rechenstab::LoupeDragX(loupe.PressRuleX, loupe.PressLoupeX, loupeX,
                                      loupe.View.Magnification));
}

}  // namespace

extern "C" {

// `width` device pixels at `magnification` times the rule's device scale, as high as the loupe
// is at that scale, so that at its default magnification it shows C's tenth numbers and D's
// numbers whole. Under a rule the page zoomed from `fittedScale` to its device scale it is no
// higher than at the fitted scale, or than the strip that shows the numbers on both sides of
// the slide's edge at `magnification` where that is higher: the rule keeps the screen. Never
// higher than `mostHeight` device pixels. The page sizes its canvas by rs_loupe_height. The
// rule's picture, words and render count stay as they are.
EMSCRIPTEN_KEEPALIVE void rs_loupe_paint(int width, int mostHeight, int magnification,
                                         double fittedScale) {
    using rechenstab::ToDevicePixels;
    rechenstab::RuleModel& model = Model();
    const rechenstab::RuleMetrics box = model.Metrics();
    const int ppi = model.PixelsPerInch();
    const int own = rechenstab::LoupeHeight(box, ppi);
    const int numbers = rechenstab::NumbersStripHeight(box, ppi) *
                        std::clamp(magnification, rechenstab::kLeastLoupeMagnification,
                                   rechenstab::kGreatestLoupeMagnification) /
                        rechenstab::kLeastLoupeMagnification;
    const int height = std::min(
        {ToDevicePixels(own, model.DeviceScale()),
         std::max(ToDevicePixels(own, fittedScale), ToDevicePixels(numbers, model.DeviceScale())),
         mostHeight});
    loupe.View = model.PaintLoupe({width, height, magnification}, loupe.Picture);
    rechenstab::CopyAsRgba(loupe.Picture, loupe.Rgba);
}

EMSCRIPTEN_KEEPALIVE const unsigned char* rs_loupe_pixels() {
    return loupe.Rgba.data();
}

EMSCRIPTEN_KEEPALIVE int rs_loupe_width() {
    return loupe.Picture.Width();
}

EMSCRIPTEN_KEEPALIVE int rs_loupe_height() {
    return loupe.Picture.Height();
}

// The rule's logical pixel at the strip's top-left corner, and the magnification drawn.
EMSCRIPTEN_KEEPALIVE double rs_loupe_left() {
    return double(loupe.View.Left);
}

EMSCRIPTEN_KEEPALIVE double rs_loupe_top() {
    return double(loupe.View.Top);
}

EMSCRIPTEN_KEEPALIVE int rs_loupe_magnification() {
    return loupe.View.Magnification;
}

// Mouse events in the loupe's logical pixels (the rule's device scale, not magnified): the
// press reaches the rule where the strip shows it, moves pass on a logical pixel per
// magnification's worth.
EMSCRIPTEN_KEEPALIVE void rs_loupe_mouse_down(int x, int y) {
    loupe.PressLoupeX = x;
    loupe.PressRuleX = loupe.View.RuleX(x);
    Model().PB1MouseDown(int(loupe.PressRuleX), int(loupe.View.RuleY(y)));
}

EMSCRIPTEN_KEEPALIVE void rs_loupe_mouse_move(int x, int shift) {
    Model().PB1MouseMove(RuleDragX(x), shift != 0);
}

EMSCRIPTEN_KEEPALIVE void rs_loupe_mouse_up(int x, int shift) {
    Model().PB1MouseUp(RuleDragX(x), shift != 0);
}

}  // extern "C"
