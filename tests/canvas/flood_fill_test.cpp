// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "canvas/canvas.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::Art;
using test::ArtOf;
using test::kFill;

// Two chambers that touch only corner to corner; the left one holds another colour and a pixel
// already in the fill colour, which is the only way into its bottom-left pocket.
Image Chambers() {
    return test::ImageFromArt(
        {"##########", "#...#....#", "#-..#.##.#", "#o.#.....#", "#.##..o..#", "##########"});
}

TEST(FloodFill, PaintsWhatIsReachableThroughHorizontalAndVerticalSteps) {
    const std::string untouched = ArtOf(Chambers());
    struct Case {
        const char* name;
        int x, y;
        std::string expected;
    };
    const Case cases[] = {
        {"left chamber", 2, 1,
         Art({"##########", "#ooo#....#", "#ooo#.##.#", "#oo#.....#", "#o##..o..#", "##########"})},
        {"seed already in the fill colour", 1, 3,
         Art({"##########", "#ooo#....#", "#ooo#.##.#", "#oo#.....#", "#o##..o..#", "##########"})},
        {"right chamber", 8, 4,
         Art({"##########", "#...#oooo#", "#-..#o##o#", "#o.#ooooo#", "#.##ooooo#", "##########"})},
        {"seed on the border", 0, 3, untouched},
        {"seed left of the image", -1, 2, untouched},
        {"seed below the image", 2, 6, untouched},
        {"seed far away", INT_MIN, INT_MAX, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = Chambers();
        Canvas canvas(image);
        canvas.SetBrushColor(kFill);
        canvas.FloodFill(c.x, c.y, kBlack);
        EXPECT_EQ(ArtOf(image), c.expected);
    }
}

TEST(FloodFill, ClearFillPaintsNothing) {
    Image image = Chambers();
    Canvas canvas(image);
    canvas.SetBrushColor(kFill);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.FloodFill(2, 1, kBlack);
    EXPECT_EQ(ArtOf(image), ArtOf(Chambers()));
}

TEST(FloodFill, StopsAtARoundedOutlineFromEitherSide) {
    // The cursor window: a box with 40x40 corners.
    constexpr int x1 = 6, y1 = 5, x2 = 79, y2 = 66;

    // The outline alone, then filled from (x, y).
    const auto filledFrom = [&](int x, int y) {
        Image image(87, 71);
        Canvas canvas(image);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.RoundRect(x1, y1, x2, y2, 40, 40);
        canvas.SetBrushColor(kFill);
        canvas.FloodFill(x, y, kBlack);
        return image;
    };

    const Image inside = filledFrom(40, 35);
    Image filledBox(87, 71);
    Canvas filledBoxCanvas(filledBox);
    filledBoxCanvas.SetBrushColor(kFill);
    filledBoxCanvas.RoundRect(x1, y1, x2, y2, 40, 40);
    EXPECT_EQ(ArtOf(inside), ArtOf(filledBox));

    const Image outside = filledFrom(0, 0);
    Image boxOnFill(87, 71);
    Canvas boxOnFillCanvas(boxOnFill);
    boxOnFillCanvas.SetPenColor(kFill);
    boxOnFillCanvas.SetBrushColor(kFill);
    boxOnFillCanvas.Rectangle(0, 0, 87, 71);
    boxOnFillCanvas.SetPenColor(kBlack);
    boxOnFillCanvas.SetBrushColor(kWhite);
    boxOnFillCanvas.RoundRect(x1, y1, x2, y2, 40, 40);
    EXPECT_EQ(ArtOf(outside), ArtOf(boxOnFill));
}

TEST(FloodFill, FollowsASnakeThroughALargeImage) {
    // Every odd row is a wall with one gap, alternately at the left and the right end, so the
    // fill has to wind through all 4000 rows; a recursive fill would run out of stack here.
    constexpr int kSize = 4000;
    Image image(kSize, kSize);
    Canvas canvas(image);
    for (int y = 1; y < kSize; y += 2) {
        if (y % 4 == 1)
            canvas.Line(1, y, kSize, y);
        else
            canvas.Line(0, y, kSize - 1, y);
    }
    canvas.SetBrushColor(kFill);
    canvas.FloodFill(kSize - 1, 0, kBlack);

    long long filled = 0;
    for (int y = 0; y < kSize; ++y) {
        const std::uint32_t* row = image.Row(y);
        for (int x = 0; x < kSize; ++x)
            filled += (row[x] & 0xFFFFFFu) == kFill;
    }
    const long long openRows = kSize / 2;
    const long long gaps = kSize / 2;
    EXPECT_EQ(filled, openRows * kSize + gaps);
    EXPECT_EQ(image.Pixel(0, kSize - 2), kFill);
    EXPECT_EQ(image.Pixel(kSize - 1, kSize - 1), kFill);
}

}  // namespace
}  // namespace rechenstab
