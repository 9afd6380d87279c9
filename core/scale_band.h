// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "canvas/canvas.h"
#include "core/scale.h"

namespace rechenstab {

// Every text on the rule is set in the canvas's default family at this size.
constexpr int kRuleFontPoints = 9;

// A tick as a band draws it, in logical pixels: the value it stands for, its column, the first
// and the last row it covers (the last above the first for a tick of no length), and the number
// written at it, if any.
struct DrawnTick {
    std::string_view Scale;
    double Value;
    int X;
    std::int64_t Top;
    std::int64_t Bottom;
    std::string_view Text;
};

// Told of every tick in the order it is drawn.
using TickListener = std::function<void(const DrawnTick&)>;

// What a band reads besides its canvas, its scale and its own position. One scale length
// s = RuleLength - 40 is one decade (logarithmic) or ten units (linear).
struct BandSettings {
    std::int64_t RuleLength = 0;
    std::int64_t BandHeight = 120;
    bool SkipBody = false;
    // The folded rule paints its slide's two scales on one body: a band filled with SlideColor
    // then gets a body of twice the height.
    bool SlideBodySpansTwoBands = false;
    // A body this many bands high, for the scales drawn onto it after.
    int BodyBands = 1;
    const TickListener* Ticks = nullptr;
};

// Paints `scale` as one band with horizontal offset `a` and top edge `y`: body in the fill colour
// set just before, ticks standing on its bottom edge or hanging from its top as the scale's
// point. The body spans x = a+20 .. a+RuleLength+19, the left index is at a+40, the right at
// a+RuleLength; a folded scale stands its fold shift further right, wrapping one scale length
// back where it passes the right index. Leaves the pen in TickColor and the fill clear.
void DrawScaleBand(Canvas& canvas, const Scale& scale, const BandSettings& band, int a, int y);

}  // namespace rechenstab
