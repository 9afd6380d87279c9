// SPDX-License-Identifier: MIT
#include "core/loupe.h"

#include <algorithm>
#include <cmath>

#include "canvas/device_scale.h"

namespace rechenstab {
namespace {

int Within(int magnification) {
    return std::clamp(magnification, kLeastLoupeMagnification, kGreatestLoupeMagnification);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The first of `span` logical pixels centred on `centre`, kept within 0 .. size where they fit.
std::int64_t Centred(double centre, double span, std::int64_t size) {
    const auto first = std::int64_t(std::floor(centre - span / 2));
    const auto last = std::int64_t(std::floor(double(size) - span));
    return std::clamp<std::int64_t>(first, 0, std::max<std::int64_t>(last, 0));
}

}  // namespace

DevicePoint LoupeView::Origin() const {
    return {ToDevicePixels(Left, Scale), ToDevicePixels(Top, Scale)};
}

std::int64_t LoupeView::RuleX(std::int64_t loupeX) const {
    return Left + FloorDiv(loupeX, Magnification);
}

std::int64_t LoupeView::RuleY(std::int64_t loupeY) const {
    return Top + FloorDiv(loupeY, Magnification);
}

LoupeView PlaceLoupe(RuleKind rule, const RuleMetrics& box, std::int64_t hairlineX,
                     double deviceScale, const LoupeStrip& strip) {
    LoupeView view;
    view.Width = std::max(strip.Width, 0);
    view.Height = std::max(strip.Height, 0);
    view.Magnification = Within(strip.Magnification);
    view.Scale = view.Magnification * deviceScale;
    // The hairline covers the logical column hairlineX, so its middle is half a pixel on.
    view.Left = Centred(double(hairlineX) + 0.5, view.Width / view.Scale, box.Width);
    const std::int64_t slideMeetsStator =
        rule == RuleKind::CD ? box.UpperStatorTop() : box.FoldedDTop();
    view.Top = Centred(double(slideMeetsStator), view.Height / view.Scale, box.Height);
    return view;
}

std::int64_t LoupeDragX(std::int64_t pressRuleX, std::int64_t pressLoupeX, std::int64_t loupeX,
                        int magnification) {
    // Toward zero, so that the part stays put until the mouse has gone a whole step either way.
    return pressRuleX + (loupeX - pressLoupeX) / Within(magnification);
}

}  // namespace rechenstab
