// SPDX-License-Identifier: MIT
#include "core/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/scales.h"

namespace rechenstab {
namespace {

// Held as references to the shared scales: the fold shift test compares addresses, which a copy
// would not match.
const Scale& LogC = ScaleC(ScaleMode::Logarithmic);
const Scale& LogD = ScaleD(ScaleMode::Logarithmic);
const Scale& LinearC = ScaleC(ScaleMode::Linear);
const Scale& LinearD = ScaleD(ScaleMode::Linear);
const Scale& LowerLinearD = LowerScaleD(ScaleMode::Linear);

TEST(Scale, NamesAndTickDirections) {
    struct Case {
        const Scale& scale;
        const char* name;
        TickDirection direction;
    };
    // The lower linear D has the same name and direction as the upper one; what sets it apart is
    // the numbers it prints.
    const Case cases[] = {
        {LogC, "C", TickDirection::Standing},        {LogD, "D", TickDirection::Hanging},
        {ScaleCF(), "CF", TickDirection::Standing},  {ScaleDF(), "DF", TickDirection::Hanging},
        {LinearC, "C", TickDirection::Standing},     {LinearD, "D", TickDirection::Hanging},
        {LowerLinearD, "D", TickDirection::Hanging},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.scale.Name());
        EXPECT_EQ(c.direction, c.scale.Direction()) << c.name;
    }
}

// Fraction gives a value's place between the indices, log10(v) or v / 10, and leaves the fold out:
// CF puts 2 at 0.30103 just as C does. The lower linear D is asked for 7.5, although that tick is
// printed as 17,5.
TEST(Scale, PositionAndItsInverse) {
    struct Case {
        const char* what;
        const Scale& scale;
        double value;
        long double fraction;
    };
    const Case cases[] = {
        {"C at its left index", LogC, 1, 0},
        {"C at 2", LogC, 2, 0.301029995663981195214L},
        {"D at pi", LogD, 3.14159265358979323846, 0.497149872694133854351L},
        {"D at 9,95", LogD, 9.95, 0.997823080745725454886L},
        {"D at its right index", LogD, 10, 1},
        {"CF before its fold", ScaleCF(), 2, 0.301029995663981195214L},
        {"linear C at 0", LinearC, 0, 0},
        {"linear C at 2,5", LinearC, 2.5, 0.25L},
        {"linear D at 10", LinearD, 10, 1},
        {"the lower linear D places as the upper", LowerLinearD, 7.5, 0.75L},
    };
    for (const Case& c : cases) {
        EXPECT_LT(std::fabs(c.fraction - c.scale.Fraction(c.value)), 1e-15L) << c.what;
        EXPECT_NEAR(double(c.fraction), c.scale.FractionInDouble(c.value), 1e-15) << c.what;
        // ValueAt has to undo the mapping. The tolerance grows with the value, to about 1e-13 at
        // 9.95, and fmax holds it at 1e-14 for values below 1, since a purely relative bound would
        // shrink to nothing at 0.
        EXPECT_NEAR(c.value, c.scale.ValueAt(double(c.fraction)), 1e-14 * std::fmax(1, c.value))
            << c.what;
    }
}

TEST(Scale, IndicesReadExactly) {
    // Readings at an index are compared as texts: 1 and 10 must not come out 0,99999….
    for (const Scale* scale : {&LogC, &LogD}) {
        EXPECT_EQ(1, scale->ValueAt(0));
        EXPECT_EQ(10, scale->ValueAt(1));
        EXPECT_EQ(1, scale->ValueAtPixels(0, 1084));
        EXPECT_EQ(10, scale->ValueAtPixels(1084, 1084));
    }
    EXPECT_EQ(0, LinearC.ValueAtPixels(0, 1084));
    EXPECT_EQ(10, LinearC.ValueAtPixels(1084, 1084));
}

TEST(Scale, ValueAtWholePixels) {
    struct Case {
        const Scale& scale;
        std::int32_t pixels, scaleLength;
        double value;
    };
    // On this length 2 lies at 326.32 pixels, so the whole pixel 326 reads a little less: 10^(326
    // / 1084) = 1.99866. The tolerance is half a unit of the fifth decimal.
    const Case cases[] = {
        {LogD, 326, 1084, 1.99866},
        {LogD, 542, 1084, 3.16228},
        {LinearD, 271, 1084, 2.5},
        // Left of the index: the copy one scale length away reads it.
        {LinearC, -271, 1084, -2.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.scale.ValueAtPixels(c.pixels, c.scaleLength), 5e-6)
            << c.pixels << " of " << c.scaleLength;
}

TEST(Scale, FoldShiftsAndWhatIsDrawnWithout) {
    struct Case {
        const Scale& scale;
        std::int64_t scaleLength;
        int shift;
        const Scale& drawn;
    };
    // The shift is log10(pi) · length rounded to a whole pixel: 413.13 gives 413, 99.43 gives 99,
    // -9.94 gives -10. Where it comes to 0, as 0.497 does on a length of 1, DrawnAt returns the
    // ordinary scale instead.
    const Case cases[] = {
        {ScaleCF(), 831, 413, ScaleCF()},
        {ScaleDF(), 831, 413, ScaleDF()},
        {ScaleCF(), 200, 99, ScaleCF()},
        {ScaleCF(), -20, -10, ScaleCF()},
        {ScaleCF(), 1, 0, LogC},
        {ScaleDF(), 0, 0, LogD},
        {LogC, 831, 0, LogC},
        {LinearD, 831, 0, LinearD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shift, c.scale.FoldShift(c.scaleLength))
            << c.scale.Name() << " on " << c.scaleLength;
        // Compares identity: DrawnAt must return the shared scale object itself, not an equal one.
        EXPECT_EQ(&c.drawn, &c.scale.DrawnAt(c.scaleLength))
            << c.scale.Name() << " on " << c.scaleLength;
    }
}

// The longest tick at each value, in hundredths of a unit.
std::map<int, int> LongestTicks(const Scale& scale) {
    std::map<int, int> longest;
    for (const TickRun& run : scale.Ticks())
        for (int n = run.First; n <= run.Last; n += run.Step) {
            // Hundredths give ticks of different divisors one integer key: n = 3 over 2 and n = 15
            // over 10 both make 150. The divisor has to divide 100, or the integer division would
            // misplace the tick. A new key starts at length 0.
            int& length = longest[n * (100 / run.Divisor)];
            length = std::max(length, run.Length);
        }
    return longest;
}

TEST(Scale, DecadeGraduation) {
    const std::map<int, int> ticks = LongestTicks(LogD);
    // Hundredths to 1,5, fiftieths to 3, twentieths to 10; tenths, halves and units longer.
    const std::map<int, int> expected = {
        {101, 10}, {110, 20}, {149, 10}, {150, 50}, {152, 10}, {160, 20}, {200, 80},
        {250, 50}, {298, 10}, {300, 80}, {305, 10}, {310, 20}, {950, 50}, {995, 10},
    };
    for (const auto& [value, length] : expected) {
        ASSERT_TRUE(ticks.count(value)) << value;
        EXPECT_EQ(length, ticks.at(value)) << value;
    }
    // 100 and 1000 are the indices, which the runs leave out. The others fall between marks, as
    // 151 does between the fiftieths 150 and 152.
    for (const int none : {100, 151, 153, 299, 301, 302, 304, 996, 1000})
        EXPECT_EQ(0u, ticks.count(none)) << none;
    // Folding moves the ticks but leaves the graduation as it is.
    EXPECT_EQ(LongestTicks(ScaleCF()), ticks);
}

TEST(Scale, TenUnitGraduation) {
    const std::map<int, int> ticks = LongestTicks(LinearC);
    const std::map<int, int> expected = {{5, 10},   {10, 20},  {50, 50},  {100, 80},
                                         {105, 10}, {950, 50}, {990, 20}, {995, 10}};
    for (const auto& [value, length] : expected) {
        ASSERT_TRUE(ticks.count(value)) << value;
        EXPECT_EQ(length, ticks.at(value)) << value;
    }
    // Twentieths are the finest marks even next to 0, unlike the hundredths at the start of the
    // logarithmic decade; 0 and 1000 are the indices.
    for (const int none : {0, 1, 4, 6, 1000})
        EXPECT_EQ(0u, ticks.count(none)) << none;
}

TEST(Scale, FinestStepWhereAValueStands) {
    struct Case {
        const Scale& scale;
        double value;
        double step;
    };
    // A value where the step changes takes the step of the part to its right: 1.49 gives 0.01, 1.5
    // gives 0.02. At or outside an end the nearest part counts, 0.01 at 0.5 and 0.05 at 10.
    const Case cases[] = {
        {LogD, 0.5, 0.01},    {LogD, 1, 0.01},    {LogD, 1.49, 0.01},   {LogD, 1.5, 0.02},
        {LogD, 2.99, 0.02},   {LogD, 3, 0.05},    {LogD, 9.99, 0.05},   {LogD, 10, 0.05},
        {ScaleCF(), 2, 0.02}, {LinearD, 0, 0.05}, {LinearC, 9.5, 0.05},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.step, c.scale.FinestStepAt(c.value)) << c.scale.Name() << " at " << c.value;
}

// Lists the numbers run by run, not by value. TickNumber turns a tick into the number printed at
// it, so the tick at 1 on the lower linear D yields 11.
std::vector<std::string> Numbers(const Scale& scale) {
    std::vector<std::string> numbers;
    for (const TickRun& run : scale.Ticks())
        for (int n = run.First; n <= run.Last; n += run.Step)
            if (run.Numbers)
                numbers.push_back(FormatNumber(scale.TickNumber(run, n), 1, run.Numbers->Decimals));
    return numbers;
}

std::vector<std::string> IndexTexts(const Scale& scale) {
    std::vector<std::string> texts;
    for (const IndexNumber& number : scale.IndexNumbers())
        texts.push_back((number.AtRightIndex ? "right " : "left ") + number.Text);
    return texts;
}

TEST(Scale, NumberedTicksAndIndices) {
    struct Case {
        const Scale& scale;
        std::vector<std::string> numbers;
        std::vector<std::string> indices;
    };
    // The 1,5 comes after the 9, among the halves, and is missing from the tenths 1,1 to 1,9, so
    // it is numbered once. DF has one index number because its two indices meet at the fold.
    const Case cases[] = {
        {LogD,
         {"1,1", "1,2", "1,3", "1,4", "1,6", "1,7", "1,8", "1,9", "2",   "3",   "4",   "5",  "6",
          "7",   "8",   "9",   "1,5", "2,5", "3,5", "4,5", "5,5", "6,5", "7,5", "8,5", "9,5"},
         {"right 10", "left 1"}},
        {ScaleDF(), Numbers(LogD), {"left 1"}},
        {LinearC,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0,5", "1,5", "2,5", "3,5", "4,5", "5,5",
          "6,5", "7,5", "8,5", "9,5"},
         {"left 0", "right 10"}},
        {LowerLinearD,
         {"11", "12", "13", "14", "15", "16", "17", "18", "19", "10,5", "11,5", "12,5", "13,5",
          "14,5", "15,5", "16,5", "17,5", "18,5", "19,5"},
         {"left 10", "right 20"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.numbers, Numbers(c.scale)) << c.scale.Name();
        EXPECT_EQ(c.indices, IndexTexts(c.scale)) << c.scale.Name();
    }
}

TEST(Scale, TickFractionsFollowTheRunsInOrder) {
    for (const Scale* scale : {&LogD, &ScaleCF(), &LinearC, &LowerLinearD}) {
        for (std::size_t r = 0; r < scale->Ticks().size(); ++r) {
            const TickRun& run = scale->Ticks()[r];
            const std::vector<Extended>& fractions = scale->TickFractions(r);
            // Has to end the test on a mismatch, since the loop below indexes fractions tick by
            // tick. A run from 2 to 8 in steps of 2 has (8 - 2) / 2 + 1 = 4 of them.
            ASSERT_EQ(std::size_t((run.Last - run.First) / run.Step + 1), fractions.size());
            // Entry i belongs to the tick n = First + i · Step. The division is made in Extended
            // because int division would drop the part after the point.
            for (int n = run.First, i = 0; n <= run.Last; n += run.Step, ++i)
                EXPECT_LT(std::fabs(scale->Fraction(Extended(n) / run.Divisor) -
                                    fractions[std::size_t(i)]),
                          1e-15L)
                    << scale->Name() << " " << n << "/" << run.Divisor;
        }
    }
}

}  // namespace
}  // namespace rechenstab
