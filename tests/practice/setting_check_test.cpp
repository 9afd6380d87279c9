// SPDX-License-Identifier: MIT
#include "practice/setting_check.h"

#include <gtest/gtest.h>

#include "core/setting_values.h"
#include "practice/answer_check.h"
#include "practice/series.h"
#include "practice/solution.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

// Places slide and hairline at chosen pixels and checks whether the setting counts as right and
// which faults are named. Positions are measured from D's left index, and this helper turns a
// hairline position into the cursor position that DragState holds. A table covers the slide rule's
// computing tasks, with separate tests for the folded rule and for reading. The last test checks
// the tolerance on which those verdicts depend.
DragState At(std::int32_t slide, std::int32_t hairline) {
    return {.SlideOffset = slide, .CursorX = hairline + kLeftIndex - kHairlineFromCursor};
}

// Places worked out by hand, in pixels from D's left index, s = 1084: 2,3 stands at 392,11 on
// D (half a graduation of 0,02 there: 2,04 pixels), 3,4 at 576,12 on C (3,44, so 3), 4,6 at
// 718,43.
struct Case {
    const char* name;
    const char* task;
    // Where C's left index stands; negative when the slide sticks out to the left.
    std::int32_t slide;
    std::int32_t hairline;
    bool right;
    // The exact text, empty for a right setting; two faults are joined by a semicolon.
    const char* faults;
};

const Case kCases[] = {
    {"solution", "2,3 · 3,4", 392, 968, true, ""},
    {"index 1,89 px right", "2,3 · 3,4", 394, 970, true, ""},
    {"index 1,11 px left", "2,3 · 3,4", 391, 967, true, ""},
    {"index 2,89 px right", "2,3 · 3,4", 395, 971, false,
     "der Index von C steht über 2,31 auf D, gesucht ist 2,3"},
    {"index 2,11 px left", "2,3 · 3,4", 390, 966, false,
     "der Index von C steht über 2,29 auf D, gesucht ist 2,3"},
    {"hairline 3 px off", "2,3 · 3,4", 392, 971, true, ""},
    {"hairline 6 px off", "2,3 · 3,4", 392, 974, false,
     "der Läufer steht über 3,44 auf C, gesucht ist 3,4"},
    {"right index", "2,3 · 3,4", 392 - 1084, 968, true, ""},
    {"lower copy", "4,6 · 3,4", 718, 210, true, ""},
    {"right index, product past the stator", "4,6 · 3,4", 718 - 1084, 210, true, ""},
    {"decimal point is the learner's", "0,046 · 3400", 718, 210, true, ""},
    {"slide many lengths away", "2,3 · 3,4", 392 + 5 * 1084, 968, false,
     "kein Index von C steht über D; unter dem Läufer steht kein C"},
    {"division", "7,82 : 3,4", 392, 968, true, ""},
    {"division, b on C off", "7,82 : 3,4", 386, 968, false,
     "unter dem Läufer steht 3,44 auf C, gesucht ist 3,4"},
    {"division, hairline off", "7,82 : 3,4", 392, 962, false,
     "der Läufer steht über 7,72 auf D, gesucht ist 7,82; unter dem Läufer steht 3,36 auf C, "
     "gesucht ist 3,4"},
    // Linear: a unit is 108,4 pixels, a half graduation 2,71.
    {"sum", "3,5 + 4,2", 379, 834, true, ""},
    {"sum past 10 on the lower copy", "7,5 + 4,2", 813, 184, true, ""},
    {"sum, zero 3,6 px off", "3,5 + 4,2", 383, 838, false,
     "die Null von C steht über 3,53 auf D, gesucht ist 3,5"},
    {"difference from the lower copy's D", "13,4 − 5,7", -249, 369, true, ""},
    {"difference, the left index", "13,4 − 5,7", 835, 369, true, ""},
    {"difference, same in tens", "134 − 57", 835, 369, true, ""},
    // 1270 − 980 is 12,7 − 9,8 on the lower copy's D, or 1,27 − 0,98 on the upper, but not
    // 0,127 − 0,098, where the calculation shrinks to a few pixels.
    {"difference in hundreds", "1270 − 980", -769, 293, true, ""},
    {"difference in thousands", "1270 − 980", 32, 138, true, ""},
    // 130 + 50 as 13 + 5: C's zero over 13 on the lower copy's D, the sum read there.
    {"sum from the lower copy's D", "130 + 50", 325, 867, true, ""},
    {"sum in hundreds", "130 + 50", 141, 195, true, ""},
    {"difference in ten thousands", "1270 − 980", 3, 14, false,
     "der Läufer steht über 10,13 auf D, gesucht ist 12,7; unter dem Läufer steht 0,1 auf C, "
     "gesucht ist 9,8"},
};

