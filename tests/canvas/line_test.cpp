// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

#include "canvas/canvas.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::Art;
using test::ArtOf;
using test::kFill;

// Checks which pixels a Canvas line sets: start included and end left out, one pixel per step,
// clipping far outside the image and the phase of the dots. Exact pictures cover the short cases,
// the equation of the ideal line the slanted ones, and a larger image the clipped ones. A new
// image and Canvas serve each case, so no pen setting or pixel carries over.
struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    std::string expected;
};

// Each line with a solid pen on a white 7x5 image.
void ExpectLinesDrawn(std::span<const LineCase> cases) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(7, 5);
        Canvas canvas(image);
        canvas.Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(ArtOf(image), c.expected);
    }
}

// The end is open in either direction, so swapping the ends moves the result by one pixel: 1 to 5
// sets columns 1 to 4, 5 to 1 sets columns 5 to 2. A line of zero length therefore draws nothing.
TEST(Line, DrawsTheStartPixelButNotTheEndPixel) {
    const LineCase cases[] = {
        {"rightward", 1, 2, 5, 2, Art({".......", ".......", ".####..", ".......", "......."})},
        {"leftward", 5, 2, 1, 2, Art({".......", ".......", "..####.", ".......", "......."})},
        {"downward", 3, 0, 3, 4, Art({"...#...", "...#...", "...#...", "...#...", "......."})},
        {"upward", 3, 4, 3, 0, Art({".......", "...#...", "...#...", "...#...", "...#..."})},
        {"diagonal down", 0, 0, 4, 4, Art({"#......", ".#.....", "..#....", "...#...", "......."})},
        {"diagonal up", 4, 4, 0, 0, Art({".......", ".#.....", "..#....", "...#...", "....#.."})},
        {"anti-diagonal", 6, 0, 2, 4, Art({"......#", ".....#.", "....#..", "...#...", "......."})},
        {"zero length", 2, 2, 2, 2, Art({".......", ".......", ".......", ".......", "......."})},
        {"one step", 2, 2, 3, 2, Art({".......", ".......", "..#....", ".......", "......."})},
    };
    ExpectLinesDrawn(cases);
}

// INT_MAX - INT_MIN is 4294967295, too large for an int, so the distances need a wider type;
// walking such a line pixel by pixel instead of jumping to the image would also take billions of
// steps.
TEST(Line, FarAwayEndPointsDrawOnlyTheVisiblePart) {
    const LineCase cases[] = {
        {"vertical through", 3, INT_MIN, 3, INT_MAX,
         Art({"...#...", "...#...", "...#...", "...#...", "...#..."})},
        {"horizontal through", INT_MAX, 1, INT_MIN, 1,
         Art({".......", "#######", ".......", ".......", "......."})},
        {"full diagonal", INT_MIN, INT_MIN, INT_MAX, INT_MAX,
         Art({"#......", ".#.....", "..#....", "...#...", "....#.."})},
        {"full diagonal backwards", INT_MAX, INT_MAX, INT_MIN, INT_MIN,
         Art({"#......", ".#.....", "..#....", "...#...", "....#.."})},
        // Half way down the whole int range, six columns across, the line is at column 3.
        {"steep through the middle", 0, INT_MIN, 6, INT_MAX,
         Art({"...#...", "...#...", "...#...", "...#...", "...#..."})},
        {"passing by", INT_MIN, 40, INT_MAX, 39,
         Art({".......", ".......", ".......", ".......", "......."})},
        {"ending before the image", 3, INT_MIN, 3, 0,
         Art({".......", ".......", ".......", ".......", "......."})},
    };
    ExpectLinesDrawn(cases);
}

struct Segment {
    int x1, y1, x2, y2;
};

