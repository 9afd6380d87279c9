// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/smooth_polygon.h"

namespace rechenstab {
namespace {

constexpr Color kOrange = 0xFF8C00;
constexpr Color kBrown = 0xB34D00;

std::vector<PointF> Square(double from, double to) {
    return {{from, from}, {to, from}, {to, to}, {from, to}};
}

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

TEST(SmoothPolygon, RimPixelsAreAsOpaqueAsTheShareCovered) {
    struct Case {
        const char* what;
        double from, to;
        // Alpha of the pixels (1, 1), (1, 3), (3, 3) and (0, 3).
        std::uint32_t corner, side, inside, outside;
    };
    const std::vector<Case> cases = {
        {"on pixel edges", 1, 6, 255, 255, 255, 0},
        {"half a pixel in", 1.5, 5.5, 64, 128, 255, 0},
        {"a quarter in", 1.75, 5.25, 16, 64, 255, 0},
    };
    for (const Case& c : cases) {
        ArgbImage image(8, 8);
        PaintSmoothPolygon(image, Square(c.from, c.to), {kOrange, kBrown, 0});
        EXPECT_EQ(c.corner, Alpha(image.At(1, 1))) << c.what;
        EXPECT_EQ(c.side, Alpha(image.At(1, 3))) << c.what;
        EXPECT_EQ(c.inside, Alpha(image.At(3, 3))) << c.what;
        EXPECT_EQ(c.outside, Alpha(image.At(0, 3))) << c.what;
        // Colour is not premultiplied: a rim pixel is the fill's colour, only fainter.
        EXPECT_EQ(kOrange, image.At(1, 3) & 0xFFFFFF) << c.what;
    }
}

TEST(SmoothPolygon, PenIsCentredOnTheEdgesWithBevelledCorners) {
    ArgbImage image(10, 10);
    PaintSmoothPolygon(image, Square(3, 7), {kOrange, kBrown, 2});
    // Two pixels wide, one either side of the edge x = 3, then the fill.
    EXPECT_EQ(0u, image.At(1, 5));
    EXPECT_EQ(0xFF000000 | kBrown, image.At(2, 5));
    EXPECT_EQ(0xFF000000 | kBrown, image.At(3, 5));
    EXPECT_EQ(0xFF000000 | kOrange, image.At(4, 5));
    // Beyond the corner (3, 3) the bevel cuts the pixel (2, 2) in half on its diagonal (the
    // samples on the diagonal count in), where a round join would cover 79 % of it and a mitre
    // all.
    EXPECT_NEAR(128.0, double(Alpha(image.At(2, 2))), 8.0);
    EXPECT_EQ(kBrown, image.At(2, 2) & 0xFFFFFF);
}

TEST(SmoothPolygon, LaysItsRimOverWhatIsThere) {
    ArgbImage image(8, 8);
    for (std::uint32_t& pixel : image.Pixels)
        pixel = 0xFF0000FF;
    PaintSmoothPolygon(image, Square(1.5, 5.5), {0xFF0000, kBrown, 0});
    EXPECT_EQ(0xFF0000FFu, image.At(0, 3));
    EXPECT_EQ(0xFF800080u, image.At(1, 3));
    EXPECT_EQ(0xFFFF0000u, image.At(3, 3));
}

TEST(SmoothPolygon, FewerThanThreeCornersDrawNothing) {
    ArgbImage image(4, 4);
    PaintSmoothPolygon(image, {{0, 0}, {4, 4}}, {kOrange, kBrown, 2});
    for (std::uint32_t pixel : image.Pixels)
        EXPECT_EQ(0u, pixel);
}

}  // namespace
}  // namespace rechenstab
