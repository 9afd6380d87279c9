// SPDX-License-Identifier: MIT
#include "schoolrule/readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "schoolrule/description.h"

namespace rechenstab {
namespace {

// S, T and ST read in degrees while std::sin and std::tan take radians; ST goes by the angle
// itself in radians, not by its sine.
constexpr double kDegree = std::numbers::pi / 180;

// Where the school rules' scales put a value v, as a fraction of the scale length.
double Place(const std::string& scale, double v) {
    if (scale == "C" || scale == "D")
        return std::log10(v);
    // CI runs backwards: 1 stands at the right end and 10 at the left, so 2 lies at 1 - 0.301 =
    // 0.699.
    if (scale == "CI")
        return 1 - std::log10(v);
    if (scale == "A" || scale == "B")
        return std::log10(v) / 2;
    if (scale == "K")
        return std::log10(v) / 3;
    if (scale == "L")
        return v;
    if (scale == "S")
        return std::log10(10 * std::sin(v * kDegree));
    if (scale == "T")
        return std::log10(10 * std::tan(v * kDegree));
    if (scale == "ST")
        return std::log10(100 * v * kDegree);
    // P falls from left to right: 0 stands at the right end, and 0.8 at log10(10 · 0.6) = 0.778,
    // straight over 6 on D.
    if (scale == "P")
        return std::log10(10 * std::sqrt(1 - v * v));
    if (scale == "LL1")
        return std::log10(100 * std::log(v));
    if (scale == "LL2")
        return std::log10(10 * std::log(v));
    // Reached by LL3, but also by any name not matched above, so a new scale needs its own branch.
    // LL3 starts at e, where the inner logarithm is 1.
    return std::log10(std::log(v));
}

// Inverts the sum of CursorX and kHairlineFromCursor that gives the hairline's pixel, so tests can
// count from the scales' left index.
DragState HairlineAt(std::int64_t pixelsFromIndex, std::int32_t slide) {
    return {.SlideOffset = slide,
            .CursorX = std::int32_t(pixelsFromIndex + kLeftIndex - kHairlineFromCursor)};
}

// Every reading, put back through the scale's own position formula, lands on the hairline's
// pixel; a part the hairline is not over reads nothing.
TEST(SchoolRuleReadings, EachScaleReadsWhatStandsUnderTheHairline) {
    struct Case {
        const RuleDescription& rule;
        bool turned;
        std::int64_t hairline;
        std::int32_t slide;
    };
    // Offsets of both signs and none, on both faces of Darmstadt's slide. At hairline 900 with the
    // slide at -250, the slide's scales are asked at 900 + 250 = 1150.
    const Case cases[] = {
        {RietzRuleDescription(), false, 337, 0},      {RietzRuleDescription(), false, 900, -250},
        {DarmstadtRuleDescription(), false, 512, 97}, {DarmstadtRuleDescription(), true, 700, 130},
        {DarmstadtRuleDescription(), true, 60, 0},
    };
    for (const Case& c : cases) {
        const RuleMetrics box = c.rule.StartBox();
        const std::vector<HairlineReading> readings =
            ReadHairline(c.rule, HairlineAt(c.hairline, c.slide), box, c.turned);
        // A scale that the hairline misses still has its entry, with an empty Value, so the count
        // doesn't depend on the positions.
        ASSERT_EQ(readings.size(), 10u);
        for (const HairlineReading& reading : readings) {
            const std::string scale(reading.Scale);
            SCOPED_TRACE(std::string(c.rule.Id) + " " + scale + " at " +
                         std::to_string(c.hairline));
            // The slide's scales start at its own index, which has moved by c.slide: hairline 512
            // with the slide at 97 is pixel 415 on the slide but 512 on the stator.
            const std::int64_t pixels =
                reading.Part == RulePart::Slide ? c.hairline - c.slide : c.hairline;
            // Both end marks belong to the scale: pixel 0 and pixel ScaleLength must still give a
            // value.
            if (pixels < 0 || pixels > box.ScaleLength) {
                EXPECT_FALSE(reading.Value);
                continue;
            }
            ASSERT_TRUE(reading.Value);
            // A millionth of a pixel leaves no room for rounding: Value has to be the exact one,
            // and digits are cut only when ReadingText writes it.
            EXPECT_NEAR(Place(scale, *reading.Value) * double(box.ScaleLength), double(pixels),
                        1e-6);
        }
    }
}

TEST(SchoolRuleReadings, TheSlidesBackReplacesItsFront) {
    const RuleMetrics box = DarmstadtRuleDescription().StartBox();
    std::string front, back;
    for (const HairlineReading& r :
         ReadHairline(DarmstadtRuleDescription(), HairlineAt(300, 0), box, false))
        front += std::string(r.Scale) + " ";
    for (const HairlineReading& r :
         ReadHairline(DarmstadtRuleDescription(), HairlineAt(300, 0), box, true))
        back += std::string(r.Scale) + " ";
    // Readings come in the order of the scales from top to bottom; turning exchanges the three
    // between A and D and leaves the stator's seven alone.
    EXPECT_EQ(front, "L K A B CI C D P S T ");
    EXPECT_EQ(back, "L K A LL1 LL2 LL3 D P S T ");
}

TEST(SchoolRuleReadings, PanelTextsAndWords) {
    const RuleDescription& rule = RietzRuleDescription();
    const RuleMetrics box = rule.StartBox();
    // The pixel nearest 2 on D, the slide one scale length aside: each reading is its scale's value
    // at that pixel, not at 2.
    const auto two = std::int64_t(std::lround(std::log10(2.0) * double(box.ScaleLength)));
    // As two is less than ScaleLength, C is asked at two - ScaleLength - 5, which is negative, and
    // so has no value.
    const std::vector<HairlineReading> readings =
        ReadHairline(rule, HairlineAt(two, std::int32_t(box.ScaleLength + 5)), box, false);
    std::map<std::string, std::string> texts;
    for (const HairlineReading& r : readings)
        texts[std::string(r.Scale)] = ReadingText(r);
    // Were ScaleLength 1120, two would be 337 (337.15 rounded): D holds 1.9994, written 2 as
    // trailing zeros go, and K its cube 7.993, written 7,99.
    EXPECT_EQ(texts["D"], "2");
    EXPECT_EQ(texts["A"], "4");
    EXPECT_EQ(texts["K"], "7,99");
    EXPECT_EQ(texts["L"], "0,301");
    EXPECT_EQ(texts["S"], "11,53°");
    EXPECT_EQ(texts["T"], "11,31°");
    EXPECT_EQ(texts["ST"], "1,15°");
    EXPECT_EQ(texts["C"], "außerhalb");
    // The sentence starts at D, goes up the stator through A, K and L, then down through S, ST and
    // T. B, CI and C, off the hairline, are left out.
    EXPECT_EQ(ReadingsInWords(readings),
              "Läufer: 2 auf D, 4 auf A, 7,99 auf K, 0,301 auf L, 11,53° auf S, 1,15° auf ST, "
              "11,31° auf T");
}

// Where a scale's finest ticks are finer than hundredths, its reading goes to their place.
TEST(SchoolRuleReadings, FineGraduationsReadToTheirPlace) {
    const RuleDescription& rule = DarmstadtRuleDescription();
    std::map<std::string, std::string> texts;
    for (const HairlineReading& r : ReadHairline(rule, HairlineAt(520, 0), rule.StartBox(), true))
        texts[std::string(r.Scale)] = ReadingText(r);
    // Both follow from D's value d as e^(d/100) and e^(d/10): d = 2.9127 gives 1.02956 and 1.3381,
    // written to four and three places.
    EXPECT_EQ(texts["LL1"], "1,0296");
    EXPECT_EQ(texts["LL2"], "1,338");
    EXPECT_EQ(texts["D"], "2,91");
}

TEST(SchoolRuleReadings, NoScaleUnderTheHairline) {
    // Built by hand with no value on either part, to get the wording for an empty list.
    const std::vector<HairlineReading> readings = {{"D", RulePart::Stator, std::nullopt},
                                                   {"C", RulePart::Slide, std::nullopt}};
    EXPECT_EQ(ReadingsInWords(readings), "Läufer: über keiner Skale");
}

}  // namespace
}  // namespace rechenstab