TEST(Line, SlantedLinesStepOncePerColumnOrRowAndHugTheIdealLine) {
    for (const Segment s : {Segment{1, 1, 20, 7}, Segment{20, 15, 2, 3}, Segment{5, 1, 8, 15},
                            Segment{0, 16, 22, 0}, Segment{14, 2, 3, 16}}) {
        SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2);
        Image image(23, 17);
        Canvas canvas(image);
        canvas.Line(s.x1, s.y1, s.x2, s.y2);
        const int dx = s.x2 - s.x1;
        const int dy = s.y2 - s.y1;
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        // The pixel count with the end left out: 1,1 to 20,7 has dx 19 and dy 6, so 19 pixels in
        // columns 1 to 19.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(image.Pixel(s.x1, s.y1), kBlack);
        EXPECT_EQ(image.Pixel(s.x2, s.y2), kWhite);
        int drawn = 0;
        std::set<int> majors;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (image.Pixel(x, y) != kBlack)
                    continue;
                ++drawn;
                majors.insert(xMajor ? x : y);
                // Share of the way along the longer axis. Both differences carry the line's
                // direction, so t grows from 0 even on a line that runs left: from 20 to 2, column
                // 11 gives -9 / -18 = 0.5.
                const double t = xMajor ? double(x - s.x1) / dx : double(y - s.y1) / dy;
                EXPECT_GE(t, 0.0) << x << "," << y;
                EXPECT_LT(t, 1.0) << x << "," << y;
                const double ideal = xMajor ? s.y1 + t * dy : s.x1 + t * dx;
                // Half a pixel is allowed exactly, so a tie may round either way.
                EXPECT_LE(std::abs((xMajor ? y : x) - ideal), 0.5) << x << "," << y;
            }
        }
        EXPECT_EQ(drawn, steps);
        // With equal counts of pixels and of distinct columns or rows, none is skipped and none
        // holds two.
        EXPECT_EQ(int(majors.size()), steps);
    }
}

// Drawing on a small image must give the same pixels as the matching window of a large one.
TEST(Line, ClippingKeepsThePixelsAndTheDotPhaseOfTheWholeLine) {
    // Large enough that no end point leaves the large image: x runs from -90 to 60, which becomes
    // 10 to 160 of 207 columns, and y from -40 to 44, which becomes 60 to 144 of 205 rows.
    constexpr int kShift = 100;
    for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
        for (const Segment s :
             {Segment{-50, -30, 60, 40}, Segment{-9, 20, 20, -7}, Segment{3, -40, 5, 44},
              Segment{-30, 2, 30, 3}, Segment{10, 10, -90, -1}, Segment{-61, 7, 11, -2}}) {
            SCOPED_TRACE(testing::Message() << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2
                                            << (style == PenStyle::Dot ? " dotted" : ""));
            Image small(7, 5);
            Canvas smallCanvas(small);
            smallCanvas.SetPenStyle(style);
            // Paints the dotted pen's gaps, so a phase off by one swaps black and the fill colour.
            smallCanvas.SetBrushColor(kFill);
            smallCanvas.Line(s.x1, s.y1, s.x2, s.y2);
            Image large(7 + 2 * kShift, 5 + 2 * kShift);
            Canvas largeCanvas(large);
            largeCanvas.SetPenStyle(style);
            largeCanvas.SetBrushColor(kFill);
            largeCanvas.Line(s.x1 + kShift, s.y1 + kShift, s.x2 + kShift, s.y2 + kShift);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 7; ++x) {
                    EXPECT_EQ(small.Pixel(x, y), large.Pixel(x + kShift, y + kShift))
                        << x << "," << y;
                }
            }
        }
    }
}

// Steps are counted from the start point, visible or not: even ones take the pen, odd ones are
// gaps. From x = -3, column 0 is step 3 and so a gap, column 1 is step 4 and black.
TEST(Line, DotsAlternateFromTheStartAndGapsFollowTheFill) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        bool solidFill;
        std::string expected;
    };
    const Case cases[] = {
        {"clear fill leaves gaps", 1, 1, 8, 1, false, Art({"---------", "-#-#-#-#-", "---------"})},
        {"solid fill paints gaps", 1, 1, 8, 1, true, Art({"---------", "-#o#o#o#-", "---------"})},
        {"counted from an off-image start", -3, 1, 8, 1, true,
         Art({"---------", "o#o#o#o#-", "---------"})},
        {"backwards", 8, 1, 0, 1, false, Art({"---------", "--#-#-#-#", "---------"})},
        {"vertical from above the image", 4, -2, 4, 3, true,
         Art({"----#----", "----o----", "----#----"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Not white, so that a gap left alone differs from one painted white.
        Image image = test::ImageFromArt({"---------", "---------", "---------"});
        Canvas canvas(image);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.SetBrushColor(kFill);
        if (!c.solidFill)
            canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(ArtOf(image), c.expected);
    }
}

}  // namespace
}  // namespace rechenstab
