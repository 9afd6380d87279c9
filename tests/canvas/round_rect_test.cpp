// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>

#include "canvas/canvas.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::Art;
using test::ArtOf;
using test::kFill;

// Draws rounded rectangles and checks them partly against exact pictures, partly by properties,
// which suit shapes too large to write out. Draw renders a shape once as an outline and once
// filled, and the property tests walk the pixels of those images. One test shows that the outline
// has no gaps, another that it is no thicker than needed. Others cover mirror symmetry, the
// distance from a true circle and extreme coordinates.
TEST(RoundRect, SmallCornersCutOnlyTheCornerPixels) {
    // A 4x4 corner ellipse misses the centre of the corner pixel and holds the next ones'.
    Image image(11, 8);
    Canvas canvas(image);
    canvas.SetBrushColor(kFill);
    // The ellipse has half axes of 2 and its centre lies 2 in from the corner. The corner pixel's
    // centre is hypot(1.5, 1.5) = 2.12 away and outside, the next one's hypot(0.5, 1.5) = 1.58 and
    // inside.
    canvas.RoundRect(1, 0, 10, 7, 4, 4);
    EXPECT_EQ(ArtOf(image), Art({"..#######..", ".#ooooooo#.", ".#ooooooo#.", ".#ooooooo#.",
                                 ".#ooooooo#.", ".#ooooooo#.", "..#######..", "..........."}));
}

TEST(RoundRect, ZeroCornersDrawAPlainRectangle) {
    Image rounded(9, 6);
    Canvas roundedCanvas(rounded);
    roundedCanvas.SetBrushColor(kFill);
    // Giving the corners in reverse also checks that their order does not matter.
    roundedCanvas.RoundRect(8, 5, 1, 1, 0, 0);
    Image plain(9, 6);
    Canvas plainCanvas(plain);
    plainCanvas.SetBrushColor(kFill);
    plainCanvas.Rectangle(1, 1, 8, 5);
    EXPECT_EQ(ArtOf(rounded), ArtOf(plain));
}

// The corner sizes are full axes of the ellipse, not radii: 40 means a radius of 20. x2 and y2 are
// exclusive.
struct Shape {
    const char* name;
    int x1, y1, x2, y2, cornerWidth, cornerHeight;
};

// The cursor window's 40x40 corners, a band's 10x10 ones on a flat box, lopsided ellipses and
// corners larger than the box.
const Shape kShapes[] = {
    {"cursor window", 5, 4, 90, 66, 40, 40},
    {"flat band", 3, 20, 92, 33, 10, 10},
    {"wide corners", 7, 9, 88, 60, 50, 14},
    {"tall corners", 10, 2, 80, 68, 12, 45},
    {"corners past the box", 30, 10, 61, 57, 500, 900},
    {"odd sizes", 4, 5, 45, 26, 9, 7},
};

// The size leaves a margin around the entries of kShapes, which reach from column 3 to 91 and from
// row 2 to 67, so (0, 0) lies outside and the outside is one connected region.
struct Drawn {
    Image outlined{97, 71};
    Image filled{97, 71};
};

Drawn Draw(const Shape& shape) {
    Drawn drawn;
    Canvas outlined(drawn.outlined);
    outlined.SetBrushStyle(BrushStyle::Clear);
    outlined.RoundRect(shape.x1, shape.y1, shape.x2, shape.y2, shape.cornerWidth,
                       shape.cornerHeight);
    Canvas filled(drawn.filled);
    filled.SetBrushColor(kFill);
    filled.RoundRect(shape.x1, shape.y1, shape.x2, shape.y2, shape.cornerWidth, shape.cornerHeight);
    return drawn;
}

TEST(RoundRect, OutlineSealsTheInsideFromTheOutside) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const Drawn drawn = Draw(shape);
        const int width = drawn.outlined.Width();
        const auto fromInside = test::Reachable(drawn.outlined, (shape.x1 + shape.x2) / 2,
                                                (shape.y1 + shape.y2) / 2, kBlack);
        const auto fromOutside = test::Reachable(drawn.outlined, 0, 0, kBlack);
        int insideCount = 0;
        for (int y = 0; y < drawn.filled.Height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const Color color = *drawn.filled.Pixel(x, y);
                const std::size_t index = std::size_t(y) * std::size_t(width) + std::size_t(x);
                // The comparison works both ways: a gap in the outline would let the search run
                // into white pixels, and a fill that stops short would leave reached pixels
                // unfilled.
                ASSERT_EQ(fromInside[index], color == kFill) << x << "," << y;
                ASSERT_EQ(fromOutside[index], color == kWhite) << x << "," << y;
                insideCount += color == kFill;
            }
        }
        EXPECT_GT(insideCount, 0);
    }
}

