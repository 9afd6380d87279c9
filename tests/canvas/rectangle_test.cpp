// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "canvas/canvas.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::Art;
using test::ArtOf;
using test::kFill;

// Draws rectangles on a 7 by 5 image and compares the whole picture as text, so stray pixels count
// as much as missing ones. The first test runs a table of corner pairs with a solid fill, the
// second uses a clear fill over a coloured ground. The pen keeps its default, which the expected
// pictures show as one black pixel.
struct RectangleCase {
    const char* name;
    int x1, y1, x2, y2;
    std::string expected;
};

TEST(Rectangle, CoversColumnsAndRowsUpToButNotIncludingTheSecondCorner) {
    const std::string box = Art({".......", ".#####.", ".#ooo#.", ".#####.", "......."});
    // The second corner is exclusive: 1 to 6 covers columns 1 to 5. The whole-range cases have a
    // width that does not fit in an int, and their edges lie outside the image, so only the fill
    // shows.
    const RectangleCase cases[] = {
        {"plain", 1, 1, 6, 4, box},
        {"reversed", 6, 4, 1, 1, box},
        {"reversed in x only", 6, 1, 1, 4, box},
        {"two wide has no inside", 1, 1, 3, 4,
         Art({".......", ".##....", ".##....", ".##....", "......."})},
        {"one column", 2, 1, 3, 4, Art({".......", "..#....", "..#....", "..#....", "......."})},
        {"one row", 1, 2, 6, 3, Art({".......", ".......", ".#####.", ".......", "......."})},
        {"empty width", 2, 1, 2, 4, Art({".......", ".......", ".......", ".......", "......."})},
        {"sticking out top left", -2, -1, 4, 3,
         Art({"ooo#...", "ooo#...", "####...", ".......", "......."})},
        {"sticking out bottom right", 4, 2, 9, 8,
         Art({".......", ".......", "....###", "....#oo", "....#oo"})},
        {"whole int range", INT_MIN, INT_MIN, INT_MAX, INT_MAX,
         Art({"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"})},
        {"whole int range reversed", INT_MAX, INT_MAX, INT_MIN, INT_MIN,
         Art({"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"})},
        {"band across all columns", INT_MIN, 1, INT_MAX, 4,
         Art({".......", "#######", "ooooooo", "#######", "......."})},
        {"far away", INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 3,
         Art({".......", ".......", ".......", ".......", "......."})},
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(7, 5);
        Canvas canvas(image);
        canvas.SetBrushColor(kFill);
        canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(ArtOf(image), c.expected);
    }
}

TEST(Rectangle, ClearFillDrawsOnlyTheOutline) {
    // The ground is not white, so an inside painted white would differ from one left alone.
    Image image = test::ImageFromArt({"-------", "-------", "-------", "-------", "-------"});
    Canvas canvas(image);
    canvas.SetBrushColor(kFill);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle(1, 0, 7, 4);
    EXPECT_EQ(ArtOf(image), Art({"-######", "-#----#", "-#----#", "-######", "-------"}));
}

}  // namespace
}  // namespace rechenstab
