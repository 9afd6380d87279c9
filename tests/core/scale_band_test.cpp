// SPDX-License-Identifier: MIT
#include "core/scale_band.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rule_colors.h"
#include "core/scales.h"
#include "tests/support/pixel_runs.h"
#include "tests/support/recording_canvas.h"

namespace rechenstab {
namespace {

// One band drawn onto a fresh white image the size of a paint box.
struct BandFixture {
    // The band takes its body colour from the brush it finds, so the fill must be set before the
    // draw; with the two-band setting that colour also decides the body's height. a shifts the
    // band sideways, y is its top row.
    BandFixture(int width, int height, const Scale& scale, const BandSettings& settings, int a,
                int y, Color fill = SlideColor)
        : image(width, height), canvas(image) {
        canvas.SetBrushColor(fill);
        DrawScaleBand(canvas, scale, settings, a, y);
    }

    int TextTop(std::string_view text) const {
        const TextCall* call = canvas.Find(text);
        return call ? call->y : -9999;
    }
    int TextLeft(std::string_view text) const {
        const TextCall* call = canvas.Find(text);
        return call ? call->x : -9999;
    }
    // Rows of column x in the tick colour, as first and last row (-1, -1 for none).
    std::pair<int, int> TickRows(int x) const {
        // The pair bounds the tick pixels of the column, both rows included, and does not notice
        // gaps between them: (61, 140) stands for a tick of 80 pixels.
        int first = -1, last = -1;
        for (int y = 0; y < image.Height(); ++y) {
            if (image.Pixel(x, y) == TickColor) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        return {first, last};
    }

    // Must stay declared ahead of canvas: members are initialised in declaration order, and canvas
    // is built on this image.
    Image image;
    RecordingCanvas canvas;
};

// With a = 0 the left index stands at column 40 and the right one at RuleLength, so the scale
// length s is RuleLength - 40: 1124 gives 1084, 871 gives 831.
BandSettings Settings(int ruleLength, int bandHeight) {
    return {.RuleLength = ruleLength, .BandHeight = bandHeight};
}

BandSettings Folded(int ruleLength, int bandHeight) {
    BandSettings band = Settings(ruleLength, bandHeight);
    band.SlideBodySpansTwoBands = true;
    return band;
}

const Scale& C = ScaleC(ScaleMode::Logarithmic);
const Scale& D = ScaleD(ScaleMode::Logarithmic);

// For top row y and height h the ticks stand on row y + h, here 140, and the body's lower outline
// is one row below that. At h = 120 one length unit is one pixel.
TEST(ScaleBand, StandingBandRowsAtFullHeight) {
    const BandFixture band(1200, 300, C, Settings(1124, 120), 0, 20);
    // Body outline rows 20 and 141, ticks rising from row 140; the end ticks are 80 units.
    EXPECT_EQ("", CheckColumn(band.image, 600,
                              {{19, 19, kWhite},
                               {20, 20, OutlineColor},
                               {141, 141, OutlineColor},
                               {142, 142, kWhite}}));
    EXPECT_EQ(std::make_pair(61, 140), band.TickRows(40));
    EXPECT_EQ(std::make_pair(61, 140), band.TickRows(1124));

    EXPECT_EQ(25, band.TextTop("Skale C"));
    for (const char* text : {"2", "5", "9"})
        EXPECT_EQ(44, band.TextTop(text)) << text;
    for (const char* text : {"1,5", "4,5", "9,5"})
        EXPECT_EQ(72, band.TextTop(text)) << text;
    for (const char* text : {"1,1", "1,4", "1,6", "1,9"})
        EXPECT_EQ(104, band.TextTop(text)) << text;
    EXPECT_EQ(42, band.TextTop("1"));
    EXPECT_EQ(42, band.TextTop("10"));
}

// Row 142 is the one right under a standing band drawn at 20. Hanging ticks start on the top row
// itself and grow downward: 142 + 80 - 1 = 221.
TEST(ScaleBand, HangingBandRowsAtFullHeight) {
    const BandFixture band(1200, 400, D, Settings(1124, 120), 0, 142, StatorColor);
    EXPECT_EQ(std::make_pair(142, 221), band.TickRows(40));
    EXPECT_EQ(std::make_pair(142, 221), band.TickRows(1124));
    EXPECT_EQ(245, band.TextTop("Skale D"));
    EXPECT_EQ(226, band.TextTop("2"));
    EXPECT_EQ(226, band.TextTop("9"));
    EXPECT_EQ(228, band.TextTop("1"));
    EXPECT_EQ(228, band.TextTop("10"));
}

TEST(ScaleBand, LogarithmicPositionsRoundToColumns) {
    const BandFixture band(1200, 300, C, Settings(1124, 120), 0, 20);
    EXPECT_EQ(std::make_pair(61, 140), band.TickRows(366));  // 40 + 326.32
    EXPECT_EQ(363, band.TextLeft("2"));
    EXPECT_EQ(36, band.TextLeft("1"));
    EXPECT_EQ(1114, band.TextLeft("10"));
    EXPECT_EQ(46, band.TextLeft("Skale C"));
}

TEST(ScaleBand, LinearHalfPixelRoundsToEven) {
    // 1.25 scale units of s = 1084 is 135.5 pixels exactly.
    for (int a : {0, 1}) {
        // The shift a joins in before the rounding: the tick falls at 40 + 135.5 = 175.5 for a = 0
        // and at 176.5 for a = 1, and ties to even send both to 176. Truncating would put the
        // first at 175 and rounding half up the second at 177, so those columns must be empty.
        const BandFixture band(1200, 300, ScaleC(ScaleMode::Linear), Settings(1124, 120), a, 20);
        EXPECT_EQ(std::make_pair(131, 140), band.TickRows(176)) << "a = " << a;
        EXPECT_EQ(std::make_pair(-1, -1), band.TickRows(a == 0 ? 175 : 177)) << "a = " << a;
    }
}

TEST(ScaleBand, TickLengthsFollowBandHeight) {
    struct Case {
        int bandHeight;
        int shortTick;  // 10 units, at 1.01
        int halfTick;   // 50 units, at 1.5
        int longTick;   // 80 units, at 2
    };
    // Lengths are units · h / 120 with ties to even: at 102 the 10 units make 8.5 and become 8, at
    // 114 they make 9.5 and become 10; likewise 42.5 gives 42 and 47.5 gives 48.
    const std::vector<Case> cases = {
        {120, 10, 50, 80}, {102, 8, 42, 68}, {114, 10, 48, 76}, {119, 10, 50, 79}};
    for (const Case& c : cases) {
        const BandFixture band(1200, 300, C, Settings(1124, c.bandHeight), 0, 20);
        const int bottom = 20 + c.bandHeight;
        EXPECT_EQ(std::make_pair(bottom - c.shortTick + 1, bottom), band.TickRows(45))
            << "h = " << c.bandHeight;
        EXPECT_EQ(std::make_pair(bottom - c.halfTick + 1, bottom), band.TickRows(231))
            << "h = " << c.bandHeight;
        EXPECT_EQ(std::make_pair(bottom - c.longTick + 1, bottom), band.TickRows(366))
            << "h = " << c.bandHeight;
    }
}

TEST(ScaleBand, FoldedBandWrapsPastTheRightIndex) {
    // L = 871, s = 831, shifted by log10(pi) of a scale length.
    const BandFixture band(950, 300, ScaleCF(), Folded(871, 120), 0, 20, StatorColor);
    // The fold shift is 0.49715 · 831 = 413.13, rounded to 413. The left index lands at 40 + 413 =
    // 453; the right one, at 871 + 413 = 1284, wraps by 831 to the same column. That leaves the
    // band's outer ends, 40 and 871, without ticks.
    EXPECT_EQ(std::make_pair(61, 140), band.TickRows(453));  // both end ticks
    EXPECT_EQ(std::make_pair(-1, -1), band.TickRows(40));
    EXPECT_EQ(std::make_pair(-1, -1), band.TickRows(871));
    EXPECT_EQ(std::make_pair(61, 140), band.TickRows(849));  // 3, not wrapped
    EXPECT_EQ(std::make_pair(121, 140), band.TickRows(42));  // 3.2 at 872.78 - 831
    EXPECT_EQ(449, band.TextLeft("1"));
    EXPECT_EQ(459, band.TextLeft("Skale CF"));
    EXPECT_EQ(nullptr, band.canvas.Find("10"));
    // The name, 25 numbers and a single 1: both indices share a column, so the ordinary band's
    // 28th text, the 10, is left out.
    EXPECT_EQ(27u, band.canvas.texts.size());
}

TEST(ScaleBand, FoldedTextIsTestedAtItsOwnLeftEdge) {
    // The tick of 3.5 passes the right index and wraps; its text's left edge does not. The fold
    // shift is 99 on s = 200.
    const BandFixture band(300, 300, ScaleCF(), Folded(240, 120), 0, 20, StatorColor);
    // The tick of 3.5 falls at 40 + 99 + 108.81 = 247.81, past the right index at 240, and wraps
    // by 200 to 48. Its text begins at 238, still within 240, and stays there, so a number and its
    // tick can stand at opposite ends.
    EXPECT_EQ(std::make_pair(91, 140), band.TickRows(48));
    EXPECT_EQ(238, band.TextLeft("3,5"));
}

TEST(ScaleBand, FoldShiftZeroDrawsAnOrdinaryBand) {
    // On s = 1 log10(pi) of a scale length rounds to no pixel.
    const BandFixture standing(300, 300, ScaleCF(), Folded(41, 120), 0, 20, StatorColor);
    // With a shift of 0 the unfolded scale is drawn in place of the folded one, so the name
    // changes from CF to C and the 10 reappears.
    EXPECT_NE(nullptr, standing.canvas.Find("Skale C"));
    EXPECT_NE(nullptr, standing.canvas.Find("10"));
    const BandFixture hanging(300, 300, ScaleDF(), Folded(41, 120), 0, 20, StatorColor);
    EXPECT_NE(nullptr, hanging.canvas.Find("Skale D"));
}

TEST(ScaleBand, FoldedRuleBodyHeights) {
    struct Case {
        Color fill;
        bool skipBody;
        int lastBodyRow;  // -1: no body
    };
    // At y = 20 one band's body ends at row 141, the slide's double body at row 261.
    const std::vector<Case> cases = {
        {SlideColor, false, 261}, {StatorColor, false, 141}, {SlideColor, true, -1}};
    for (const Case& c : cases) {
        BandSettings settings = Folded(400, 120);
        settings.SkipBody = c.skipBody;
        const BandFixture band(500, 300, D, settings, 0, 20, c.fill);
        const int x = 30;  // inside the body, clear of ticks and texts
        if (c.lastBodyRow < 0) {
            EXPECT_EQ("", CheckColumn(band.image, x, {{0, 299, kWhite}}));
            EXPECT_EQ(std::make_pair(20, 99), band.TickRows(40));
        } else {
            EXPECT_EQ("", CheckColumn(band.image, x,
                                      {{20, 20, OutlineColor},
                                       {21, c.lastBodyRow - 1, c.fill},
                                       {c.lastBodyRow, c.lastBodyRow, OutlineColor},
                                       {c.lastBodyRow + 1, c.lastBodyRow + 1, kWhite}}))
                << std::hex << c.fill;
        }
    }
}

// Without SlideBodySpansTwoBands the fill has no say in the height: the body ends at 20 + 50 + 1 =
// 71.
TEST(ScaleBand, SlideRuleBodyIgnoresTheSlideColour) {
    const BandFixture band(500, 200, C, Settings(400, 50), 0, 20, SlideColor);
    EXPECT_EQ("", CheckColumn(band.image, 30, {{71, 71, OutlineColor}, {72, 72, kWhite}}));
}

// Keeps the order of drawing, so a comparison checks that order as well as the wording: the name,
// the index numbers, then the numbers run by run.
std::vector<std::string> Texts(const BandFixture& band) {
    std::vector<std::string> texts;
    for (const TextCall& call : band.canvas.texts)
        texts.push_back(call.text);
    return texts;
}

TEST(ScaleBand, DrawsTheGraduationItsScaleGives) {
    // A scale of the test's own: a decade with only its even units, numbered.
    const Scale evens({.Name = "E",
                       .Direction = TickDirection::Standing,
                       .Ticks = {{.First = 2,
                                  .Last = 8,
                                  .Step = 2,
                                  .Divisor = 1,
                                  .Length = 50,
                                  .Numbers = TickNumbers{.Units = 96, .Left = -3, .Decimals = 0}}},
                       .IndexNumbers = {{false, "1"}}});
    const BandFixture band(1200, 300, evens, Settings(1124, 120), 0, 20);
    // 40 + log10(v) · 1084 for 2, 4, 6, 8; 40 and 1124 are the index ticks.
    for (const int x : {366, 693, 884, 1019})
        EXPECT_EQ(std::make_pair(91, 140), band.TickRows(x)) << x;
    for (const int x : {557, 797, 955})  // 3, 5, 7
        EXPECT_EQ(std::make_pair(-1, -1), band.TickRows(x)) << x;
    // Index numbers come from IndexNumbers, not from the runs: with the left one alone listed, no
    // 10 is drawn at the right index.
    const std::vector<std::string> expected = {"Skale E", "1", "2", "4", "6", "8"};
    EXPECT_EQ(expected, Texts(band));
    EXPECT_EQ(690, band.TextLeft("4"));
}

TEST(ScaleBand, NumberingOfLinearAndLogarithmicBands) {
    const BandFixture base10(1200, 300, LowerScaleD(ScaleMode::Linear), Settings(1124, 120), 0, 20,
                             StatorColor);
    // Index numbers keep the order in which their scale lists them, left before right here, right
    // before left on the logarithmic band. The halves follow all the units because they belong to
    // a later run.
    const std::vector<std::string> expected = {
        "Skale D", "10",   "20",   "11",   "12",   "13",   "14",   "15",   "16",   "17",   "18",
        "19",      "10,5", "11,5", "12,5", "13,5", "14,5", "15,5", "16,5", "17,5", "18,5", "19,5"};
    EXPECT_EQ(expected, Texts(base10));

    const BandFixture logBand(1200, 300, LowerScaleD(ScaleMode::Logarithmic), Settings(1124, 120),
                              0, 20, StatorColor);
    const std::vector<std::string> logTexts = Texts(logBand);
    ASSERT_EQ(28u, logTexts.size());
    EXPECT_EQ("10", logTexts[1]);
    EXPECT_EQ("1", logTexts[2]);
    EXPECT_EQ("9,5", logTexts.back());
}

// The brush is left clear, so a caller has to set the fill again before the next band, as
// BandFixture does before its own draw.
TEST(ScaleBand, LeavesPenAndFillForTheNextCaller) {
    const BandFixture band(200, 200, C, Settings(120, 20), 0, 20);
    EXPECT_EQ(TickColor, band.canvas.PenColor());
    EXPECT_EQ(BrushStyle::Clear, band.canvas.BrushStyleNow());
}

TEST(ScaleBand, DegenerateSizesDrawWithoutFailing) {
    // Lengths of 39 and 40 give a scale length of -1 and 0, and -100 gives -140. Whatever becomes
    // of the geometry, all 28 texts must still reach the canvas.
    for (int ruleLength : {-100, 0, 39, 40, 41}) {
        for (int bandHeight : {-30, 0, 1}) {
            const BandFixture band(60, 60, C, Settings(ruleLength, bandHeight), 0, 20);
            EXPECT_EQ(28u, band.canvas.texts.size());
        }
    }
    // a + 1124 is beyond 2147483647, the largest 32-bit int, so a column that wrapped round could
    // stray into view; column 30 must stay white.
    const BandFixture far(60, 60, D, Settings(1124, 120), 2147483600, -2147483600);
    EXPECT_EQ("", CheckColumn(far.image, 30, {{0, 59, kWhite}}));
}

}  // namespace
}  // namespace rechenstab