TEST(SettingCheck, PositionsAgainstTheExactPlaces) {
    for (const Case& c : kCases) {
        const SettingCheck check =
            CheckSetting(Parsed(c.task), At(c.slide, c.hairline), kSlideRuleBox);
        EXPECT_EQ(check.right, c.right) << c.name;
        EXPECT_EQ(check.faults, c.faults) << c.name;
    }
}

TEST(SettingCheck, FoldedRuleTasksNeedOnlyTheHairline) {
    // s = 831, FoldShift 413: 2,5 on CF at 413 + 330,69 = 743,69; 7 on D at 702,28.
    const RuleMetrics folded(911, 428);
    const std::tuple<const char*, std::int32_t, std::int32_t, bool> cases[] = {
        {"2,5 · π", 0, 744, true}, {"2,5 · π", 300, 744, true}, {"2,5 · π", 0, 738, false},
        {"7 : π", -50, 702, true}, {"7 : π", 0, 708, false},
    };
    for (const auto& [task, slide, hairline, right] : cases)
        EXPECT_EQ(CheckSetting(Parsed(task), At(slide, hairline), folded).right, right)
            << task << " at " << hairline;
    EXPECT_EQ(CheckSetting(Parsed("2,5 · π"), At(0, 738), folded).faults,
              "der Läufer steht über 2,46 auf CF, gesucht ist 2,5");
}

TEST(SettingCheck, ABoxWithoutScaleLengthTakesNoSetting) {
    const SettingCheck check = CheckSetting(Parsed("2 · 3"), At(0, 0), RuleMetrics(80, 300));
    EXPECT_FALSE(check.right);
    EXPECT_EQ(check.faults, "der Stab ist zu schmal, um etwas einzustellen");
}

// Any position passes, because here the learner is tested on the reading alone.
TEST(SettingCheck, ReadingTasksLeaveTheSettingToTheTask) {
    EXPECT_TRUE(CheckSetting(Parsed("Ablesen D"), At(123, 456), kSlideRuleBox).right);
}

TEST(SettingCheck, AReadingTasksHairlineStaysWhereTheTaskPutIt) {
    // 3,47 on D at 585,72 pixels; half a graduation there is 3 pixels.
    const Task task = Parsed("Ablesen D 347");
    for (const auto& [hairline, right] : {std::pair{586, true},
                                          {588, true},
                                          {583, true},
                                          {589, false},
                                          {582, false},
                                          {758, false}}) {
        const SettingCheck check = CheckSetting(task, At(77, hairline), kSlideRuleBox);
        EXPECT_EQ(check.right, right) << hairline;
        EXPECT_EQ(
            check.faults,
            right ? "" : "der Läufer steht nicht mehr dort, wo ihn die Aufgabe hingestellt hat")
            << hairline;
    }
}

TEST(SettingCheck, TheTermsPowerIsTheOneTheSettingIsRightIn) {
    EXPECT_EQ(CheckSetting(Parsed("1270 − 980"), At(32, 138), kSlideRuleBox).termPower, 3);
    EXPECT_EQ(CheckSetting(Parsed("1270 − 980"), At(-769, 293), kSlideRuleBox).termPower, 2);
    EXPECT_EQ(CheckSetting(Parsed("1270 − 980"), At(3, 14), kSlideRuleBox).termPower, 2);
    // Set as 1,27 − 0,98, C's zero stands over 0,2952 on D, which the readings write 0,3: 300
    // is what the rule shows there, though 10 from the result.
    const Task task = Parsed("1270 − 980");
    EXPECT_EQ(CheckTaskAnswer(task, 300, At(32, 138), kSlideRuleBox).verdict,
              AnswerCheck::Verdict::Right);
    EXPECT_EQ(CheckTaskAnswer(task, 300, At(-769, 293), kSlideRuleBox).words,
              "300 ist 3,4 % zu groß");
}

