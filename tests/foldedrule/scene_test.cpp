// SPDX-License-Identifier: MIT
#include "foldedrule/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rule_colors.h"
#include "core/scales.h"
#include "tests/support/pixel_runs.h"
#include "tests/support/recording_canvas.h"

namespace rechenstab {
namespace {

// Draws the scene into an in-memory image and checks the colours of chosen pixels and columns, so
// the numbers below are positions worked out from the box size. Paint makes a fresh image for each
// call, and the tests vary its size, the slide offset and the cursor position. At 911 by 428 the
// resting slide starts at column 20, and the hairline stands 60 columns right of the cursor
// position, 150 + 60 = 210. The test of the scale names paints through a recording canvas instead
// and reads the texts.
Image Paint(int width, int height, int slide, int cursor) {
    Image image(width, height);
    Canvas canvas(image);
    PaintFoldedRuleScene(canvas, DragState{slide, cursor});
    return image;
}

// The paint box at its layout size: L = 871, s = 831, h = 92.
TEST(FoldedRuleScene, BandsAndOneSlideBody) {
    // The rows follow from h: 92 of stator, 2 of outline, 2 · 92 = 184 of slide, 2 of outline, 92
    // of stator. The cursor at 150 starts at column 145 and so stays clear of column 30.
    const Image image = Paint(911, 428, 0, 150);
    // Column 30 is clear of every tick and text; the slide has no outline between DF and C.
    EXPECT_EQ("", CheckColumn(image, 30,
                              {{0, 19, kWhite},
                               {20, 20, OutlineColor},
                               {21, 112, StatorColor},
                               {113, 114, OutlineColor},
                               {115, 298, SlideColor},
                               {299, 300, OutlineColor},
                               {301, 392, StatorColor},
                               {393, 393, OutlineColor},
                               {394, 427, kWhite}}));
}

TEST(FoldedRuleScene, CursorStripsAndHairline) {
    const Image image = Paint(911, 428, 0, 150);
    // The body (145, 6)-(275, 406) shows above and below the scales; the bands hide the rest.
    EXPECT_EQ("", CheckColumn(image, 200,
                              {{5, 5, kWhite},
                               {6, 6, CursorLineColor},
                               {7, 19, CursorColor},
                               {20, 20, OutlineColor},
                               {393, 393, OutlineColor},
                               {394, 404, CursorColor},
                               {405, 405, CursorLineColor},
                               {406, 406, kWhite}}));
    // The hairline overshoots the scales by two rows at the top (18, 19) and by one at the bottom
    // (394).
    EXPECT_EQ("", CheckColumn(
                      image, 210,
                      {{7, 17, CursorColor}, {18, 394, CursorLineColor}, {395, 404, CursorColor}}));
    // The right and bottom edges of the body are exclusive: 145 to 274 is painted, 144 and 275
    // stay white.
    for (int x : {144, 275})
        EXPECT_EQ("", CheckColumn(image, x, {{0, 19, kWhite}, {394, 427, kWhite}}));
    // The edge columns are checked only from row 11 and up to row 400; the rows nearest the
    // corners are left out on purpose of the ranges.
    for (int x : {145, 274})
        EXPECT_EQ("",
                  CheckColumn(image, x, {{11, 19, CursorLineColor}, {394, 400, CursorLineColor}}));
}

TEST(FoldedRuleScene, FoldedIndexStandsOverPi) {
    const Image image = Paint(911, 428, 0, 150);
    // Gives the first and last tick-coloured row of a column, both bounds included, or (-1, -1)
    // when there is none. A gap inside the tick would not be noticed.
    auto tickRows = [&](int x, int from, int to) {
        std::vector<int> rows;
        for (int y = from; y <= to; ++y)
            if (image.Pixel(x, y) == TickColor)
                rows.push_back(y);
        return rows.empty() ? std::make_pair(-1, -1) : std::make_pair(rows.front(), rows.back());
    };
    // 831 · log10(π) is about 413.1, so CF's 1 stands at 40 + 413 = 453, over π on C.
    EXPECT_EQ(413, ScaleCF().FoldShift(831));
    // CF stands on row 112, DF hangs from row 114; 80 units are 61 pixels at h = 92.
    EXPECT_EQ(std::make_pair(52, 112), tickRows(453, 20, 113));
    EXPECT_EQ(std::make_pair(114, 174), tickRows(453, 114, 206));
    // 3.2 wraps to column 42; nothing stands at the physical ends of the folded scales.
    EXPECT_EQ(std::make_pair(98, 112), tickRows(42, 20, 113));
    // 871 is 40 + 831, the right end. An index drawn there or at 40 would mean the scales were not
    // shifted.
    EXPECT_EQ(std::make_pair(-1, -1), tickRows(40, 20, 113));
    EXPECT_EQ(std::make_pair(-1, -1), tickRows(871, 20, 113));
    // C and D keep their indices at 40 and 871.
    EXPECT_EQ(std::make_pair(238, 298), tickRows(40, 207, 299));
    EXPECT_EQ(std::make_pair(300, 360), tickRows(871, 300, 393));
}

TEST(FoldedRuleScene, MovedSlideLeavesWhiteBehind) {
    const Image image = Paint(911, 428, 100, 600);
    // A slide offset of 100 moves its left edge from 20 to 120, so the 100 columns it left must be
    // white, and column 120 is its outline.
    for (int x = 20; x < 120; ++x)
        ASSERT_EQ(kWhite, image.Pixel(x, 200)) << x;
    EXPECT_EQ(OutlineColor, image.Pixel(120, 200));
    // The cursor's white window shows beside the slide where the cursor stands there.
    const Image beside = Paint(911, 428, 400, 0);
    // The cursor at 0 starts at column -5 and is cut off by the image. The slide starts at 20 +
    // 400 = 420, so it cannot cover these pixels.
    EXPECT_EQ(CursorColor, beside.Pixel(0, 200));
    EXPECT_EQ(CursorLineColor, beside.Pixel(15, 200));
    EXPECT_EQ(kWhite, beside.Pixel(16, 200));
}

TEST(FoldedRuleScene, NarrowBoxesFoldOnlyWhileTheShiftIsNotZero) {
    struct Case {
        int width;
        const char* upperSlideName;
        const char* upperStatorName;
    };
    // At 911 the scale length is 831, 80 less than the width. By the same margin, widths 79 to 81
    // give lengths of -1 to 1, whose shift of about half a pixel comes to 0, while 60 gives -20
    // and a shift near -10, so it folds.
    const std::vector<Case> cases = {{79, "Skale D", "Skale C"},
                                     {80, "Skale D", "Skale C"},
                                     {81, "Skale D", "Skale C"},
                                     {60, "Skale DF", "Skale CF"},
                                     {911, "Skale DF", "Skale CF"}};
    for (const Case& c : cases) {
        Image image(c.width, 428);
        RecordingCanvas canvas(image);
        PaintFoldedRuleScene(canvas, DragState{0, 150});
        std::vector<std::string> names;
        for (const TextCall& call : canvas.texts)
            if (call.text.rfind("Skale", 0) == 0)
                names.push_back(call.text);
        // The order counts too: the slide's two names are drawn before those of the stator.
        const std::vector<std::string> expected = {c.upperSlideName, "Skale C", "Skale D",
                                                   c.upperStatorName};
        EXPECT_EQ(expected, names) << "width " << c.width;
    }
}

TEST(FoldedRuleScene, HostileSizesDrawWithoutFailing) {
    // The offsets are the largest and smallest int, the latter written as a difference because its
    // digits alone do not fit an int. Adding to the one or subtracting from the other would
    // overflow, so this guards the position arithmetic; the width only shows that painting
    // returned.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {50, 63}, {300, 10}})
        EXPECT_EQ(w, Paint(w, h, 2147483647, -2147483647 - 1).Width());
}

}  // namespace
}  // namespace rechenstab
