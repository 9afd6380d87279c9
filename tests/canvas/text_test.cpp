// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "canvas/canvas.h"
#include "canvas/font_face.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::kBackground;
using test::kFill;

// Measures and draws text, then compares the outcome with what the font face itself reports, so
// that no glyph size is written down here. The Font tests cover the em size and the face lookup.
// The Text fixture looks up Verdana before each of its tests and keeps the cell metrics for an em
// of 12, which is what 9 points give on a canvas of default density. Drawing tests call TextOut on
// a small image and then read the pixels back, either through InkOn, which reduces them to an
// extent, or one by one against a known ground.
TEST(Font, EmIsPointsAtThePixelDensityRoundedHalfAway) {
    struct Case {
        int points, pixelsPerInch, em;
    };
    // The em is points * pixelsPerInch / 72. 8 points at 96 give 10.67 and so 11, while 10 points
    // give 13.33 and so 13. 3 points at 12 give exactly 0.5, the tie that has to go up to 1.
    for (const Case c : {Case{9, 96, 12}, Case{9, 144, 18}, Case{8, 96, 11}, Case{10, 96, 13},
                         Case{7, 96, 9}, Case{12, 72, 12}, Case{3, 12, 1}, Case{0, 96, 0}}) {
        Image image(1, 1);
        Canvas canvas(image, c.pixelsPerInch);
        canvas.SetFont("Verdana", c.points);
        EXPECT_EQ(canvas.FontPixelSize(), c.em) << c.points << " pt at " << c.pixelsPerInch;
    }
}

TEST(Font, NewCanvasUsesTheDefaultFont) {
    Image image(1, 1);
    const Canvas canvas(image);
    EXPECT_EQ(canvas.FontFamily(), kDefaultFontFamily);
    // The same em that 8 points at 96 pixels per inch give above, here without any call of
    // SetFont.
    EXPECT_EQ(canvas.FontPixelSize(), 11);
}

TEST(Font, FaceIsLookedUpOncePerFamily) {
    FontFace* face = FindFontFace("Verdana");
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->File().empty());
    // Compares the pointers, so the second lookup has to hand back the very same object and not
    // just an equal one.
    EXPECT_EQ(FindFontFace("Verdana"), face);
}

struct Ink {
    // The bounds are inclusive and start inside out, so the first dark pixel sets all four.
    // Without one, top stays above bottom and Any is false, so check Any before comparing bounds.
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    bool Any() const { return top <= bottom; }
};

// Where pixels are darker than the given background in every channel.
Ink InkOn(const Image& image, Color background) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color c = *image.Pixel(x, y);
            // A pixel that keeps one channel at the background's level is not ink: pure red on
            // white does not count. Red is compared unmasked, which needs colours with nothing
            // above bit 23.
            const bool darker = (c >> 16) < (background >> 16) &&
                                ((c >> 8) & 0xFF) < ((background >> 8) & 0xFF) &&
                                (c & 0xFF) < (background & 0xFF);
            if (!darker)
                continue;
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

class Text : public testing::Test {
protected:
    void SetUp() override {
        face_ = FindFontFace("Verdana");
        // A fatal failure in SetUp keeps the test body from running, so the tests use face_
        // without checking it.
        ASSERT_NE(face_, nullptr);
        cell_ = face_->Cell(12);
    }

    FontFace* face_ = nullptr;
    CellMetrics cell_;
};

