// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "core/scale_mode.h"

namespace rechenstab {

// Every text on the rule is set in the canvas's default family at this size.
constexpr int kRuleFontPoints = 9;

// What a band reads besides its canvas and its own position. One scale length
// s = RuleLength - 40 is one decade (logarithmic) or ten units (linear).
struct BandSettings {
    std::int64_t RuleLength = 0;
    std::int64_t BandHeight = 120;
    ScaleMode Mode = ScaleMode::Logarithmic;
    // Number at the left index of a linear band; the right index carries NumberingBase + 10.
    int NumberingBase = 0;
    // Folded bands (CF, DF) stand this many pixels further right, wrapping one scale length
    // back where they pass the right index; 0 draws an ordinary band.
    int FoldShift = 0;
    bool SkipBody = false;
    // The folded rule paints its slide's two scales on one body: a band filled with SlideColor
    // then gets a body of twice the height.
    bool SlideBodySpansTwoBands = false;
};

// Paints one band with horizontal offset `a` and top edge `y`: body in the fill colour set just
// before, ticks standing on its bottom edge ("Skale C") or hanging from its top ("Skale D").
// The body spans x = a+20 .. a+RuleLength+19, the left index is at a+40, the right at
// a+RuleLength. Leaves the pen in TickColor and the fill clear.
void DrawScaleBand(Canvas& canvas, const BandSettings& band, int a, int y, bool HangingTicks);

}  // namespace rechenstab
