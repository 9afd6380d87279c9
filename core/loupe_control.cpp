// SPDX-License-Identifier: MIT
#include "core/loupe_control.h"

#include <algorithm>
#include <limits>

#include "canvas/device_scale.h"

namespace rechenstab {
namespace {

// The rule takes int pixels; a drag far off the strip stops at their ends.
int ToInt(std::int64_t x) {
    return int(std::clamp<std::int64_t>(x, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

}  // namespace

bool LoupeControl::SetShown(bool shown) {
    // False means nothing changed: the strip was already so, or a drag is under way.
    if (shown == shown_ || model_.Dragging())
        return false;
    shown_ = shown;
    return true;
}

bool LoupeControl::Turn(int steps) {
    const int before = magnification_;
    // Added in 64 bits, so a huge step count stops at a limit instead of overflowing. At the
    // greatest magnification a further step up returns false.
    magnification_ =
        int(std::clamp<std::int64_t>(std::int64_t{magnification_} + steps, kLeastLoupeMagnification,
                                     kGreatestLoupeMagnification));
    return magnification_ != before;
}

void LoupeControl::SetMagnification(int magnification) {
    magnification_ =
        std::clamp(magnification, kLeastLoupeMagnification, kGreatestLoupeMagnification);
}

void LoupeControl::PaintOnPage(int width, double windowHeight, double fittedScale, Image& into) {
    const int height =
        PageLoupeHeight(model_.Metrics(), model_.PixelsPerInch(), model_.DeviceScale(), fittedScale,
                        magnification_, windowHeight);
    // The mouse methods read positions through the view kept here, so they follow the strip as
    // last painted.
    view_ = model_.PaintLoupe({width, height, magnification_}, into);
}

void LoupeControl::Paint(int width, int height, Image& into) {
    const double scale = model_.DeviceScale();
    // The strip may show at less than the chosen magnification_, which is left alone and applies
    // again once the strip is high enough.
    const int shown =
        FittingMagnification(magnification_, height, model_.Metrics(), model_.PixelsPerInch());
    view_ = model_.PaintLoupe({ToDevicePixels(width, scale), ToDevicePixels(height, scale), shown},
                              into);
}

void LoupeControl::MouseDown(int x, int y) {
    // Both places of the press are kept, since moves are measured from them and not through view_,
    // which a repaint in mid-drag may shift.
    pressRuleX_ = view_.RuleX(x);
    pressLoupeX_ = x;
    model_.PB1MouseDown(ToInt(pressRuleX_), ToInt(view_.RuleY(y)));
}

void LoupeControl::MouseMove(int x, bool shift) {
    // Uses the magnification painted, not the one chosen. At 3, pressed at loupe x 90 over rule x
    // 200, a move to 100 hands on 200 + 10 / 3 = 203.
    model_.PB1MouseMove(ToInt(LoupeDragX(pressRuleX_, pressLoupeX_, x, view_.Magnification)),
                        shift);
}

void LoupeControl::MouseUp(int x, bool shift) {
    model_.PB1MouseUp(ToInt(LoupeDragX(pressRuleX_, pressLoupeX_, x, view_.Magnification)), shift);
}

}  // namespace rechenstab
