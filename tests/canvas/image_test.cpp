#include "canvas/image.h"

#include <gtest/gtest.h>

#include <climits>

namespace rechenstab {
namespace {

TEST(Image, IsWhiteWhenMade) {
    const Image image(5, 3);
    ASSERT_EQ(image.Width(), 5);
    ASSERT_EQ(image.Height(), 3);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(image.Bits()[i], 0xFFFFFFFFu) << "pixel " << i;
}

TEST(Image, NegativeSizesCountAsZero) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    for (const Case c : {Case{-3, 4, 0, 4}, Case{4, -1, 4, 0}, Case{INT_MIN, INT_MIN, 0, 0}}) {
        const Image image(c.width, c.height);
        EXPECT_EQ(image.Width(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(image.Height(), c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(image.Pixel(0, 0), std::nullopt);
    }
}

TEST(Image, PixelIsRgbInsideAndNoneOutside) {
    Image image(7, 5);
    image.Row(4)[6] = 0xFF123456u;
    EXPECT_EQ(image.Pixel(6, 4), Color{0x123456});
    EXPECT_EQ(image.Pixel(0, 0), kWhite);
    struct Point {
        int x, y;
    };
    for (const Point p : {Point{-1, 0}, Point{0, -1}, Point{7, 0}, Point{0, 5}, Point{7, 5},
                          Point{INT_MIN, 2}, Point{3, INT_MAX}}) {
        EXPECT_EQ(image.Pixel(p.x, p.y), std::nullopt) << p.x << "," << p.y;
    }
}

TEST(Image, LargeImageReachesItsLastPixel) {
    Image image(4000, 4000);
    image.Row(3999)[3999] = 0xFF000000u;
    EXPECT_EQ(image.Pixel(3999, 3999), kBlack);
    EXPECT_EQ(image.Pixel(3998, 3999), kWhite);
}

}  // namespace
}  // namespace rechenstab
