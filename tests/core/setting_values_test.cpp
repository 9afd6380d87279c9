// SPDX-License-Identifier: MIT
// A setting as values: kept across a resize, and set from a typed number.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/rule_metrics.h"
#include "core/setting_values.h"

namespace rechenstab {
namespace {

// The slide rule's box at its start size and maximised on a 1366 x 768 screen.
const RuleMetrics kStart(1164, 539);
const RuleMetrics kMaximised(1366, 580);

// On a logarithmic D, the value the hairline stands over.
long double HairlineValue(const RuleMetrics& box, RulePlaces places) {
    // A hairline value is a fraction of the scale's length, which on a logarithmic scale is the
    // log10 of the reading. Raising ten to it turns 0 into 1 and 1 into 10.
    return std::pow(10.0L, ValuesOf(box, places).Hairline);
}
// The reading on D under C's left index: an offset of 277 on a scale of 1084 pixels is 0.2555,
// which gives about 1.80.
long double SlideIndexValue(const RuleMetrics& box, RulePlaces places) {
    return std::pow(10.0L, ValuesOf(box, places).SlideIndex);
}

TEST(SettingValues, AResizeKeepsTheValuesToWithinHalfAPixel) {
    // C's index over 1,8 and the hairline over 4,68 on a box 1084 pixels of scale long.
    const RulePlaces set{277, 745};
    KeptSetting kept;
    const RulePlaces grown = kept.Resize(kStart, set, kMaximised);
    // The pixels must change with the box, or handing them back untouched could pass for keeping
    // the values.
    EXPECT_NE(grown, set);
    // Places are whole pixels, so rounding can cost half a pixel. As a fraction that is measured
    // on the new box, where the rounding takes place.
    const long double halfPixel = 0.5L / kMaximised.ScaleLength;
    EXPECT_NEAR(ValuesOf(kMaximised, grown).SlideIndex, ValuesOf(kStart, set).SlideIndex,
                halfPixel);
    EXPECT_NEAR(ValuesOf(kMaximised, grown).Hairline, ValuesOf(kStart, set).Hairline, halfPixel);
    // An error in the exponent grows with the reading, by value times ln 10, so the larger
    // hairline reading below gets the wider tolerance.
    EXPECT_NEAR(double(SlideIndexValue(kMaximised, grown)), double(SlideIndexValue(kStart, set)),
                0.002);
    EXPECT_NEAR(double(HairlineValue(kMaximised, grown)), double(HairlineValue(kStart, set)),
                0.005);
}

TEST(SettingValues, ResizingBackAndForthDoesNotDrift) {
    // The last size in the list equals kStart, so each round ends in the box where these pixels
    // were set and the end result can be compared exactly.
    const RulePlaces set{301, 513};
    // One object serves all 80 resizes. Values worked out afresh from rounded pixels each time
    // could wander, so it has to carry the setting from call to call.
    KeptSetting kept;
    RulePlaces now = set;
    const RuleMetrics sizes[] = {RuleMetrics(1001, 500), RuleMetrics(977, 500),
                                 RuleMetrics(1333, 600), RuleMetrics(1164, 539)};
    RuleMetrics before = kStart;
    for (int round = 0; round < 20; ++round) {
        for (const RuleMetrics& after : sizes) {
            now = kept.Resize(before, now, after);
            // Resize needs the box in which the places passed to it were measured, so the old box
            // has to follow along.
            before = after;
        }
    }
    EXPECT_EQ(now, set);
}

TEST(SettingValues, ASettingMovedBetweenResizesIsKeptAnew) {
    KeptSetting kept;
    RulePlaces now = kept.Resize(kStart, {100, 200}, kMaximised);
    // The places now differ from those the last Resize returned, so values kept from before the
    // move no longer describe them.
    now.CursorX += 37;
    const RulePlaces moved = now;
    const RulePlaces back = kept.Resize(kMaximised, now, kStart);
    // The expected places come from the moved pixels in the larger box, not from the setting made
    // at kStart.
    EXPECT_EQ(back, PlacesFor(kStart, ValuesOf(kMaximised, moved)));
}

TEST(SettingValues, TheCursorStaysWithinItsTravelAndANarrowBoxLeavesThePixels) {
    // The hairline on D's right index stays there, not beyond it.
    KeptSetting kept;
    const RulePlaces atEnd{0, std::int32_t(kStart.CursorXMax())};
    EXPECT_EQ(kept.Resize(kStart, atEnd, kMaximised).CursorX, kMaximised.CursorXMax());
    // No scale to measure against: the pixels are all there is.
    KeptSetting narrow;
    // Here the new box is the one without a scale, on the next line the old one. Either way the
    // places come back as they were.
    EXPECT_EQ(narrow.Resize(kStart, {5, 7}, RuleMetrics(80, 300)), (RulePlaces{5, 7}));
    EXPECT_EQ(narrow.Resize(RuleMetrics(60, 300), {5, 7}, kStart), (RulePlaces{5, 7}));
}

TEST(TypedNumber, ReadsDigitsWithOneCommaOrPoint) {
    struct Case {
        const char* text;
        std::optional<long double> value;
    } const cases[] = {
        {"1,8", 1.8L},        {"2.6", 2.6L},         {" 26 ", 26.0L},       {",5", 0.5L},
        {"7,", 7.0L},         {"", std::nullopt},    {",", std::nullopt},   {"1,2,3", std::nullopt},
        {"-2", std::nullopt}, {"1e3", std::nullopt}, {"2 6", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<long double> got = TypedNumber(c.text);
        // Compared before the values, since a rejected text holds none to read. Once both agree,
        // testing one of them is enough.
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_NEAR(double(*got), double(*c.value), 1e-15);
        }
    }
}

TEST(ScalePlace, LogarithmicIgnoresTheDecimalPointLinearReadsItsRange) {
    struct Case {
        long double value;
        ScaleMode mode;
        bool onSlide;
        std::optional<long double> place;
    } const cases[] = {
        {1, ScaleMode::Logarithmic, false, 0},
        {10, ScaleMode::Logarithmic, false, 1},
        {1000, ScaleMode::Logarithmic, true, 1},
        {0.1L, ScaleMode::Logarithmic, false, 0},
        {2.6L, ScaleMode::Logarithmic, false, std::log10(2.6L)},
        {26, ScaleMode::Logarithmic, true, std::log10(2.6L)},
        {0.026L, ScaleMode::Logarithmic, false, std::log10(2.6L)},
        {0, ScaleMode::Logarithmic, false, std::nullopt},
        {0, ScaleMode::Linear, false, 0},
        {7.5L, ScaleMode::Linear, true, 0.75L},
        {10, ScaleMode::Linear, false, 1},
        {13.5L, ScaleMode::Linear, false, 0.35L},
        {13.5L, ScaleMode::Linear, true, std::nullopt},
        {20.5L, ScaleMode::Linear, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.value));
        const std::optional<long double> got = ScalePlaceOf(c.value, c.mode, c.onSlide);
        ASSERT_EQ(got.has_value(), c.place.has_value());
        if (got) {
            EXPECT_NEAR(double(*got), double(*c.place), 1e-15);
        }
    }
}

// 1,8 · 2,6 in three steps: C's index over 1,8, the hairline over 2,6 on C, the product read
// under it on D.
TEST(PlacesForValue, SetsAProductByValues) {
    RulePlaces now{0, kStartCursorX};
    // The result is dereferenced unchecked, which holds because 1.8 has a place on a logarithmic
    // scale. The slide goes to 0.25527 * 1084 = 276.7, rounded to 277.
    now = *PlacesForValue(kStart, ScaleMode::Logarithmic, now, 1.8L, ValueTarget::SlideLeftIndex);
    EXPECT_EQ(now.SlideOffset, std::lround(std::log10(1.8) * 1084));
    EXPECT_EQ(now.CursorX, kStartCursorX);
    now = *PlacesForValue(kStart, ScaleMode::Logarithmic, now, 2.6L, ValueTarget::HairlineOnC);
    // Both steps round to a pixel, and one pixel near 4.68 is worth about 4.68 * ln 10 / 1084 =
    // 0.0099. The tolerance covers half a pixel from each.
    EXPECT_NEAR(double(HairlineValue(kStart, now)), 4.68, 0.01);
}

TEST(PlacesForValue, EachTargetMovesOnlyItsPart) {
    // Neither part is zero, so a target that reset the other part would show. The slide's -50 also
    // separates C from D: the same 2 puts the cursor at 306 on D and 256 on C.
    const RulePlaces from{-50, 300};
    struct Case {
        const char* name;
        long double value;
        ScaleMode mode;
        ValueTarget target;
        RulePlaces want;
    } const cases[] = {
        // 40 + log10(2) * 1084 = 366.3: the hairline there, the cursor 60 to its left.
        {"hairline on D", 2, ScaleMode::Logarithmic, ValueTarget::HairlineOnD, {-50, 306}},
        {"hairline on C", 2, ScaleMode::Logarithmic, ValueTarget::HairlineOnC, {-50, 256}},
        {"left index", 2, ScaleMode::Logarithmic, ValueTarget::SlideLeftIndex, {326, 300}},
        {"right index", 2, ScaleMode::Logarithmic, ValueTarget::SlideRightIndex, {326 - 1084, 300}},
        {"linear on D", 5, ScaleMode::Linear, ValueTarget::HairlineOnD, {-50, 522}},
        {"linear above 10", 15, ScaleMode::Linear, ValueTarget::HairlineOnD, {-50, 522}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RulePlaces> got =
            PlacesForValue(kStart, c.mode, from, c.value, c.target);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.want);
    }
    // 9 on a slide moved 200 to the right lies beyond D's right index, where the cursor stops.
    EXPECT_EQ(PlacesForValue(kStart, ScaleMode::Linear, {200, 300}, 9, ValueTarget::HairlineOnC),
              (RulePlaces{200, std::int32_t(kStart.CursorXMax())}));
    // Linear D reads 15 as it does 5, but 25 is past its range and yields no places at all, rather
    // than a cursor stopped at the end.
    EXPECT_FALSE(PlacesForValue(kStart, ScaleMode::Linear, from, 25, ValueTarget::HairlineOnD));
    // Zero has no logarithm, so no offset of the slide can stand for it.
    EXPECT_FALSE(
        PlacesForValue(kStart, ScaleMode::Logarithmic, from, 0, ValueTarget::SlideLeftIndex));
}

}  // namespace
}  // namespace rechenstab