TEST(RoundRect, EveryOutlinePixelTouchesTheOutside) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const Drawn drawn = Draw(shape);
        const Image& image = drawn.filled;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                if (image.Pixel(x, y) != kBlack)
                    continue;
                // A pen pixel with only pen or fill beside it would make the line thicker than
                // sealing requires. Diagonal neighbours do not count.
                const bool touches =
                    image.Pixel(x - 1, y) == kWhite || image.Pixel(x + 1, y) == kWhite ||
                    image.Pixel(x, y - 1) == kWhite || image.Pixel(x, y + 1) == kWhite;
                EXPECT_TRUE(touches) << x << "," << y;
            }
        }
    }
}

TEST(RoundRect, IsSymmetricAboutTheBoxCentre) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        // Binding a reference to a member of the temporary keeps the whole Drawn alive for the
        // scope.
        const Image& image = Draw(shape).filled;
        for (int y = shape.y1; y < shape.y2; ++y) {
            for (int x = shape.x1; x < shape.x2; ++x) {
                // The -1 accounts for the exclusive edge: in a box from 5 to 90, column 5 mirrors
                // to 89.
                const int mirrorX = shape.x1 + shape.x2 - 1 - x;
                const int mirrorY = shape.y1 + shape.y2 - 1 - y;
                ASSERT_EQ(image.Pixel(x, y), image.Pixel(mirrorX, y)) << x << "," << y;
                ASSERT_EQ(image.Pixel(x, y), image.Pixel(x, mirrorY)) << x << "," << y;
            }
        }
    }
}

// Distance from (px, py) to the edge of the box from (left, top) to (right, bottom) whose
// corners are circles of the given radius.
double DistanceToRoundedEdge(double px, double py, double left, double top, double right,
                             double bottom, double radius) {
    // Clamping finds the nearest point of the box shrunk by the radius; in a corner that is the
    // circle's centre. The centre of pixel (8, 7) in the cursor window clamps to (25, 24), so its
    // distance is 23.33 - 20 = 3.33. The radius may be at most half of either side, as clamp needs
    // ordered bounds.
    const double cx = std::clamp(px, left + radius, right - radius);
    const double cy = std::clamp(py, top + radius, bottom - radius);
    if (cx != px && cy != py)
        return std::abs(std::hypot(px - cx, py - cy) - radius);
    return std::min({px - left, right - px, py - top, bottom - py});
}

TEST(RoundRect, CursorWindowOutlineFollowsTheCircularCorners) {
    const Shape& cursor = kShapes[0];
    const Image& image = Draw(cursor).filled;
    EXPECT_EQ(image.Pixel(cursor.x1, cursor.y1), kWhite);
    EXPECT_EQ(image.Pixel(cursor.x1 + 3, cursor.y1 + 3), kWhite);
    EXPECT_EQ(image.Pixel(cursor.x1 + 20, cursor.y1), kBlack);
    EXPECT_EQ(image.Pixel(cursor.x1, cursor.y1 + 20), kBlack);
    int outlinePixels = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Pixel(x, y) != kBlack)
                continue;
            ++outlinePixels;
            EXPECT_LE(DistanceToRoundedEdge(x + 0.5, y + 0.5, cursor.x1, cursor.y1, cursor.x2,
                                            cursor.y2, 20),
                      1.0)
                << x << "," << y;
        }
    }
    // The straight sides alone give 2 * 45 + 2 * 22 = 134 pixels, and the arcs must add to that.
    EXPECT_GT(outlinePixels, 2 * (cursor.x2 - cursor.x1 - 40) + 2 * (cursor.y2 - cursor.y1 - 40));
}

TEST(RoundRect, ExtremeCoordinatesAndCornersDrawWhatIsInside) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2, cornerWidth, cornerHeight;
        std::string expected;
    };
    // Negative corner sizes count as square corners. In the wide band the arcs lie far to the left
    // and right of the image, so only straight edges show.
    const Case cases[] = {
        {"whole int range with huge corners", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
         Art({"ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"})},
        {"negative corners are square", 1, 1, 6, 4, INT_MIN, -3,
         Art({".......", ".#####.", ".#ooo#.", ".#####.", "......."})},
        {"band across all columns", INT_MIN, 1, INT_MAX, 4, 10, 10,
         Art({".......", "#######", "ooooooo", "#######", "......."})},
        {"empty height", 1, 2, 6, 2, 4, 4,
         Art({".......", ".......", ".......", ".......", "......."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(7, 5);
        Canvas canvas(image);
        canvas.SetBrushColor(kFill);
        canvas.RoundRect(c.x1, c.y1, c.x2, c.y2, c.cornerWidth, c.cornerHeight);
        EXPECT_EQ(ArtOf(image), c.expected);
    }
}

}  // namespace
}  // namespace rechenstab
