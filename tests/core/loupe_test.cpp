// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "core/loupe.h"

namespace rechenstab {
namespace {

// Checks how a magnified strip is placed over a rule and how its pixels map back to rule pixels.
// PlaceLoupe limits the asked magnification, centres the strip on the hairline and on the edge
// where the slide meets the body, and keeps its corner within the rule. The resulting LoupeView
// gives that corner in device pixels through Origin and turns loupe pixels into rule pixels
// through RuleX and RuleY. LoupeDragX works separately, turning travel in the loupe into travel on
// the rule, and rounds leftward distances differently from RuleX.
TEST(Loupe, CentresOnTheHairlineAndTheSlidesEdgeWithinTheBox) {
    struct Case {
        const char* name;
        RuleKind rule;
        int width, height;
        std::int64_t hairline;
        double deviceScale;
        // Width and height in device pixels, then the asked magnification, which may lie outside
        // the range of 2 to 8 that is granted.
        LoupeStrip strip;
        int magnification;
        // The strip covers width / (magnification * deviceScale) rule pixels, half of them left of
        // the hairline: 1164 / 3 = 388, so 210 - 194 = 16. For the hairline at 1124 that would be
        // 930, which is limited to 1164 - 388 = 776.
        std::int64_t left, top;
    };
    // The default sliderule's C meets D at y = 141, the default foldedrule's at y = 300.
    const Case cases[] = {
        {"sliderule at rest", RuleKind::CD, 1164, 539, 210, 1, {1164, 120, 3}, 3, 16, 121},
        {"hairline on D's left index", RuleKind::CD, 1164, 539, 40, 1, {1164, 120, 3}, 3, 0, 121},
        {"hairline on D's right index",
         RuleKind::CD,
         1164,
         539,
         1124,
         1,
         {1164, 120, 3},
         3,
         776,
         121},
        {"eight times, a fraction of a pixel across",
         RuleKind::CD,
         1164,
         539,
         600,
         1,
         {1164, 120, 8},
         8,
         527,
         133},
        {"twice on a screen at 125 %",
         RuleKind::CD,
         1164,
         539,
         500,
         1.25,
         {1000, 200, 2},
         2,
         300,
         101},
        {"less than twice asked", RuleKind::CD, 1164, 539, 500, 1, {1164, 120, 1}, 2, 209, 111},
        {"more than eight times asked",
         RuleKind::CD,
         1164,
         539,
         600,
         1,
         {1164, 120, 12},
         8,
         527,
         133},
        {"strip wider than the rule", RuleKind::CD, 300, 200, 150, 1, {1164, 120, 2}, 2, 0, 27},
        {"strip reaching above the rule", RuleKind::CD, 1164, 539, 210, 1, {1164, 600, 2}, 2, 0, 0},
        {"foldedrule at rest", RuleKind::Folded, 911, 428, 210, 1, {911, 120, 3}, 3, 58, 280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoupeView view =
            PlaceLoupe(c.rule, RuleMetrics(c.width, c.height), c.hairline, c.deviceScale, c.strip);
        EXPECT_EQ(view.Magnification, c.magnification);
        EXPECT_DOUBLE_EQ(view.Scale, c.magnification * c.deviceScale);
        EXPECT_EQ(view.Width, c.strip.Width);
        EXPECT_EQ(view.Height, c.strip.Height);
        EXPECT_EQ(view.Left, c.left);
        EXPECT_EQ(view.Top, c.top);
    }
}

TEST(Loupe, OriginIsTheCornersDevicePixelRoundedAsTheCanvasRoundsIt) {
    const LoupeView view =
        PlaceLoupe(RuleKind::CD, RuleMetrics(1164, 539), 500, 1.25, {1000, 200, 2});
    // Origin is computed from this corner, so a wrong placement ends the test here instead of
    // looking like a rounding error.
    ASSERT_EQ(view.Left, 300);
    ASSERT_EQ(view.Top, 101);
    // 101 * 2.5 = 252.5 goes to the even 252.
    EXPECT_EQ(view.Origin().x, 750);
    EXPECT_EQ(view.Origin().y, 252);
}

TEST(Loupe, EachRulePixelTakesMagnificationLoupePixels) {
    LoupeView view;
    view.Magnification = 3;
    view.Left = 16;
    view.Top = 121;
    struct Case {
        std::int64_t loupe, ruleX, ruleY;
    };
    // The division rounds down on both sides of zero: -1 / 3 becomes -1 and gives 15. Truncation
    // would give 16 and make that rule pixel five loupe pixels wide.
    for (const Case c : {Case{0, 16, 121}, Case{2, 16, 121}, Case{3, 17, 122}, Case{-1, 15, 120},
                         Case{-3, 15, 120}, Case{-4, 14, 119}, Case{1163, 403, 508}}) {
        EXPECT_EQ(view.RuleX(c.loupe), c.ruleX) << c.loupe;
        EXPECT_EQ(view.RuleY(c.loupe), c.ruleY) << c.loupe;
    }
}

TEST(Loupe, DragMovesOnePixelForEveryMagnificationsWorthOfTravel) {
    struct Case {
        std::int64_t loupeX;
        int magnification;
        std::int64_t ruleX;
    };
    // Pressed at loupe x 50 over the rule's x 200.
    const Case cases[] = {
        {50, 3, 200}, {52, 3, 200}, {53, 3, 201}, {58, 3, 202}, {48, 3, 200}, {47, 3, 199},
        {44, 3, 198}, {57, 8, 200}, {58, 8, 201}, {34, 8, 198}, {52, 0, 201},  // below the least
                                                                               // magnification:
                                                                               // twice
    };
    for (const Case& c : cases) {
        // Travel is truncated toward zero: from 50 to 48 is -2 / 3 = 0 and stays at 200, while 47
        // completes a step to 199. A magnification of 0 counts as 2, so two pixels of travel
        // suffice.
        EXPECT_EQ(LoupeDragX(200, 50, c.loupeX, c.magnification), c.ruleX)
            << "to " << c.loupeX << " at " << c.magnification;
    }
}

}  // namespace
}  // namespace rechenstab