TEST_F(Text, DigitSitsOnTheBaselineBelowTheCellTop) {
    struct Point {
        int x, y;
    };
    for (const Point p : {Point{5, 7}, Point{0, 0}, Point{11, 3}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        Image image(40, 30);
        Canvas canvas(image);
        canvas.SetFont("Verdana", 9);
        canvas.TextOut(p.x, p.y, "1");
        const Ink ink = InkOn(image, kWhite);
        ASSERT_TRUE(ink.Any());
        EXPECT_GE(ink.top, p.y);
        // The ascent's rows run from p.y to p.y + ascent - 1, and the foot of the digit has to
        // fill the last of them.
        EXPECT_EQ(ink.bottom, p.y + cell_.ascent - 1);
        EXPECT_GE(ink.left, p.x);
        EXPECT_LT(ink.right, p.x + face_->Glyph(12, U'1').advance);
    }
}

Image Background(int width, int height) {
    Image image(width, height);
    Canvas canvas(image);
    // Pen and brush share one colour, otherwise the rectangle's outline would differ from its
    // inside and count as painted.
    canvas.SetPenColor(kBackground);
    canvas.SetBrushColor(kBackground);
    canvas.Rectangle(0, 0, width, height);
    return image;
}

TEST_F(Text, SolidFillPaintsTheWholeCellFirst) {
    Image image = Background(60, 30);
    Canvas canvas(image);
    canvas.SetFont("Verdana", 9);
    canvas.SetBrushColor(kFill);
    // Three characters in five bytes of UTF-8. The literal is split because a 1 straight after
    // \xB7 would be read as part of the hex escape.
    canvas.TextOut(4, 6,
                   "\xC3\xA4\xC2\xB7"
                   "1");
    const int width = face_->Glyph(12, U'\u00E4').advance + face_->Glyph(12, U'\u00B7').advance +
                      face_->Glyph(12, U'1').advance;
    ASSERT_GT(width, 0);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const bool inCell =
                x >= 4 && x < 4 + width && y >= 6 && y < 6 + cell_.ascent + cell_.descent;
            EXPECT_EQ(image.Pixel(x, y) != kBackground, inCell) << x << "," << y;
        }
    }
}

TEST_F(Text, ClearFillInksTheSamePixelsAndLeavesTheRestAlone) {
    const char* text =
        "\xC3\xA4\xC2\xB7"
        "1";
    Image clear = Background(60, 30);
    Canvas clearCanvas(clear);
    clearCanvas.SetFont("Verdana", 9);
    clearCanvas.SetBrushColor(kFill);
    clearCanvas.SetBrushStyle(BrushStyle::Clear);
    clearCanvas.TextOut(4, 6, text);
    Image solid = Background(60, 30);
    Canvas solidCanvas(solid);
    solidCanvas.SetFont("Verdana", 9);
    solidCanvas.SetBrushColor(kFill);
    solidCanvas.TextOut(4, 6, text);

    int inked = 0;
    for (int y = 0; y < clear.Height(); ++y) {
        for (int x = 0; x < clear.Width(); ++x) {
            const bool changed = clear.Pixel(x, y) != kBackground;
            inked += changed;
            // On the solid fill a cell pixel without ink is kFill, so whatever is neither fill nor
            // background is ink. The clear picture must have changed at just those pixels.
            const bool inkedOnFill = solid.Pixel(x, y) != kBackground && solid.Pixel(x, y) != kFill;
            EXPECT_EQ(changed, inkedOnFill) << x << "," << y;
        }
    }
    // Two pictures without any ink would agree as well, so some ink is required.
    EXPECT_GT(inked, 0);
    const Ink ink = InkOn(clear, kBackground);
    EXPECT_GE(ink.top, 6);
}

