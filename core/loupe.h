// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "canvas/pixel_view.h"
#include "core/rule_metrics.h"

namespace rechenstab {

struct RuleDescription;

constexpr int kLeastLoupeMagnification = 2;
constexpr int kGreatestLoupeMagnification = 8;
constexpr int kDefaultLoupeMagnification = 3;

// The loupe's strip in device pixels, and how much it magnifies the rule.
struct LoupeStrip {
    int Width = 0;
    int Height = 0;
    // Brought into kLeastLoupeMagnification .. kGreatestLoupeMagnification.
    int Magnification = kDefaultLoupeMagnification;
};

// Which part of the rule a strip shows: the rule drawn afresh at Scale device pixels to a
// logical one, from the logical pixel (Left, Top) on.
struct LoupeView {
    int Width = 0;
    int Height = 0;
    int Magnification = kDefaultLoupeMagnification;
    double Scale = 1;
    std::int64_t Left = 0;
    std::int64_t Top = 0;

    // The device pixel of the rule drawn at Scale that is the strip's top-left one.
    DevicePoint Origin() const;
    // The rule's logical pixel under the loupe's (x, y), in the loupe's own logical pixels,
    // of which Magnification make one of the rule's.
    std::int64_t RuleX(std::int64_t loupeX) const;
    std::int64_t RuleY(std::int64_t loupeY) const;
};

// The strip's height in the rule's logical pixels: at the default magnification it shows the
// rule from C's tenth numbers (1,1 .. 1,9, the numbers nearest the edge where the slide meets
// the stator), whole, with C's ticks under them, down to the foot of D's numbers below the
// edge, the lowest of which, those of the whole numbers, hang 96 of the band's 120 tick units
// deep. The rule's texts grow with `pixelsPerInch`.
int LoupeHeight(const RuleMetrics& box, int pixelsPerInch);

// The magnification a strip `stripHeight` logical pixels high shows at when the wheel chose
// `chosen`: that on a strip as high as LoupeHeight or higher; the least on a lower one, which a
// low screen leaves, where PlaceLoupe puts the numbers on both sides of the slide's edge.
int FittingMagnification(int chosen, int stripHeight, const RuleMetrics& box, int pixelsPerInch);

// The least strip that shows, at the least magnification, C's and D's tenth numbers on both
// sides of the slide's edge: what a low screen keeps for the strip, the rule giving way to it.
int NumbersStripHeight(const RuleMetrics& box, int pixelsPerInch);

// The paint box's height when it shares `height` logical pixels with the loupe's strip under
// it: the tallest box whose strip still fits, so that showing the strip under a box and taking
// it away again leave the box as it was.
int RuleHeightBesideLoupe(int width, int height, int pixelsPerInch, BandDivision division = {});

// The strip at Magnification times the rule's device scale, centred across on the hairline;
// up and down, where the slide meets the stator (the rule's SlideMeetsStator) stands as far below
// the strip's top at every magnification as at the default one, where a strip LoupeHeight high
// shows what it says; so the wheel magnifies about the hairline's crossing with that edge. A strip
// lower than that, in device rows as the canvas rounds LoupeHeight, shows C's and D's tenth numbers
// on both sides of the edge, centred, as far as they fit. Moved within the paint box where it would
// stick out.
LoupeView PlaceLoupe(const RuleDescription& rule, const RuleMetrics& box, std::int64_t hairlineX,
                     double deviceScale, int pixelsPerInch, const LoupeStrip& strip);

// A drag in the loupe as a finer grip: the mouse x to hand the rule when the drag was pressed
// at loupe x `pressLoupeX`, which lay over the rule's `pressRuleX`, and has reached loupe x
// `loupeX`. The grabbed part moves one logical pixel for each `magnification` loupe pixels.
std::int64_t LoupeDragX(std::int64_t pressRuleX, std::int64_t pressLoupeX, std::int64_t loupeX,
                        int magnification);

// A web page's strip takes at most this share of its window's height.
constexpr double kPageLoupeMostShare = 0.5;

// A web page's strip under a rule drawn at `deviceScale`, in device pixels: as high as the
// loupe is at that scale (LoupeHeight), so that at the default magnification it shows C's tenth
// numbers and D's numbers whole. Under a rule the page zoomed from `fittedScale` it is no higher
// than at the fitted scale, or than the strip that shows the numbers on both sides of the
// slide's edge at `magnification` where that is higher: the rule keeps the screen. Never higher
// than kPageLoupeMostShare of a window `windowHeight` device pixels high, nor lower than one.
int PageLoupeHeight(const RuleMetrics& box, int pixelsPerInch, double deviceScale,
                    double fittedScale, int magnification, double windowHeight);

}  // namespace rechenstab
