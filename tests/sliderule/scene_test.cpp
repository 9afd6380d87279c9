// SPDX-License-Identifier: MIT
#include "sliderule/scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/device_scale.h"
#include "core/rule_colors.h"
#include "sliderule/memory_grid.h"
#include "tests/support/pixel_runs.h"

namespace rechenstab {
namespace {

struct Scene {
    Scene(int width, int height, int slide, int cursor, ScaleMode mode = ScaleMode::Logarithmic)
        : image(width, height) {
        Canvas canvas(image);
        PaintSlideRuleScene(canvas, DragState{slide, cursor}, mode, readings);
    }
    Image image;
    MemoryReadingsGrid readings;
};

struct PanelState {
    int height;
    int h;
    int half;
};

// The paint box with the bottom panel shown (539 rows) and hidden (684 rows).
class SlideRuleSceneBands : public testing::TestWithParam<PanelState> {};

TEST_P(SlideRuleSceneBands, BandsStackInTwoRulesWithAGapBetween) {
    const PanelState p = GetParam();
    const Scene scene(1164, p.height, 0, 150);
    // Column 28 lies inside the stator bands, clear of their ticks and texts; column 1110
    // inside the right slide copy, left of its first tick. Both are clear of the cursor.
    const int dTop = p.h + 22;
    const int lowerD = p.half + p.h + 2;
    EXPECT_EQ("", CheckColumn(scene.image, 28,
                              {{0, 19, kWhite},
                               {20, 20, OutlineColor},
                               {21, dTop - 2, SlideColor},
                               {dTop - 1, dTop, OutlineColor},
                               {dTop + 1, 2 * p.h + 22, StatorColor},
                               {2 * p.h + 23, 2 * p.h + 23, OutlineColor},
                               {2 * p.h + 24, p.half - 1, kWhite},
                               {lowerD, lowerD, OutlineColor},
                               {lowerD + 1, lowerD + p.h, StatorColor},
                               {lowerD + p.h + 1, lowerD + p.h + 1, OutlineColor},
                               {lowerD + p.h + 2, p.height - 1, kWhite}}));
    EXPECT_EQ("", CheckColumn(scene.image, 1110,
                              {{2 * p.h + 24, p.half - 1, kWhite},
                               {p.half, p.half, OutlineColor},
                               {p.half + 1, lowerD - 2, SlideColor},
                               {lowerD - 1, lowerD - 1, OutlineColor}}));
    const int gap = p.half - (2 * p.h + 24);
    EXPECT_GE(gap, 6);
    EXPECT_LE(gap, 7);
}

INSTANTIATE_TEST_SUITE_P(PanelShownAndHidden, SlideRuleSceneBands,
                         testing::Values(PanelState{539, 119, 269}, PanelState{684, 156, 342}));

TEST(SlideRuleScene, CursorOutlinesAndHairlineAtTheStart) {
    const Scene scene(1164, 539, 0, 150);
    const Image& image = scene.image;
    // Outer outline (145, 10)-(275, 521), inner (156, 16)-(264, 515) with round corners.
    EXPECT_EQ("", CheckColumn(image, 145, {{9, 9, kWhite}, {10, 520, CursorLineColor}}));
    EXPECT_EQ("", CheckColumn(image, 274, {{10, 520, CursorLineColor}, {521, 521, kWhite}}));
    EXPECT_EQ("", CheckColumn(image, 156, {{40, 490, CursorLineColor}}));
    EXPECT_EQ("", CheckColumn(image, 263, {{40, 490, CursorLineColor}}));
    EXPECT_EQ("", CheckColumn(image, 180,
                              {{10, 10, CursorLineColor},
                               {11, 15, CursorColor},
                               {16, 16, CursorLineColor},
                               {514, 514, CursorLineColor},
                               {515, 519, CursorColor},
                               {520, 520, CursorLineColor}}));
    EXPECT_NE(CursorColor, image.Pixel(157, 40));  // the window stays clear
    EXPECT_NE(CursorColor, image.Pixel(170, 24));  // inside the rounded corner
    EXPECT_EQ(CursorColor, image.Pixel(158, 18));  // outside it, in the ring

    // The dotted hairline at x = 210 over rows 16 to 514: every other pixel from the first.
    for (int y = 16; y <= 514; y += 2)
        ASSERT_EQ(OutlineColor, image.Pixel(210, y)) << y;
    EXPECT_EQ(CursorColor, image.Pixel(210, 515));
}

TEST(SlideRuleScene, RingIsFilledAtBothCursorLimits) {
    struct Case {
        int cursor;
        int leftRingColumn;
        int rightRingColumn;
    };
    // At -20 the left ring lies off the image, at W - 100 the right one.
    const std::vector<Case> cases = {{-20, 0, 104 - 1}, {1064, 1060, 1163}, {150, 146, 273}};
    for (const Case& c : cases) {
        const Scene scene(1164, 539, 0, c.cursor);
        for (int x = c.leftRingColumn; x <= c.rightRingColumn; ++x) {
            ASSERT_EQ(CursorColor, scene.image.Pixel(x, 12)) << "cursor " << c.cursor << " x " << x;
            ASSERT_EQ(CursorColor, scene.image.Pixel(x, 517))
                << "cursor " << c.cursor << " x " << x;
        }
        // The ring is opaque over both rules beside the window.
        const int ringSide = c.cursor == -20 ? c.cursor + 120 : c.cursor;
        EXPECT_EQ("", CheckColumn(scene.image, ringSide, {{11, 515, CursorColor}}))
            << "cursor " << c.cursor;
    }
}

// A rule shrunk on a screen of many device pixels keeps pens of a CSS pixel, wider than the
// strip above the window leaves under a seed: the ring is still filled, so a press on the
// frame's side bar finds CursorColor. Scales as a phone draws the rule (1,005 at ratio 3, 0,67
// at ratio 2) and one of a wide window.
TEST(SlideRuleScene, RingIsFilledUnderPensWiderThanAPixel) {
    struct Case {
        double scale;
        int leastPen;
    };
    const std::vector<Case> cases = {{1.005, 3}, {0.67, 2}, {1.0, 3}, {2.0, 4}, {0.335, 1}};
    for (const Case& c : cases) {
        for (const int cursor : {-20, 150, 1064}) {
            const int width = ToDevicePixels(1164, c.scale);
            const int height = ToDevicePixels(539, c.scale);
            Image image(width, height);
            Canvas canvas(image, 1164, 539, c.scale);
            canvas.SetLeastPenPixels(c.leastPen);
            MemoryReadingsGrid readings;
            PaintSlideRuleScene(canvas, DragState{0, cursor}, ScaleMode::Logarithmic, readings);
            // The middle of a side bar, beside the upper slide: the left one where it is on
            // the image, else the right one.
            const int bar = cursor == -20 ? cursor + 119 : cursor;
            EXPECT_EQ(CursorColor, canvas.Pixel(bar, 80))
                << "scale " << c.scale << " pen " << c.leastPen << " cursor " << cursor;
            EXPECT_EQ(CursorColor, canvas.Pixel(bar, 330))
                << "scale " << c.scale << " pen " << c.leastPen << " cursor " << cursor;
        }
    }
}

TEST(SlideRuleScene, HairlineStandsOnTheIndicesAtTheLimits) {
    const Scene left(1164, 539, 0, -20);
    EXPECT_EQ(OutlineColor, left.image.Pixel(40, 16));
    const Scene right(1164, 539, 0, 1064);
    EXPECT_EQ(OutlineColor, right.image.Pixel(1124, 16));
}

TEST(SlideRuleScene, SlideCopiesStandOneScaleLengthAway) {
    const Scene scene(1164, 539, 0, 150);
    // The lower C row: the left copy ends at column 59, the right one starts at 1104.
    for (int y : {280, 330}) {
        EXPECT_EQ(OutlineColor, scene.image.Pixel(59, y));
        EXPECT_EQ(OutlineColor, scene.image.Pixel(1104, y));
        for (int x = 60; x < 1104; ++x) {
            if (x >= 145 && x < 275)
                continue;  // the cursor
            ASSERT_EQ(kWhite, scene.image.Pixel(x, y)) << x << ", " << y;
        }
    }
    // Moved by 120, the upper slide's body starts at column 140.
    const Scene moved(1164, 539, 120, 600);
    EXPECT_EQ(kWhite, moved.image.Pixel(139, 80));
    EXPECT_EQ(OutlineColor, moved.image.Pixel(140, 80));
}

TEST(SlideRuleScene, LinearModeRedrawsTheBands) {
    const Scene log(1164, 539, 0, 150);
    const Scene linear(1164, 539, 0, 150, ScaleMode::Linear);
    EXPECT_EQ("obere Null", linear.readings.Cell(0, 1));
    // 5 units of s = 1084 stand at 582 on a linear band; the logarithmic 5 is at 798.
    EXPECT_EQ(TickColor, linear.image.Pixel(582, 100));
    EXPECT_NE(TickColor, log.image.Pixel(582, 100));
    EXPECT_EQ("obere Einheit", log.readings.Cell(0, 1));
    EXPECT_EQ("untere Einheit", log.readings.Cell(0, 2));
}

TEST(SlideRuleScene, HostileSizesAndPositionsDrawWithoutFailing) {
    struct Case {
        int width, height, slide, cursor;
    };
    const std::vector<Case> cases = {{0, 0, 0, 150},
                                     {1, 1, 0, 150},
                                     {79, 63, 0, 150},
                                     {80, 64, -5, -20},
                                     {300, 200, 2147483647, -2147483647 - 1},
                                     {300, 200, -2147483647 - 1, 2147483647}};
    for (const Case& c : cases) {
        const Scene scene(c.width, c.height, c.slide, c.cursor);
        EXPECT_EQ(c.width, scene.image.Width());
    }
}

}  // namespace
}  // namespace rechenstab
