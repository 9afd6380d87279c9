// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/device_scale.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::kBackground;
using test::kFill;

// A device image for a picture `width` x `height` logical pixels at `scale`.
Image DeviceImage(int width, int height, double scale) {
    // Sizes go through the same rounding as coordinates, so the far edge of a picture maps to the
    // end of its image. 14 pixels at 0.75 are 10.5, which rounds to the even 10.
    return Image(ToDevicePixels(width, scale), ToDevicePixels(height, scale));
}

// The colour of every device pixel in column x, top to bottom, as pixel art.
std::string ColumnArt(const Image& image, int x) {
    std::string art;
    for (int y = 0; y < image.Height(); ++y) {
        const Color color = *image.Pixel(x, y);
        // White has no character of its own here and shows as '?', so a place that the ground
        // paint missed stands out.
        art += color == kBlack ? '#' : color == kFill ? 'o' : color == kBackground ? '-' : '?';
    }
    return art;
}

// Half-open on both axes, like the boxes the canvas draws, so neighbours with a common edge share
// no pixel and a rectangle of four zeros contains nothing.
struct DeviceRect {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

TEST(ScaledCanvas, BoxesCoverTheirMappedPixelsWithInwardPensAndTile) {
    // Three boxes side by side and one below them, each with its own pen and fill.
    struct Box {
        int x1, y1, x2, y2;
        Color pen, fill;
    };
    // Neighbouring boxes share their edge coordinates, and no colour occurs twice, so a gap, an
    // overlap or a pen on the wrong side changes some pixel.
    const Box boxes[] = {{1, 1, 4, 6, 0x110000, 0x220000},
                         {4, 1, 9, 6, 0x003300, 0x004400},
                         {9, 1, 13, 6, 0x000055, 0x000066},
                         {1, 6, 13, 11, 0x770077, 0x880088}};
    for (const double scale : {0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const int pen = PenPixels(scale);
        Image image = DeviceImage(14, 12, scale);
        Canvas canvas(image, 14, 12, scale);
        for (const Box& box : boxes) {
            canvas.SetPenColor(box.pen);
            canvas.SetBrushColor(box.fill);
            // The corners are passed in reverse, as their order must not matter.
            canvas.Rectangle(box.x2, box.y2, box.x1, box.y1);
        }
        int wrong = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                Color expected = kWhite;
                for (const Box& box : boxes) {
                    const DeviceRect r{ToDevicePixels(box.x1, scale), ToDevicePixels(box.y1, scale),
                                       ToDevicePixels(box.x2, scale),
                                       ToDevicePixels(box.y2, scale)};
                    if (!r.Contains(x, y))
                        continue;
                    // Inside means at least a pen width away from all four edges. At 1.5 the first
                    // box covers columns 2 to 5 and the pen is 2 wide, so the left and right edges
                    // use them up and no fill is left. At 3 it covers columns 3 to 11, and the
                    // fill takes columns 6 to 8.
                    const bool inside = r.Contains(x - pen, y) && r.Contains(x + pen, y) &&
                                        r.Contains(x, y - pen) && r.Contains(x, y + pen);
                    expected = inside ? box.fill : box.pen;
                }
                wrong += image.Pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScaledCanvas, StraightLinesCoverTheirLogicalPixelsPenWideFromTheMappedCoordinate) {
    struct Case {
        const char* name;
        double scale;
        int x1, y1, x2, y2;
        DeviceRect covered;
    };
    // A line includes its start and excludes its end in logical pixels, before scaling. At 1.5,
    // down from 1 to 5 covers logical rows 1 to 4, so device rows from 2 (1.5 rounded) to before 8
    // (7.5 rounded). Up from 5 to 1 covers logical rows 2 to 5, so device rows from 3 to before 9.
    // The pen widens the line only to the right or downwards.
    const Case cases[] = {
        {"down at 1.5", 1.5, 3, 1, 3, 5, {4, 2, 6, 8}},
        {"up at 1.5", 1.5, 3, 5, 3, 1, {4, 3, 6, 9}},
        {"right at 1.5", 1.5, 1, 2, 6, 2, {2, 3, 9, 5}},
        {"left at 1.5", 1.5, 6, 2, 1, 2, {3, 3, 10, 5}},
        {"down at 2", 2.0, 3, 1, 3, 5, {6, 2, 8, 10}},
        {"right at 3", 3.0, 1, 2, 4, 2, {3, 6, 12, 9}},
        {"down at 2.5 with a two-pixel pen", 2.5, 2, 0, 2, 3, {5, 0, 7, 8}},
        {"down at 0.5 with a one-pixel pen", 0.5, 4, 2, 4, 9, {2, 1, 3, 4}},
        {"zero length at 2", 2.0, 3, 3, 3, 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = DeviceImage(12, 10, c.scale);
        Canvas canvas(image, 12, 10, c.scale);
        canvas.Line(c.x1, c.y1, c.x2, c.y2);
        int wrong = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                wrong += image.Pixel(x, y) != (c.covered.Contains(x, y) ? kBlack : kWhite);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScaledCanvas, DottedLinesDotInStepsOfThePenWidthFromTheirStart) {
    struct Case {
        const char* name;
        double scale;
        int height;
        int x1, y1, x2, y2;
        bool clearFill;
        std::string column;
    };
    // Dots and gaps are one pen width long and count from the start of the line. Up from 4 to 0 at
    // 1.5 covers device rows 2 to 7: rows 7 and 6 are a dot, 5 and 4 a gap, 3 and 2 a dot. At 1.25
    // the line covers rows 0 to 5, as 6.25 rounds to 6, and its last gap looks like the ground
    // below it.
    const Case cases[] = {
        {"down at 2, gaps untouched", 2.0, 8, 2, 0, 2, 8, true, "##--##--##--##--"},
        {"down at 3, gaps filled", 3.0, 6, 1, 0, 1, 4, false, "###ooo###ooo------"},
        {"up at 1.5 starts at the bottom", 1.5, 6, 1, 4, 1, 0, true, "--##--##-"},
        {"down at 1.25 with a one-pixel pen", 1.25, 7, 1, 0, 1, 5, true, "#-#-#----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = DeviceImage(4, c.height, c.scale);
        Canvas canvas(image, 4, c.height, c.scale);
        // Pen and fill in one colour give the whole image an even ground, so untouched gaps can be
        // told from white ones. It is painted before the dotted style is set, so it does not
        // depend on that style.
        canvas.SetPenColor(kBackground);
        canvas.SetBrushColor(kBackground);
        canvas.Rectangle(0, 0, 4, c.height);
        canvas.SetPenColor(kBlack);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.SetBrushColor(kFill);
        if (c.clearFill)
            canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.Line(c.x1, c.y1, c.x2, c.y2);
        const int left = ToDevicePixels(c.x1, c.scale);
        for (int x = left; x < left + PenPixels(c.scale); ++x)
            EXPECT_EQ(ColumnArt(image, x), c.column) << "column " << x;
        // The first column past the pen must keep the ground colour, which shows that the line is
        // no wider.
        EXPECT_EQ(ColumnArt(image, left + PenPixels(c.scale)), std::string(c.column.size(), '-'));
    }
}

// At a whole-number scale every primitive but a rounded corner and a text is the logical
// picture with each pixel enlarged to a square.
TEST(ScaledCanvas, WholeNumberScalesEnlargeEveryPixel) {
    struct Drawing {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    const Drawing drawings[] = {
        {"rectangles",
         [](Canvas& c) {
             c.Rectangle(1, 1, 9, 7);
             c.SetBrushStyle(BrushStyle::Clear);
             c.Rectangle(3, 2, 14, 9);
         }},
        {"square-cornered round rect", [](Canvas& c) { c.RoundRect(2, 1, 13, 8, 0, 0); }},
        {"straight lines",
         [](Canvas& c) {
             c.Line(2, 1, 2, 9);
             c.Line(12, 8, 1, 8);
             c.Line(7, 9, 7, 0);
         }},
        {"slanted lines",
         [](Canvas& c) {
             c.Line(0, 0, 14, 9);
             c.Line(13, 1, 2, 9);
             c.Line(5, 9, 8, 0);
         }},
        {"dotted lines over a fill",
         [](Canvas& c) {
             c.Rectangle(0, 0, 15, 10);
             c.SetPenStyle(PenStyle::Dot);
             c.Line(3, 1, 3, 9);
             c.Line(13, 7, 1, 7);
             c.Line(1, 1, 12, 8);
             // From here on the gaps leave the pixels beneath alone, where the lines above paint
             // them in the brush colour.
             c.SetBrushStyle(BrushStyle::Clear);
             c.Line(6, 9, 6, 0);
             c.Line(14, 2, 0, 5);
         }},
        {"flood fill inside an outline",
         [](Canvas& c) {
             c.SetBrushStyle(BrushStyle::Clear);
             c.Rectangle(1, 1, 12, 9);
             // The divider keeps the fill in the left part, so a leak would show. It has to be
             // drawn before the fill and stops before row 9, just as the outline does.
             c.Line(6, 1, 6, 9);
             c.SetBrushColor(kFill);
             c.FloodFill(3, 4, kBlack);
         }},
    };
    for (const Drawing& drawing : drawings) {
        Image logical(15, 10);
        Canvas logicalCanvas(logical);
        logicalCanvas.SetBrushColor(kBackground);
        drawing.draw(logicalCanvas);
        for (const int scale : {2, 3}) {
            SCOPED_TRACE(testing::Message() << drawing.name << " at " << scale);
            Image device = DeviceImage(15, 10, scale);
            Canvas canvas(device, 15, 10, scale);
            canvas.SetBrushColor(kBackground);
            drawing.draw(canvas);
            int wrong = 0;
            // Integer division finds the logical pixel that a device pixel belongs to: at 3,
            // columns 6 to 8 belong to column 2.
            for (int y = 0; y < device.Height(); ++y)
                for (int x = 0; x < device.Width(); ++x)
                    wrong += device.Pixel(x, y) != logical.Pixel(x / scale, y / scale);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(ScaledCanvas, EmFollowsThePixelDensityTimesTheScale) {
    struct Case {
        int points, pixelsPerInch;
        double scale;
        int em;
    };
    // The em is points * pixels per inch * scale / 72, rounded once at the end. 8 points at 96 and
    // 2.0 give 21.33 and so 21; rounding 10.67 to 11 before scaling would give 22.
    for (const Case c : {Case{9, 96, 1.5, 18}, Case{8, 96, 1.25, 13}, Case{8, 96, 2.0, 21},
                         Case{8, 120, 1.5, 20}, Case{10, 96, 0.5, 7}, Case{9, 96, 1.0, 12}}) {
        Image image(1, 1);
        Canvas canvas(image, 1, 1, c.scale, c.pixelsPerInch);
        canvas.SetFont("Verdana", c.points);
        EXPECT_EQ(canvas.FontPixelSize(), c.em)
            << c.points << " pt at " << c.pixelsPerInch << " times " << c.scale;
    }
}

TEST(ScaledCanvas, TextIsTheUnscaledTextAtTheDenserResolutionFromTheMappedCorner) {
    struct Case {
        double scale;
        int x, y;
        bool clearFill;
    };
    // The last case starts at device column -6, so the clipping at the left edge has to agree too.
    for (const Case c : {Case{1.25, 3, 5, true}, Case{1.5, 3, 5, false}, Case{2.0, 1, 2, true},
                         Case{1.5, -4, 7, true}}) {
        SCOPED_TRACE(testing::Message() << c.scale << " at " << c.x << "," << c.y);
        const auto write = [&](Canvas& canvas, int x, int y) {
            canvas.SetFont("Verdana", 8);
            canvas.SetBrushColor(kFill);
            if (c.clearFill)
                canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.TextOut(x, y, "2,5 \xC3\xA4");
        };
        Image scaled = DeviceImage(40, 24, c.scale);
        Canvas scaledCanvas(scaled, 40, 24, c.scale, 96);
        write(scaledCanvas, c.x, c.y);
        Image dense(scaled.Width(), scaled.Height());
        // The reference has no scale but a resolution multiplied by it, such as 96 * 1.25 = 120.
        // Its text starts at coordinates mapped beforehand: (3, 5) becomes (4, 6) from 3.75 and
        // 6.25.
        Canvas denseCanvas(dense, int(96 * c.scale));
        write(denseCanvas, ToDevicePixels(c.x, c.scale), ToDevicePixels(c.y, c.scale));
        int inked = 0;
        int wrong = 0;
        for (int y = 0; y < dense.Height(); ++y) {
            for (int x = 0; x < dense.Width(); ++x) {
                inked += dense.Pixel(x, y) != kWhite;
                wrong += scaled.Pixel(x, y) != dense.Pixel(x, y);
            }
        }
        // Two blank images would match as well, so some pixels must have been painted.
        EXPECT_GT(inked, 20);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScaledCanvas, FloodFillStartsUnderTheSeedAndStaysInsideTheScaledOutline) {
    struct Case {
        double scale;
        int cornerWidth, cornerHeight;
    };
    for (const Case c : {Case{1.25, 8, 8}, Case{1.5, 8, 8}, Case{1.5, 12, 5}, Case{2.0, 10, 10},
                         Case{2.5, 6, 9}, Case{3.0, 12, 12}, Case{1.5, 0, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << c.scale << " corners " << c.cornerWidth << "x" << c.cornerHeight);
        Image image = DeviceImage(17, 13, c.scale);
        Canvas canvas(image, 17, 13, c.scale);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.RoundRect(1, 1, 16, 12, c.cornerWidth, c.cornerHeight);
        // Reachable works on the device image while FloodFill takes logical coordinates, so the
        // seed is mapped here: (8, 6) at 1.5 is (12, 9).
        const int seedX = ToDevicePixels(8, c.scale);
        const int seedY = ToDevicePixels(6, c.scale);
        const std::vector<bool> inside = test::Reachable(image, seedX, seedY, kBlack);
        const std::vector<bool> outside = test::Reachable(image, 0, 0, kBlack);

        canvas.SetBrushColor(kFill);
        canvas.FloodFill(8, 6, kBlack);
        canvas.SetBrushColor(kBackground);
        canvas.FloodFill(0, 0, kBlack);

        EXPECT_EQ(canvas.Pixel(8, 6), kFill);
        EXPECT_EQ(canvas.Pixel(0, 0), kBackground);
        int filledInside = 0;
        int wrong = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const std::size_t at = std::size_t(y) * std::size_t(image.Width()) + std::size_t(x);
                // A pixel that neither search reached must still be outline, so the fills may
                // neither eat into it nor stop short of it.
                const Color expected = inside[at] ? kFill : outside[at] ? kBackground : kBlack;
                filledInside += inside[at];
                wrong += image.Pixel(x, y) != expected;
            }
        }
        EXPECT_FALSE(inside[0]) << "the outline lets the inside reach the corner of the image";
        EXPECT_GT(filledInside, image.Width() * image.Height() / 3);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ScaledCanvas, PixelReadsTheDevicePixelUnderALogicalOne) {
    Image image = DeviceImage(10, 8, 1.5);
    Canvas canvas(image, 10, 8, 1.5);
    image.Row(4)[3] = 0xFF000000u | kFill;
    // Logical (2, 3) lies at device (3, 4), since 1.5 * 3 = 4.5 rounds to even.
    EXPECT_EQ(canvas.Pixel(2, 3), kFill);
    // Logical 3 maps to device column 4, next to the painted pixel, and -1 to a column left of the
    // image.
    EXPECT_EQ(canvas.Pixel(3, 3), kWhite);
    EXPECT_EQ(canvas.Pixel(-1, 0), std::nullopt);
}

}  // namespace
}  // namespace rechenstab
