// SPDX-License-Identifier: MIT
// The rules at their least legible paint box, on screens at 96 ppi and 100 %, 150 % and 200 %,
// and at 144 and 192 ppi: the texts crowd no more than at the box the window starts with, at
// every size between the two, and more just below it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foldedrule/legible_box.h"
#include "foldedrule/model.h"
#include "schoolrule/description.h"
#include "schoolrule/legible_box.h"
#include "schoolrule/model.h"
#include "sliderule/legible_box.h"
#include "sliderule/model.h"

namespace rechenstab {
namespace {

constexpr TextScreen kScreens[] = {{96, 1.0}, {96, 1.5}, {96, 2.0}, {144, 1.0}, {192, 1.0}};

// Overlapping pairs of texts on a box, in each state the rule can show.
struct Rule {
    const char* name;
    BoxSize start;
    std::function<BoxSize(TextScreen)> least;
    std::function<std::vector<int>(BoxSize, TextScreen)> overlaps;
};

const Rule kRules[] = {
    {"sliderule",
     {SlideRuleModel::kClientWidth, SlideRuleModel::kBoxHeight},
     [](TextScreen screen) { return SlideRuleLegibleBox(screen, 1); },
     [](BoxSize box, TextScreen screen) {
         return std::vector<int>{SlideRuleTextOverlaps(box, ScaleMode::Logarithmic, screen),
                                 SlideRuleTextOverlaps(box, ScaleMode::Linear, screen)};
     }},
    {"foldedrule",
     {FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight},
     FoldedRuleLegibleBox,
     [](BoxSize box, TextScreen screen) {
         return std::vector<int>{FoldedRuleTextOverlaps(box, screen)};
     }},
    {"schoolrule",
     {SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight},
     SchoolRuleLegibleBox,
     [](BoxSize box, TextScreen screen) {
         return std::vector<int>{
             SchoolRuleTextOverlaps(RietzRuleDescription(), box, screen, false),
             SchoolRuleTextOverlaps(DarmstadtRuleDescription(), box, screen, false),
             SchoolRuleTextOverlaps(DarmstadtRuleDescription(), box, screen, true)};
     }},
};

bool NoMoreThan(const std::vector<int>& counts, const std::vector<int>& limits) {
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > limits[i])
            return false;
    }
    return true;
}

// From `from` to `to` in steps of `step`, both ends included.
std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; v < to; v += step)
        values.push_back(v);
    values.push_back(to);
    return values;
}

class LegibleMinimum : public testing::TestWithParam<TextScreen> {};

TEST_P(LegibleMinimum, TextsCrowdNoMoreThanAtTheStartDownToTheLeastBoxAndMoreBelowIt) {
    const TextScreen screen = GetParam();
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.name);
        const BoxSize least = rule.least(screen);
        const std::vector<int> atStart = rule.overlaps(rule.start, screen);
        ASSERT_LE(least.Width, rule.start.Width);
        ASSERT_LE(least.Height, rule.start.Height);
        for (int width : Steps(least.Width, rule.start.Width, 5)) {
            for (int height : Steps(least.Height, rule.start.Height, 5))
                EXPECT_TRUE(NoMoreThan(rule.overlaps({width, height}, screen), atStart))
                    << width << " x " << height;
        }
        EXPECT_FALSE(NoMoreThan(rule.overlaps({least.Width - 1, least.Height}, screen), atStart))
            << "a pixel narrower than " << least.Width << " x " << least.Height;
        EXPECT_FALSE(NoMoreThan(rule.overlaps({least.Width, least.Height - 1}, screen), atStart))
            << "a pixel lower than " << least.Width << " x " << least.Height;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LegibleMinimum, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<TextScreen>& info) {
                             return std::to_string(info.param.PixelsPerInch) + "ppi_" +
                                    std::to_string(int(info.param.DeviceScale * 100)) + "percent";
                         });

// The least windows before, 918 x 345 with the panel's 145 rows and 400 x 200: their numbers
// ran into each other, "1,7" into "1,8" into "1,9"; at 918 even at the full height.
TEST(LegibleMinimum, TheFormerLeastBoxesCrowdedTheirTexts) {
    struct Case {
        const Rule& rule;
        BoxSize box;
    };
    const TextScreen screen;
    for (const Case& c :
         {Case{kRules[0], {918, 200}}, Case{kRules[0], {918, 539}}, Case{kRules[1], {400, 200}}}) {
        SCOPED_TRACE(testing::Message()
                     << c.rule.name << " " << c.box.Width << " x " << c.box.Height);
        EXPECT_FALSE(
            NoMoreThan(c.rule.overlaps(c.box, screen), c.rule.overlaps(c.rule.start, screen)));
    }
}

TEST(LegibleMinimum, APanelWiderThanTheRuleNeedsKeepsItsWidthWithTheLeastHeightThere) {
    const TextScreen screen;
    const Rule& rule = kRules[0];
    const int panel = SlideRuleLegibleBox(screen, 1).Width + 60;
    const BoxSize least = SlideRuleLegibleBox(screen, panel);
    EXPECT_EQ(least.Width, panel);
    const std::vector<int> atStart = rule.overlaps(rule.start, screen);
    EXPECT_TRUE(NoMoreThan(rule.overlaps(least, screen), atStart));
    EXPECT_FALSE(NoMoreThan(rule.overlaps({least.Width, least.Height - 1}, screen), atStart));
}

}  // namespace
}  // namespace rechenstab
