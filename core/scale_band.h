// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "core/scale.h"

namespace rechenstab {

// Every text on the rule is set in the canvas's default family at this size.
constexpr int kRuleFontPoints = 9;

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
};

// Paints `scale` as one band with horizontal offset `a` and top edge `y`: body in the fill colour
// set just before, ticks standing on its bottom edge or hanging from its top as the scale's
// point. The body spans x = a+20 .. a+RuleLength+19, the left index is at a+40, the right at
// a+RuleLength; a folded scale stands its fold shift further right, wrapping one scale length
// back where it passes the right index. Leaves the pen in TickColor and the fill clear.
void DrawScaleBand(Canvas& canvas, const Scale& scale, const BandSettings& band, int a, int y);

}  // namespace rechenstab