TEST(SettingCheck, ToleranceIsHalfAGraduationBetweenOneAndThreePixels) {
    struct Tolerance {
        double value;
        ScaleMode mode;
        std::int64_t s;
        double pixels;
    };
    const Tolerance cases[] = {
        {1.0, ScaleMode::Logarithmic, 1084, 2.3422},  // 0,01 steps
        {1.49, ScaleMode::Logarithmic, 1084, 1.5745},
        {2.3, ScaleMode::Logarithmic, 1084, 2.0380},  // 0,02 steps
        {7.5, ScaleMode::Logarithmic, 1084, 1.5640},  // 0,05 steps
        {3.0, ScaleMode::Logarithmic, 1084, 3.0},     // 3,9 held to 3
        {9.9, ScaleMode::Logarithmic, 831, 1.0},      // 0,91 raised to 1
        {4.2, ScaleMode::Linear, 1084, 2.71},
        {4.2, ScaleMode::Linear, 3000, 3.0},
    };
    for (const Tolerance& t : cases)
        EXPECT_NEAR(SettingTolerance(t.value, t.mode, t.s), t.pixels, 5e-5) << t.value;
}

// The resize a learner met in the folded practice: 1,4 · π right at cursor 514 on 911 pixels
// keeps its values at 513 on 910, just past half a graduation; a pixel on it is right again.
TEST(SettingCheck, KeptRightBringsAResizedRightSettingBackWithinItsTolerance) {
    const RuleMetrics before(911, 428);
    const RuleMetrics after(910, 296);
    const Task task = Parsed("1,4 · π");
    const DragState was{.SlideOffset = 0, .CursorX = 514};
    const DragState now{.SlideOffset = 0, .CursorX = 513};
    ASSERT_TRUE(CheckSetting(task, was, before).right);
    ASSERT_FALSE(CheckSetting(task, now, after).right);
    const std::optional<DragState> kept = KeptRight(task, was, before, now, after);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->SlideOffset, 0);
    EXPECT_EQ(kept->CursorX, 514);
    // Nothing to mend where the resize left it right, or where it was not right before.
    EXPECT_FALSE(KeptRight(task, was, before, {.SlideOffset = 0, .CursorX = 514}, after));
    EXPECT_FALSE(KeptRight(task, {.SlideOffset = 0, .CursorX = 511}, before, now, after));
}

// Every right setting around the solutions of whole series stays right through a row of window
// sizes, as the practice windows resize it: its values kept, then mended where rounding took
// it past the tolerance.
TEST(SettingCheck, ARightSettingStaysRightThroughResizes) {
    struct Rule {
        RuleMetrics start;
        std::vector<RuleMetrics> sizes;
        std::vector<TaskKind> kinds;
    };
    const std::vector<Rule> rules = {
        {RuleMetrics(1164, 500),
         {RuleMetrics(1366, 576), RuleMetrics(1920, 876), RuleMetrics(1087, 464),
          RuleMetrics(1164, 500)},
         {TaskKind::Multiply, TaskKind::Divide}},
        {RuleMetrics(911, 428),
         {RuleMetrics(1366, 576), RuleMetrics(1920, 876), RuleMetrics(910, 296),
          RuleMetrics(911, 428)},
         {TaskKind::PiMultiply, TaskKind::PiDivide}},
    };
    int settings = 0;
    for (const Rule& rule : rules) {
        for (const TaskKind kind : rule.kinds) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (const Task& task : MakeSeries(kind, level, 7, 25)) {
                    const Setting solution = SolutionSetting(task, rule.start);
                    for (int dc = -3; dc <= 3; ++dc) {
                        DragState drag{.SlideOffset = solution.slide,
                                       .CursorX = solution.cursor + dc};
                        if (!CheckSetting(task, drag, rule.start).right)
                            continue;
                        ++settings;
                        KeptSetting kept;
                        RuleMetrics box = rule.start;
                        for (const RuleMetrics& next : rule.sizes) {
                            const DragState was = drag;
                            kept.Resize(box, drag, next);
                            if (const auto mended = KeptRight(task, was, box, drag, next)) {
                                drag = *mended;
                                kept.MovedTo({drag.SlideOffset, drag.CursorX});
                            }
                            box = next;
                            ASSERT_TRUE(CheckSetting(task, drag, box).right)
                                << TaskText(task) << " from cursor " << solution.cursor + dc
                                << " at " << box.Width;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(settings, 300);
}

}  // namespace
}  // namespace rechenstab
