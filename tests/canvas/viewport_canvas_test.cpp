// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>

#include "canvas/canvas.h"
#include "canvas/device_scale.h"

namespace rechenstab {
namespace {

// Draws a scene twice, once on an image of the whole picture and once on a smaller image that
// holds only a part of it, and demands that both agree. ExpectPartOfWhole does the comparison, for
// the part's pixels as well as for the colours read back through the canvas. One test runs a mixed
// scene of shapes, lines and text over parts in many positions. The other runs flood fills, whose
// result inside the part depends on what was drawn outside it. Both repeat this at several device
// scales.
constexpr int kWidth = 60;
constexpr int kHeight = 40;
constexpr Color kWall = 0x0000FF;
constexpr Color kPaint = 0xFFFF40;
constexpr Color kBody = 0xC0FFFF;

using Scene = std::function<void(Canvas&)>;

struct Part {
    const char* name;
    // Origin and size are in device pixels of the whole picture. The origin may be negative or
    // past the far edge, and the size may be zero.
    DevicePoint origin;
    int width, height;
};

Image WholePicture(const Scene& scene, double scale) {
    Image image(ToDevicePixels(kWidth, scale), ToDevicePixels(kHeight, scale));
    Canvas canvas(image, kWidth, kHeight, scale);
    scene(canvas);
    return image;
}

// Each pixel of the part against the whole picture's pixel it stands for, white off the picture;
// and the colour every logical pixel in and around the picture reads, against the whole
// picture's canvas.
void ExpectPartOfWhole(const Scene& scene, double scale, const Part& part) {
    SCOPED_TRACE(testing::Message() << part.name << " at " << scale);
    Image whole(ToDevicePixels(kWidth, scale), ToDevicePixels(kHeight, scale));
    Canvas wholeCanvas(whole, kWidth, kHeight, scale);
    scene(wholeCanvas);
    Image image(part.width, part.height);
    // Logical size and scale are those of the whole picture, so the scene runs unchanged. Only the
    // image is smaller, and the origin tells which device pixel its corner stands for.
    Canvas canvas(image, kWidth, kHeight, scale, part.origin);
    scene(canvas);

    int wrong = 0;
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Color expected =
                whole.Pixel(int(part.origin.x + x), int(part.origin.y + y)).value_or(kWhite);
            // The count goes up only at a difference, and only the first one is reported by
            // position, so a shifted picture does not flood the log.
            if (image.Pixel(x, y) != expected && wrong++ == 0)
                ADD_FAILURE() << "first difference at " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);
    int wrongReads = 0;
    for (int y = -2; y < kHeight + 2; ++y) {
        for (int x = -2; x < kWidth + 2; ++x) {
            // Most of these logical pixels can lie outside the part, so the canvas has to answer
            // for places its own image does not hold.
            if (canvas.Pixel(x, y) != wholeCanvas.Pixel(x, y) && wrongReads++ == 0)
                ADD_FAILURE() << "first read that differs at logical " << x << "," << y;
        }
    }
    EXPECT_EQ(wrongReads, 0);
}

void Shapes(Canvas& canvas) {
    canvas.SetPenColor(0x112233);
    canvas.SetBrushColor(0x445566);
    canvas.Rectangle(3, 2, 25, 15);
    canvas.SetBrushColor(kBody);
    // The corners are given in reverse order, bottom right first.
    canvas.RoundRect(55, 35, 20, 8, 12, 9);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.RoundRect(-5, 30, 12, 50, 40, 40);
    canvas.SetPenColor(0x800000);
    // The last line climbs two rows over two million columns and passes x = 0 at its midpoint, y =
    // 6. Cutting it to the picture must not move it to another row.
    for (const auto& [x1, y1, x2, y2] :
         {std::array{0, 0, 59, 39}, std::array{50, 3, 10, 37}, std::array{5, 20, 58, 20},
          std::array{40, 39, 40, 0}, std::array{-1000000, 5, 1000000, 7}})
        canvas.Line(x1, y1, x2, y2);
    // The dots have to keep their places even when the line starts outside the part.
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.Line(2, 25, 57, 28);
    canvas.SetBrushColor(kBody);
    canvas.Line(30, 1, 30, 38);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetFont(kDefaultFontFamily, 9);
    canvas.TextOut(8, 4, "Skale 1,5");
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(33, 22, "π · 10");
    canvas.SetTextColor(0xFF0000);
    canvas.TextOut(4, 26, "10 9");
}

TEST(ViewportCanvas, EveryDrawingLandsWhereItLandsOnTheWholePicture) {
    for (const double scale : {1.0, 1.25, 2.0, 3.0}) {
        const int w = ToDevicePixels(kWidth, scale), h = ToDevicePixels(kHeight, scale);
        // At scale 1 the picture is 60 x 40, so the band starts at (13, 13) and is 30 x 10, and
        // the part past the corner runs from (40, 30) to (70, 50).
        const Part parts[] = {
            {"a band across the middle", {w / 5 + 1, h / 3}, w / 2, h / 4},
            {"over the top left corner", {-7, -5}, w / 3, h / 3},
            {"past the bottom right corner", {w * 2 / 3, h * 3 / 4}, w / 2, h / 2},
            {"larger than the picture", {-3, -3}, w + 9, h + 9},
            {"one pixel", {w / 2, h / 2}, 1, 1},
            {"off the picture", {w + 50, 0}, 10, 10},
            {"empty", {5, 5}, 0, 0},
        };
        for (const Part& part : parts)
            ExpectPartOfWhole(Shapes, scale, part);
    }
}

// Flood fills whose region runs outside the part drawn, or is cut off there by a border it
// crosses elsewhere.
struct Fill {
    const char* name;
    Scene scene;
    // Where the part lies, in logical pixels: without the last fill's seed, and with pixels that
    // fill paints unless it paints none.
    int left, top, right, bottom;
    // Guards against a part in which there is nothing to see: the test counts kPaint there and
    // expects some, or none for a seed that must not fill.
    bool paints;
};

void FillFrom(Canvas& canvas, int x, int y, Color border) {
    canvas.SetBrushColor(kPaint);
    canvas.FloodFill(x, y, border);
}

// Leaves the pen colour and a clear brush behind, which later calls in a scene may build on. A
// corner of 0 gives a plain rectangle.
void Outline(Canvas& canvas, Color pen, int x1, int y1, int x2, int y2, int corner = 0) {
    canvas.SetPenColor(pen);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.RoundRect(x1, y1, x2, y2, corner, corner);
}

// A colour that the text's anti-aliased edges take on kBody at the canvas's scale.
Color EdgeColourOnBody(const Canvas& canvas, std::string_view text, Color ink = kBlack) {
    Image image(ToDevicePixels(kWidth, canvas.Scale()), ToDevicePixels(kHeight, canvas.Scale()));
    Canvas alone(image, kWidth, kHeight, canvas.Scale());
    alone.SetPenColor(kBody);
    alone.SetBrushColor(kBody);
    alone.Rectangle(0, 0, kWidth, kHeight);
    alone.SetFont(kDefaultFontFamily, 12);
    alone.SetTextColor(ink);
    alone.TextOut(0, 0, text);
    // Takes the first pixel, row by row, that is neither ground nor full ink. Where smoothing
    // leaves no such pixel, the ink itself is returned.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != kBody && image.Pixel(x, y) != ink)
                return *image.Pixel(x, y);
    return ink;
}

const Fill kFills[] = {
    {"a ring round the part, as the cursor's frame",
     [](Canvas& c) {
         c.SetPenColor(0x808080);
         c.SetBrushColor(kBody);
         c.Rectangle(0, 14, 60, 26);
         Outline(c, kWall, 10, 2, 50, 38);
         Outline(c, kWall, 16, 6, 44, 34, 16);
         // The seed lies between the two frames, above the part. Within the part the ring shows
         // only as two separate strips, at its left and right, which join above and below.
         FillFrom(c, 12, 4, kWall);
     },
     0, 15, 60, 25, true},
    {"joined only below the part, round a closed box",
     [](Canvas& c) {
         Outline(c, kWall, 5, 5, 55, 35);
         c.SetPenColor(kWall);
         c.Line(30, 5, 30, 30);
         Outline(c, kWall, 38, 12, 50, 20);
         // The dividing wall ends at y = 30 and the part at y = 25, so the right half is reached
         // through a gap the part does not show. The closed box must stay unpainted.
         FillFrom(c, 10, 27, kWall);
     },
     8, 10, 52, 25, true},
    {"a later box opens the border",
     [](Canvas& c) {
         Outline(c, kWall, 20, 10, 40, 30);
         c.SetPenColor(0x808080);
         c.SetBrushColor(kBody);
         c.Rectangle(25, 8, 30, 13);
         // The seed is outside the frame. The fill gets in where the small box has painted over
         // the top wall, well above the part.
         FillFrom(c, 2, 2, kWall);
     },
     21, 20, 39, 29, true},
    {"a text's ink opens a line",
     [](Canvas& c) {
         c.SetPenColor(kWall);
         c.Line(0, 20, 60, 20);
         c.SetFont(kDefaultFontFamily, 12);
         c.SetBrushStyle(BrushStyle::Clear);
         c.TextOut(10, 12, "Hill");
         FillFrom(c, 2, 2, kWall);
     },
     0, 24, 60, 40, true},
    {"a black border, which text ink may give",
     [](Canvas& c) {
         Outline(c, kBlack, 8, 8, 52, 32, 10);
         c.SetFont(kDefaultFontFamily, 12);
         // Drawn with the clear brush that Outline left, so only the letters are added, and their
         // black pixels stop the fill as the frame does.
         c.TextOut(20, 14, "1,5");
         FillFrom(c, 10, 10, kBlack);
     },
     8, 18, 52, 40, true},
    {"a text's edges on a body, in the border's colour",
     [](Canvas& c) {
         const Color edge = EdgeColourOnBody(c, "Wall");
         c.SetPenColor(kBody);
         c.SetBrushColor(kBody);
         c.Rectangle(0, 15, 60, 40);
         c.SetFont(kDefaultFontFamily, 12);
         c.SetBrushStyle(BrushStyle::Clear);
         c.TextOut(10, 22, "Wall");
         FillFrom(c, 2, 2, edge);
     },
     0, 20, 60, 40, true},
    // Green over the body keeps green full: a colour no black text gives, but this one does,
    // and only over the body.
    {"a green text's edges on a body, in the border's colour",
     [](Canvas& c) {
         const Color edge = EdgeColourOnBody(c, "Wall", 0x00FF00);
         c.SetPenColor(kBody);
         c.SetBrushColor(kBody);
         c.Rectangle(0, 15, 60, 40);
         c.SetFont(kDefaultFontFamily, 12);
         c.SetBrushStyle(BrushStyle::Clear);
         c.SetTextColor(0x00FF00);
         c.TextOut(10, 22, "Wall");
         FillFrom(c, 2, 2, edge);
     },
     0, 20, 60, 40, true},
    {"white walls on a coloured picture",
     [](Canvas& c) {
         c.SetPenColor(kBody);
         c.SetBrushColor(kBody);
         c.Rectangle(0, 0, 60, 40);
         Outline(c, kWhite, 4, 4, 30, 36);
         // White is also the colour of an untouched image, so the body is laid over the whole
         // picture first and only the walls are left as border.
         FillFrom(c, 6, 6, kWhite);
     },
     10, 20, 60, 40, true},
    {"open to the whole picture",
     [](Canvas& c) {
         c.SetPenColor(kWall);
         c.Line(20, 15, 40, 15);
         c.Line(30, 10, 30, 22);
         FillFrom(c, 25, 12, kWall);
     },
     0, 25, 60, 40, true},
    {"bounded by an earlier fill",
     [](Canvas& c) {
         Outline(c, kWall, 10, 10, 30, 30);
         FillFrom(c, 20, 20, kWall);
         c.SetBrushColor(0x336699);
         // This fill stops only at kPaint, so it runs over the blue wall up to the first fill. The
         // pixels counted as painted are therefore those of the first fill.
         c.FloodFill(2, 2, kPaint);
     },
     12, 12, 40, 40, true},
    {"a seed off the picture",
     [](Canvas& c) {
         Outline(c, kWall, 10, 10, 30, 30);
         FillFrom(c, -1, 20, kWall);
     },
     0, 0, 60, 40, false},
    {"a seed on the border",
     [](Canvas& c) {
         Outline(c, kWall, 10, 10, 30, 30);
         FillFrom(c, 10, 20, kWall);
     },
     12, 12, 28, 28, false},
};

TEST(ViewportCanvas, FloodFillPaintsWhatItPaintsOnTheWholePicture) {
    for (const Fill& fill : kFills) {
        for (const double scale : {1.0, 1.5, 3.0}) {
            const auto device = [scale](int v) { return ToDevicePixels(v, scale); };
            // One device pixel off the logical grid, so that the part's edges fall inside
            // logical pixels too.
            const Part part{fill.name,
                            {device(fill.left) + 1, device(fill.top) + 1},
                            device(fill.right) - device(fill.left) - 1,
                            device(fill.bottom) - device(fill.top) - 1};
            // With left 0 and right 60 at scale 3, the part starts at device pixel 1 and is 179
            // wide, so it still ends at 180.
            ExpectPartOfWhole(fill.scene, scale, part);

            const Image whole = WholePicture(fill.scene, scale);
            int painted = 0;
            for (int y = 0; y < part.height; ++y)
                for (int x = 0; x < part.width; ++x)
                    painted +=
                        whole.Pixel(int(part.origin.x) + x, int(part.origin.y) + y) == kPaint;
            // Agreement alone would also hold if neither canvas had filled anything, so the whole
            // picture is drawn again and its paint counted within the part.
            EXPECT_EQ(painted > 0, fill.paints) << fill.name << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace rechenstab
