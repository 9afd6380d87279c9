// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "canvas/device_scale.h"
#include "core/loupe.h"
#include "foldedrule/description.h"
#include "sliderule/description.h"

namespace rechenstab {
namespace {

TEST(Loupe, CentresOnTheHairlineAndShowsTheSlidesEdgeBelowItsTopWithinTheBox) {
    struct Case {
        const char* name;
        const RuleDescription* rule;
        int width, height;
        std::int64_t hairline;
        double deviceScale;
        LoupeStrip strip;
        int magnification;
        std::int64_t left, top;
    };
    // On strips as high as LoupeHeight (414 and 327 rows at three times): the default
    // sliderule's C meets D at y = 141, 40 rows under the top at three times; the default
    // foldedrule's at y = 300, 32 rows under it: two rows above C's tenth numbers.
    // 1164 x 300 asks for 219 rows, 300 x 200 for 135.
    const Case cases[] = {
        {"sliderule at rest",
         &SlideRuleDescription(),
         1164,
         539,
         210,
         1,
         {1164, 414, 3},
         3,
         16,
         101},
        {"hairline on D's left index",
         &SlideRuleDescription(),
         1164,
         539,
         40,
         1,
         {1164, 414, 3},
         3,
         0,
         101},
        {"hairline on D's right index",
         &SlideRuleDescription(),
         1164,
         539,
         1124,
         1,
         {1164, 414, 3},
         3,
         776,
         101},
        {"eight times, a fraction of a pixel across",
         &SlideRuleDescription(),
         1164,
         539,
         600,
         1,
         {1164, 414, 8},
         8,
         527,
         126},
        {"twice on a screen at 125 %",
         &SlideRuleDescription(),
         1164,
         539,
         500,
         1.25,
         {1000, 518, 2},
         2,
         300,
         81},
        {"less than twice asked",
         &SlideRuleDescription(),
         1164,
         539,
         500,
         1,
         {1164, 414, 1},
         2,
         209,
         81},
        {"more than eight times asked",
         &SlideRuleDescription(),
         1164,
         539,
         600,
         1,
         {1164, 120, 12},
         8,
         527,
         133},
        {"strip wider than the rule",
         &SlideRuleDescription(),
         300,
         200,
         150,
         1,
         {1164, 135, 2},
         2,
         0,
         36},
        {"strip reaching below the rule",
         &SlideRuleDescription(),
         1164,
         300,
         210,
         1,
         {1164, 540, 2},
         2,
         0,
         30},
        {"strip higher than the rule",
         &SlideRuleDescription(),
         1164,
         539,
         210,
         1,
         {1164, 1200, 2},
         2,
         0,
         0},
        {"foldedrule at rest",
         &FoldedRuleDescription(),
         911,
         428,
         210,
         1,
         {911, 327, 3},
         3,
         58,
         268},
        // 327 * 1.5 = 490.5 device rows, drawn as 490.
        {"foldedrule at 150 %",
         &FoldedRuleDescription(),
         911,
         428,
         210,
         1.5,
         {1367, 490, 3},
         3,
         58,
         268},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoupeView view = PlaceLoupe(*c.rule, RuleMetrics(c.width, c.height), c.hairline,
                                          c.deviceScale, 96, c.strip);
        EXPECT_EQ(view.Magnification, c.magnification);
        EXPECT_DOUBLE_EQ(view.Scale, c.magnification * c.deviceScale);
        EXPECT_EQ(view.Width, c.strip.Width);
        EXPECT_EQ(view.Height, c.strip.Height);
        EXPECT_EQ(view.Left, c.left);
        EXPECT_EQ(view.Top, c.top);
    }
}

// A strip lower than LoupeHeight, as a low screen leaves it under the least rule, shows less
// magnified, and first of all the numbers nearest the slide's edge: at the default sliderule's
// band height of 119, C's tenth numbers in their cells from row 103 (38 rows above the edge at
// 141) and D's down to row 176.
TEST(Loupe, ALowStripShowsTheNumbersOnBothSidesOfTheEdge) {
    const RuleMetrics box(1164, 539);
    ASSERT_EQ(LoupeHeight(box, 96), 414);
    EXPECT_EQ(FittingMagnification(3, 414, box, 96), 3);
    EXPECT_EQ(FittingMagnification(8, 900, box, 96), 8);
    EXPECT_EQ(FittingMagnification(99, 900, box, 96), kGreatestLoupeMagnification);
    // The cells of both from row 103 to 176, and two rows to spare at either end, twice.
    const int numbers = NumbersStripHeight(box, 96);
    EXPECT_EQ(numbers, 2 * (141 - 103 + 177 - 141 + 4));
    for (const int stripHeight : {413, 300, 200, 155, numbers}) {
        SCOPED_TRACE(stripHeight);
        const int m = FittingMagnification(3, stripHeight, box, 96);
        EXPECT_EQ(m, kLeastLoupeMagnification);
        const LoupeView view =
            PlaceLoupe(SlideRuleDescription(), box, 210, 1, 96, {1164, stripHeight, m});
        EXPECT_LE(view.Top, 103);
        EXPECT_GE(view.Top + stripHeight / m, 177);
    }
}

TEST(Loupe, OriginIsTheCornersDevicePixelRoundedAsTheCanvasRoundsIt) {
    const LoupeView view =
        PlaceLoupe(SlideRuleDescription(), RuleMetrics(1164, 539), 501, 1.25, 96, {1000, 518, 2});
    ASSERT_EQ(view.Left, 301);
    ASSERT_EQ(view.Top, 81);
    // 301 * 2.5 = 752.5 goes to the even 752, 81 * 2.5 = 202.5 to the even 202.
    EXPECT_EQ(view.Origin().x, 752);
    EXPECT_EQ(view.Origin().y, 202);
}

// The wheel magnifies about the point where the hairline crosses the slide's edge: that point
// keeps its place in a strip of the loupe's own height, to within a rule pixel.
TEST(Loupe, EveryMagnificationKeepsTheEdgeWhereTheDefaultOnePutsIt) {
    struct Case {
        const RuleDescription* rule;
        int width, height;
        std::int64_t edge;
    };
    for (const Case c : {Case{&SlideRuleDescription(), 1164, 539, 141},
                         Case{&SlideRuleDescription(), 1600, 900, 232},
                         Case{&FoldedRuleDescription(), 911, 428, 300}}) {
        const RuleMetrics box(c.width, c.height);
        for (const double deviceScale : {1.0, 1.5, 2.0}) {
            const int height = ToDevicePixels(LoupeHeight(box, 96), deviceScale);
            const auto edgeInStrip = [&](int magnification) {
                const LoupeView view = PlaceLoupe(*c.rule, box, 600, deviceScale, 96,
                                                  {c.width, height, magnification});
                EXPECT_GE(view.Top, 0);
                EXPECT_LE(view.Top + view.Height / view.Scale, c.height);
                return double(c.edge - view.Top) * view.Scale;
            };
            const double atDefault = edgeInStrip(kDefaultLoupeMagnification);
            for (int m = kLeastLoupeMagnification; m <= kGreatestLoupeMagnification; ++m) {
                SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at "
                                                << deviceScale << ", " << m << " times");
                EXPECT_NEAR(edgeInStrip(m), atDefault, m * deviceScale);
            }
        }
    }
}

// Showing the strip under a box and hiding it again must give the box back as it was, at any
// size: the box is the tallest one whose strip fits.
TEST(Loupe, TheRuleBesideTheLoupeIsTheTallestWhoseStripFits) {
    for (const int pixelsPerInch : {96, 144}) {
        auto strip = [&](int box) { return LoupeHeight(RuleMetrics(1164, box), pixelsPerInch); };
        for (int height = -5; height <= 2400; ++height) {
            SCOPED_TRACE(testing::Message() << height << " at " << pixelsPerInch << " ppi");
            const int box = RuleHeightBesideLoupe(1164, height, pixelsPerInch);
            ASSERT_GE(box, 0);
            if (box > 0) {
                ASSERT_LE(box + strip(box), height);
            }
            ASSERT_GT(box + 1 + strip(box + 1), height);
        }
        for (int box = 0; box <= 1600; ++box)
            ASSERT_EQ(RuleHeightBesideLoupe(1164, box + strip(box), pixelsPerInch), box) << box;
    }
}

// A page's strip: the loupe's own height at the rule's scale, held under a zoomed rule to that of
// the fitted rule or of the numbers beside the slide's edge at the magnification, and to half
// the window. 1164 x 539 at 96 ppi: the loupe 414 rows, the numbers' strip 156 at twice.
TEST(Loupe, APagesStripKeepsToTheFittedRuleTheNumbersAndHalfTheWindow) {
    struct Case {
        const char* name;
        int width, height;
        double deviceScale, fittedScale;
        int magnification;
        double windowHeight;
        int strip;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"fitted", 1164, 539, 1, 1, 3, 2000, 414},
        {"folded rule", 911, 428, 1, 1, 3, 2000, 327},
        {"fitted at a pixel ratio of 2", 1164, 539, 2, 2, 3, 2000, 828},
        {"shrunk to half", 1164, 539, 0.5, 0.5, 3, 2000, 207},
        {"zoomed twice: the numbers at three times", 1164, 539, 2, 1, 3, 2000, 468},
        {"zoomed twice: the fitted rule's above the numbers at twice", 1164, 539, 2, 1, 2, 2000,
         414},
        {"zoomed twice at eight times: the loupe's own", 1164, 539, 2, 1, 8, 2000, 828},
        {"a magnification past the greatest", 1164, 539, 2, 1, 99, 2000, 828},
        {"a magnification under the least", 1164, 539, 2, 1, 0, 2000, 414},
        {"half the window", 1164, 539, 1, 1, 3, 600, 300},
        {"half a row rounds up", 1164, 539, 1, 1, 3, 601, 301},
        {"a window of a row", 1164, 539, 1, 1, 3, 1, 1},
        {"no window", 1164, 539, 1, 1, 3, 0, 1},
        {"no number", 1164, 539, 1, 1, 3, nan, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageLoupeHeight(RuleMetrics(c.width, c.height), 96, c.deviceScale, c.fittedScale,
                                  c.magnification, c.windowHeight),
                  c.strip)
            << c.name;
    }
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