// On white a coloured text takes green and blue down exactly as black does, its full red kept.
TEST_F(Text, ColouredTextInksWhereBlackDoesInItsOwnColour) {
    const auto draw = [](Color color) {
        Image image(60, 30);
        Canvas canvas(image);
        canvas.SetFont("Verdana", 9);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetTextColor(color);
        canvas.TextOut(4, 6, "10 · π");
        return image;
    };
    const Image black = draw(kBlack);
    const Image red = draw(0xFF0000);
    int inked = 0;
    for (int y = 0; y < black.Height(); ++y) {
        for (int x = 0; x < black.Width(); ++x) {
            const Color b = *black.Pixel(x, y);
            const Color r = *red.Pixel(x, y);
            inked += b != kWhite;
            // A grey edge of 0x808080 in black text must be 0xFF8080 in red, and untouched white
            // stays white.
            EXPECT_EQ(r, 0xFF0000 | (b & 0xFFFF)) << x << "," << y;
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(Text, WidthIsTheAdvancesInLogicalPixels) {
    const int advances = face_->Glyph(12, U'1').advance + face_->Glyph(12, U',').advance +
                         face_->Glyph(12, U'5').advance;
    Image image(1, 1);
    Canvas canvas(image);
    canvas.SetFont("Verdana", 9);
    EXPECT_EQ(canvas.TextWidth("1,5"), advances);
    EXPECT_EQ(canvas.TextWidth(""), 0);
    Image twice(2, 2);
    // One logical pixel on two device pixels: the glyphs are set at an em of 24, and halving their
    // advances gives the logical width, which may end in .5.
    Canvas scaled(twice, 1, 1, 2.0);
    scaled.SetFont("Verdana", 9);
    const int doubled = face_->Glyph(24, U'1').advance + face_->Glyph(24, U',').advance +
                        face_->Glyph(24, U'5').advance;
    EXPECT_EQ(scaled.TextWidth("1,5"), doubled / 2.0);
}

TEST_F(Text, UmlautRisesAboveItsLetterAndTheMiddleDotFloats) {
    const auto inkOf = [](const char* text) {
        Image image(30, 30);
        Canvas canvas(image);
        canvas.SetFont("Verdana", 9);
        canvas.TextOut(2, 3, text);
        return InkOn(image, kWhite);
    };
    const Ink plain = inkOf("a");
    const Ink umlaut = inkOf("\xC3\xA4");
    const Ink dot = inkOf("\xC2\xB7");
    const int baseline = 3 + cell_.ascent;
    ASSERT_TRUE(plain.Any() && umlaut.Any() && dot.Any());
    EXPECT_LT(umlaut.top, plain.top);
    EXPECT_EQ(umlaut.bottom, plain.bottom);
    EXPECT_GT(dot.top, 3);
    // At least the two rows directly above the baseline stay free under the dot.
    EXPECT_LT(dot.bottom, baseline - 2);
    EXPECT_GT(dot.top, umlaut.top);
}

TEST_F(Text, MalformedBytesDrawReplacementCharacters) {
    const auto draw = [](const char* text) {
        Image image(50, 20);
        Canvas canvas(image);
        canvas.TextOut(1, 1, text);
        return test::ArtOf(image) + std::to_string(InkOn(image, kWhite).right);
    };
    // 0xFF can never occur in UTF-8, and 0xC3 lacks its continuation because a 1 follows. Each
    // gives one U+FFFD, and the 1 itself must survive.
    const std::string malformed = draw(
        "\xFF\xC3"
        "1");
    EXPECT_EQ(malformed, draw("\xEF\xBF\xBD\xEF\xBF\xBD"
                              "1"));
    EXPECT_NE(malformed, draw("1"));
}

TEST_F(Text, FarAwayOrPartlyVisibleTextIsClipped) {
    struct Case {
        int x, y;
        bool reachesOrigin;
    };
    // Near the ends of int, adding a glyph's advance or the cell's height to the position would
    // overflow. From (-3, -5) the cell still reaches over pixel (0, 0).
    for (const Case c : {Case{INT_MAX, INT_MIN, false}, Case{INT_MIN, INT_MAX, false},
                         Case{INT_MAX - 3, INT_MAX - 3, false}, Case{-3, -5, true}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Image image = Background(10, 10);
        Canvas canvas(image);
        canvas.SetBrushColor(kFill);
        canvas.TextOut(c.x, c.y, "Hg");
        EXPECT_EQ(image.Pixel(0, 0) != kBackground, c.reachesOrigin);
    }
    // An empty image must not trip the clipping either.
    Image empty;
    Canvas emptyCanvas(empty);
    emptyCanvas.TextOut(0, 0, "Hg");
}

}  // namespace
}  // namespace rechenstab
