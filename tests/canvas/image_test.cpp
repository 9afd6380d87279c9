// SPDX-License-Identifier: MIT
#include "canvas/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "canvas/canvas.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

// Checks the pixel store a Canvas draws on: its size after odd requests, what a pixel reads as
// inside and outside, and that a new or reset image is wholly white. The reset tests first blacken
// or paint the image, because a reset that whitened nothing would otherwise go unnoticed. The last
// test draws the same random strokes on a reset image and on a new one and compares the bytes.
// Reading through Bits() here counts on rows that follow each other without padding.
TEST(Image, NegativeSizesCountAsZero) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    for (const Case c : {Case{-3, 4, 0, 4}, Case{4, -1, 4, 0}, Case{INT_MIN, INT_MIN, 0, 0}}) {
        const Image image(c.width, c.height);
        EXPECT_EQ(image.Width(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(image.Height(), c.expectedHeight) << c.width << "x" << c.height;
        // With one side zero there are no pixels at all, so even the origin lies outside.
        EXPECT_EQ(image.Pixel(0, 0), std::nullopt);
    }
}

TEST(Image, PixelIsRgbInsideAndNoneOutside) {
    Image image(7, 5);
    // The last pixel of a 7x5 image, written with its top byte set; Pixel leaves that byte out, so
    // 0xFF123456 reads as 0x123456.
    image.Row(4)[6] = 0xFF123456u;
    EXPECT_EQ(image.Pixel(6, 4), Color{0x123456});
    EXPECT_EQ(image.Pixel(0, 0), kWhite);
    struct Point {
        int x, y;
    };
    // (7, 0) needs a check per axis: as an offset, 0 * 7 + 7 is still within the 35 pixels and
    // would read (0, 1). The INT_MAX row would overflow an int offset worked out before the check.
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

// The allocator hands a block just freed back to the next request of its size, so an image made
// here sits on memory showing kBackground ('-'), and any pixel it forgets to whiten shows.
Image ImageOnDirtyMemory(int width, int height) {
    const std::size_t count = std::size_t(width) * std::size_t(height);
    {
        // Has to be freed at the inner brace, before the image asks for its memory, and to hold
        // the same number of bytes, or the image could get another block.
        const auto dirty = std::make_unique<std::uint32_t[]>(count);
        std::fill_n(dirty.get(), count, 0xFF000000u | test::kBackground);
        // Keeps the compiler from dropping writes that nothing reads.
        asm volatile("" : : "r"(dirty.get()) : "memory");
    }
    return Image(width, height);
}

// Compares all 32 bits, so the top byte must be 0xFF too. An empty image passes, which leaves the
// size checks as the real test in the empty and negative cases.
bool IsAllWhite(const Image& image) {
    const std::size_t count = std::size_t(image.Width()) * std::size_t(image.Height());
    return std::all_of(image.Bits(), image.Bits() + count,
                       [](std::uint32_t pixel) { return pixel == 0xFFFFFFFFu; });
}

TEST(Image, IsWhiteWhenMade) {
    const Image image = ImageOnDirtyMemory(5, 3);
    ASSERT_EQ(image.Width(), 5);
    ASSERT_EQ(image.Height(), 3);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(image.Bits()[i], 0xFFFFFFFFu) << "pixel " << i;
}

void PaintAllBlack(Image& image) {
    for (int y = 0; y < image.Height(); ++y)
        std::fill_n(image.Row(y), image.Width(), 0xFF000000u);
}

TEST(Image, ResetWhitensEveryPixelAtTheNewSize) {
    struct Case {
        const char* name;
        int width, height, expectedWidth, expectedHeight;
    };
    // From 9x6, that is 54 pixels, wider needs 78 and taller 99, so the buffer must hold more than
    // before; transposed keeps 54 but changes where rows begin.
    const Case cases[] = {
        {"same size", 9, 6, 9, 6}, {"narrower", 4, 6, 4, 6},  {"shorter", 9, 2, 9, 2},
        {"wider", 13, 6, 13, 6},   {"taller", 9, 11, 9, 11},  {"transposed", 6, 9, 6, 9},
        {"empty", 0, 0, 0, 0},     {"negative", -4, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(9, 6);
        PaintAllBlack(image);
        image.Reset(c.width, c.height);
        ASSERT_EQ(image.Width(), c.expectedWidth);
        ASSERT_EQ(image.Height(), c.expectedHeight);
        EXPECT_TRUE(IsAllWhite(image));
    }
}

// A program repaints into the same frame on every mouse move.
TEST(Image, ResetKeepsThePixelsWhereTheyAreWhileTheyFit) {
    Image image(1164, 539);
    const std::uint32_t* const pixels = image.Bits();
    // 800 x 500 needs more than half the room, so the room is kept.
    for (const auto& [width, height] :
         {std::pair{1164, 539}, std::pair{800, 500}, std::pair{539, 1164}, std::pair{1164, 539}}) {
        PaintAllBlack(image);
        image.Reset(width, height);
        EXPECT_EQ(image.Bits(), pixels) << width << "x" << height;
        EXPECT_TRUE(IsAllWhite(image)) << width << "x" << height;
    }
}

// A frame that was once very large does not keep that memory when its box shrinks again.
TEST(Image, ResetGivesBackRoomItNoLongerNeeds) {
    Image image(4000, 3000);
    image.Reset(300, 200);
    EXPECT_EQ(image.Capacity(), 300u * 200u);
    EXPECT_TRUE(IsAllWhite(image));
    EXPECT_EQ(image.Pixel(299, 199), kWhite);
}

// Beyond the cap nothing is allocated and the image says it is empty, rather than the allocator
// aborting the program; the product of the sides is what counts, not either side.
TEST(Image, ASizeBeyondTheCapIsRefusedAndLeavesItEmpty) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {
        {(1 << 14) + 1, 1 << 14}, {20000, 20000}, {INT_MAX, INT_MAX}, {INT_MAX, 1}, {2, 1 << 28}};
    for (const Case& c : cases) {
        Image image(3, 2);
        EXPECT_FALSE(image.Reset(c.width, c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(image.Width(), 0) << c.width << "x" << c.height;
        EXPECT_EQ(image.Height(), 0) << c.width << "x" << c.height;
        EXPECT_EQ(image.Capacity(), 0u) << c.width << "x" << c.height;
        EXPECT_EQ(image.Pixel(0, 0), std::nullopt);
        const Image made(c.width, c.height);
        EXPECT_EQ(made.Width(), 0) << c.width << "x" << c.height;
        // And it can be made at a sound size again.
        EXPECT_TRUE(image.Reset(5, 4));
        EXPECT_EQ(image.Pixel(4, 3), kWhite);
    }
}

// Whatever a canvas painted before, a frame reset to some size paints pixel for pixel like a
// new one of that size.
using Shape = void (*)(Canvas&, int x1, int y1, int x2, int y2);
constexpr Shape kShapes[] = {
    [](Canvas& c, int x1, int y1, int x2, int y2) { c.Rectangle(x1, y1, x2, y2); },
    [](Canvas& c, int x1, int y1, int x2, int y2) { c.RoundRect(x1, y1, x2, y2, 10, 6); },
    [](Canvas& c, int x1, int y1, int x2, int) { c.Line(x1, y1, x2, y1); },
    [](Canvas& c, int x1, int y1, int, int y2) { c.Line(x1, y1, x1, y2); },
    [](Canvas& c, int x1, int y1, int x2, int y2) { c.Line(x1, y1, x2, y2); },
    [](Canvas& c, int x1, int y1, int, int) { c.TextOut(x1, y1, "2,5"); },
    [](Canvas& c, int x1, int y1, int, int) { c.FloodFill(x1, y1, kBlack); },
};

TEST(Image, ResetFramePaintsLikeANewOne) {
    // A fixed seed repeats the same rounds on each run with the same standard library, so a
    // reported round can be reproduced.
    std::mt19937 random(20261215);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const Color palette[] = {kBlack, test::kFill, 0xFFFF00, 0x0000FF};
    const auto randomStrokes = [&](int width, int height) {
        std::vector<std::function<void(Canvas&)>> strokes;
        for (int n = pick(1, 12); n > 0; --n) {
            const int x1 = pick(-8, width + 8), y1 = pick(-8, height + 8);
            const int x2 = pick(-8, width + 8), y2 = pick(-8, height + 8);
            const Color pen = palette[pick(0, 3)], brush = palette[pick(0, 3)];
            const bool clear = pick(0, 1) == 1, dotted = pick(0, 1) == 1;
            const std::size_t shape = std::size_t(pick(0, std::size(kShapes) - 1));
            // Copies the values, since the locals end with this pass of the loop, and sets all
            // four pen and brush properties, so a stroke does not depend on the settings of the
            // one before it.
            strokes.push_back([=](Canvas& canvas) {
                canvas.SetPenColor(pen);
                canvas.SetBrushColor(brush);
                canvas.SetBrushStyle(clear ? BrushStyle::Clear : BrushStyle::Solid);
                canvas.SetPenStyle(dotted ? PenStyle::Dot : PenStyle::Solid);
                kShapes[shape](canvas, x1, y1, x2, y2);
            });
        }
        return strokes;
    };
    const auto paint = [](Image& image, const std::vector<std::function<void(Canvas&)>>& strokes) {
        Canvas canvas(image);
        for (const auto& stroke : strokes)
            stroke(canvas);
    };
    for (int round = 0; round < 300; ++round) {
        const int oldWidth = pick(1, 48), oldHeight = pick(1, 150);
        // Half the rounds keep the size, as a repaint does; the rest resize.
        const bool resize = pick(0, 1) == 1;
        const int width = resize ? pick(1, 48) : oldWidth;
        const int height = resize ? pick(1, 150) : oldHeight;
        Image reused(oldWidth, oldHeight);
        paint(reused, randomStrokes(oldWidth, oldHeight));
        reused.Reset(width, height);
        Image fresh(width, height);
        // Drawn once and kept: a second call would give other strokes, and the two images could
        // not be compared.
        const auto strokes = randomStrokes(width, height);
        paint(reused, strokes);
        paint(fresh, strokes);
        const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
        ASSERT_EQ(std::memcmp(reused.Bits(), fresh.Bits(), bytes), 0)
            << "round " << round << ", " << oldWidth << "x" << oldHeight << " reset to " << width
            << "x" << height << ", " << strokes.size() << " strokes";
    }
}

}  // namespace
}  // namespace rechenstab
