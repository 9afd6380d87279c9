#include "canvas/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "pixel_art.h"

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

// The allocator hands a block just freed back to the next request of its size, so an image made
// here sits on memory showing kBackground ('-'), and any pixel it forgets to whiten shows.
Image ImageOnDirtyMemory(int width, int height) {
    const std::size_t count = std::size_t(width) * std::size_t(height);
    {
        const auto dirty = std::make_unique<std::uint32_t[]>(count);
        std::fill_n(dirty.get(), count, 0xFF000000u | test::kBackground);
        // Keeps the compiler from dropping writes that nothing reads.
        asm volatile("" : : "r"(dirty.get()) : "memory");
    }
    return Image(width, height);
}

struct Span {
    int from, to;
    Color color;
};

struct RowCase {
    const char* name;
    std::vector<Span> spans;
    std::string expected;
};

TEST(Image, RowFilledPieceByPieceIsWhiteEverywhereElse) {
    constexpr Color o = test::kFill;
    constexpr Color k = kBlack;
    const RowCase cases[] = {
        {"one span", {{3, 5, o}}, "...ooo....\n"},
        {"gap to the right", {{1, 2, o}, {6, 8, k}}, ".oo...###.\n"},
        {"gap to the left", {{6, 8, k}, {1, 2, o}}, ".oo...###.\n"},
        {"adjacent", {{0, 4, o}, {5, 9, k}}, "ooooo#####\n"},
        {"overlapping", {{2, 6, o}, {4, 8, k}}, "..oo#####.\n"},
        {"around what it holds", {{4, 5, k}, {1, 8, o}}, ".oooooooo.\n"},
        {"inside what it holds", {{1, 8, o}, {4, 5, k}}, ".ooo##ooo.\n"},
        {"both sides at once", {{4, 5, k}, {0, 2, o}, {8, 9, o}}, "ooo.##..oo\n"},
        {"whole row", {{0, 9, o}}, "oooooooooo\n"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = ImageOnDirtyMemory(10, 1);
        for (const Span& span : c.spans) {
            std::uint32_t* row = image.RowToFill(0, span.from, span.to);
            std::fill(row + span.from, row + span.to + 1, 0xFF000000u | span.color);
        }
        EXPECT_EQ(test::ArtOf(image), c.expected);
    }
}

// Whatever a canvas paints, an image that whitens its rows lazily ends up pixel for pixel like
// one that was whitened whole before the first stroke.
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

TEST(Image, LazyWhiteningNeverShowsInWhatACanvasPaints) {
    std::mt19937 random(20261215);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const Color palette[] = {kBlack, test::kFill, 0xFFFF00, 0x0000FF};
    for (int round = 0; round < 300; ++round) {
        const int width = pick(1, 48);
        const int height = pick(1, 150);
        std::vector<std::function<void(Canvas&)>> strokes;
        for (int n = pick(1, 12); n > 0; --n) {
            const int x1 = pick(-8, width + 8), y1 = pick(-8, height + 8);
            const int x2 = pick(-8, width + 8), y2 = pick(-8, height + 8);
            const Color pen = palette[pick(0, 3)], brush = palette[pick(0, 3)];
            const bool clear = pick(0, 1) == 1, dotted = pick(0, 1) == 1;
            const std::size_t shape = std::size_t(pick(0, std::size(kShapes) - 1));
            strokes.push_back([=](Canvas& canvas) {
                canvas.SetPenColor(pen);
                canvas.SetBrushColor(brush);
                canvas.SetBrushStyle(clear ? BrushStyle::Clear : BrushStyle::Solid);
                canvas.SetPenStyle(dotted ? PenStyle::Dot : PenStyle::Solid);
                kShapes[shape](canvas, x1, y1, x2, y2);
            });
        }
        Image lazy = ImageOnDirtyMemory(width, height);
        Image whole = ImageOnDirtyMemory(width, height);
        whole.Bits();
        for (Image* image : {&lazy, &whole}) {
            Canvas canvas(*image);
            for (const auto& stroke : strokes)
                stroke(canvas);
        }
        const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
        ASSERT_EQ(std::memcmp(lazy.Bits(), whole.Bits(), bytes), 0)
            << "round " << round << ", " << width << "x" << height << ", " << strokes.size()
            << " strokes";
    }
}

}  // namespace
}  // namespace rechenstab
