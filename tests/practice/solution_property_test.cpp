// SPDX-License-Identifier: MIT
// Over many series of every kind and level, and at three widths of each rule: the solution is
// within the cursor's travel, checks right, reads the exact result within the answer's
// tolerance, and a part moved 6 pixels away checks wrong; and whatever the rule and the
// demonstration say the result reads there is right when typed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/power_of_ten.h"
#include "core/scales.h"
#include "foldedrule/description.h"
#include "foldedrule/hairline_words.h"
#include "practice/answer_check.h"
#include "practice/demonstration.h"
#include "practice/practice_session.h"
#include "practice/series.h"
#include "practice/setting_check.h"
#include "practice/solution.h"
#include "sliderule/description.h"
#include "sliderule/memory_grid.h"
#include "sliderule/readings.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

// What the rule shows for the result at the solution, from its geometry alone: D under the
// hairline or under the index for a computing task, with the task's powers of ten.
double ShownResult(const Task& task, Setting at, const RuleMetrics& box) {
    const auto s = std::int32_t(box.ScaleLength);
    const std::int32_t hairline = at.cursor + kHairlineFromCursor - kLeftIndex;
    const auto wrap = [s](std::int32_t x) { return ((x % s) + s) % s; };
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Divide: {
            const std::int32_t place = task.kind == TaskKind::Multiply ? hairline : wrap(at.slide);
            const double digits = PowerOfTen(wrap(place), s);
            const double exact = *ExactResult(task);
            // The decimal point is placed in the head: the power of ten nearest the estimate.
            return digits * std::pow(10.0, std::round(std::log10(exact / digits)));
        }
        case TaskKind::Add: {
            const double units = 10.0 * hairline / s + (hairline < at.slide ? 10 : 0);
            return units * std::pow(10.0, TermPower(task));
        }
        case TaskKind::Subtract:
            return 10.0 * wrap(at.slide) / s * std::pow(10.0, TermPower(task));
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide: {
            const int fold = task.kind == TaskKind::PiDivide ? ScaleCF().FoldShift(s) : 0;
            const double digits = PowerOfTen(wrap(hairline - fold), s);
            const double exact = *ExactResult(task);
            return digits * std::pow(10.0, std::round(std::log10(exact / digits)));
        }
        case TaskKind::Read:
            return 0;
    }
    return 0;
}

struct RuleSize {
    const RuleDescription* program;
    int width;
    int height;
};

const RuleSize kSizes[] = {
    {&SlideRuleDescription(), 1164, 539}, {&SlideRuleDescription(), 800, 400},
    {&SlideRuleDescription(), 1800, 700}, {&FoldedRuleDescription(), 911, 428},
    {&FoldedRuleDescription(), 640, 300}, {&FoldedRuleDescription(), 1500, 600},
};

constexpr TaskKind kKinds[] = {TaskKind::Multiply, TaskKind::Divide,     TaskKind::Add,
                               TaskKind::Subtract, TaskKind::PiMultiply, TaskKind::PiDivide,
                               TaskKind::Read};

// The number that stands between `before` and `after` in `text`; empty where there is none.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
    const std::size_t end = text.find(after);
    if (end == std::string::npos)
        return "";
    const std::size_t start = text.rfind(before, end);
    if (start == std::string::npos)
        return "";
    return text.substr(start + before.size(), end - start - before.size());
}

// A reading as the rule writes it, "1,35", typed with the decimal point where the result has
// it: the power of ten nearest for the logarithmic scales, the terms' power for the linear.
std::string Typed(const std::string& reading, const Task& task, double exact) {
    const double read = NumberTextToValue(reading);
    const double power =
        ModeFor(task) == ScaleMode::Linear ? TermPower(task) : std::round(std::log10(exact / read));
    return FormatNumber(read * std::pow(10.0, power), 1, 12);
}

// What the rule says the result reads at the solution: the demonstration's words, the C/D
// rule's readings grid and task line, the folded rule's hairline words; each with where it
// came from.
std::vector<std::pair<std::string, std::string>> SaidReadings(const Task& task, Setting at,
                                                              const RuleMetrics& box) {
    std::vector<std::pair<std::string, std::string>> said;
    const std::string words = Demonstrate(task, {}, box).Words();
    said.emplace_back(
        "Zeigen",
        task.kind == TaskKind::Read
            ? Between(words, "Der Läufer steht über ", std::string(" auf ") + ScaleName(task.scale))
            : Between(words, " auf " + std::string(task.kind == TaskKind::PiDivide ? "CF " : "D "),
                      " ablesen."));
    if (&RuleFor(task) == &SlideRuleDescription()) {
        MemoryReadingsGrid readings;
        WriteReadings(readings, ModeFor(task), DragAt(at), box);
        // The task line carries a sum of exactly 10 whose two-decimal doubles add to just
        // above 10, as 2,6 + 7,4 = 20: the readings' own rule, not the practice's.
        const bool tenExactly = task.kind == TaskKind::Add &&
                                *ExactResult(task) == 10 * std::pow(10.0, TermPower(task));
        if (task.kind == TaskKind::Multiply || (task.kind == TaskKind::Add && !tenExactly)) {
            const std::string& line = readings.TaskLine();
            said.emplace_back("task line", line.substr(line.find(" = ") + 3));
        }
        // The grid has the upper copy's D only; a sum past 10 is the task line's.
        if (task.kind != TaskKind::Add) {
            const bool underHairline =
                task.kind == TaskKind::Multiply || task.kind == TaskKind::Read;
            said.emplace_back("readings grid", readings.Cell(2, underHairline ? 3 : 1));
        }
    } else {
        // "Läufer: 6,6 auf CF, 2,1 auf DF, …, 6,6 auf D": the result's scale.
        const std::string scale = task.kind == TaskKind::PiMultiply ? " auf D" : " auf CF";
        std::string words = HairlineInWords(DragAt(at), box).substr(std::string("Läufer: ").size());
        std::string reading;
        for (std::size_t start = 0; start < words.size();) {
            const std::size_t end = std::min(words.find(", ", start), words.size());
            const std::string part = words.substr(start, end - start);
            if (part.ends_with(scale))
                reading = part.substr(0, part.size() - scale.size());
            start = end + 2;
        }
        said.emplace_back("hairline words", reading);
    }
    return said;
}

TEST(SolutionProperty, WhatTheRuleSaysAtTheSolutionIsRightWhenTyped) {
    int typed = 0;
    for (const RuleSize& size : kSizes) {
        const RuleMetrics box(size.width, size.height);
        const ReadScale scale = ReadScaleOn(*size.program);
        for (const TaskKind kind : kKinds) {
            if (kind != TaskKind::Read && &RuleFor(Task{kind, {}, {}, scale}) != size.program)
                continue;
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                PracticeSession session(*size.program);
                for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                    // The first seeds as a class meets them, sixty tasks deep.
                    const int count = seed <= 3 ? 60 : 3;
                    for (int number = 1; number <= count; ++number) {
                        session.Choose(kind, level, seed, number);
                        const Task& task = session.Current();
                        const DragState at = DragAt(SolutionSetting(task, box));
                        const double exact = TaskResult(task, at, box);
                        for (const auto& [source, reading] :
                             SaidReadings(task, SolutionSetting(task, box), box)) {
                            SCOPED_TRACE(TaskText(task) + " at width " +
                                         std::to_string(size.width) + ", " + source + " " +
                                         reading);
                            ASSERT_FALSE(reading.empty());
                            const std::string answer = Typed(reading, task, exact);
                            const AnswerCheck check =
                                CheckTaskAnswer(task, *ParseAnswer(answer), at, box);
                            EXPECT_EQ(check.verdict, AnswerCheck::Verdict::Right)
                                << answer << ": " << check.words;
                            EXPECT_EQ(session.Check(at, box, answer).words.rfind("Richtig.", 0), 0u)
                                << answer;
                            ++typed;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(typed, 30000);
}

TEST(SolutionProperty, EverySeriesSolvesAtThreeWidths) {
    int checked = 0;
    for (const RuleSize& size : kSizes) {
        const RuleMetrics box(size.width, size.height);
        for (const TaskKind kind : kKinds) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                    const ReadScale scale =
                        size.program == &FoldedRuleDescription() ? ReadScale::CF : ReadScale::D;
                    for (const Task& task : MakeSeries(kind, level, seed, 3, scale)) {
                        if (&RuleFor(task) != size.program)
                            continue;
                        SCOPED_TRACE(TaskText(task) + " at width " + std::to_string(size.width));
                        const Setting solution = SolutionSetting(task, box);
                        EXPECT_GE(solution.cursor, box.CursorXMin());
                        EXPECT_LE(solution.cursor, box.CursorXMax());
                        const SettingCheck check = CheckSetting(task, DragAt(solution), box);
                        EXPECT_TRUE(check.right) << check.faults;
                        ++checked;
                        if (kind == TaskKind::Read) {
                            const double read = ReadingResult(task, DragAt(solution), box);
                            EXPECT_NEAR(read / task.a.Value(), 1, 0.005);
                            continue;
                        }
                        const double exact = *ExactResult(task);
                        const bool linear = ModeFor(task) == ScaleMode::Linear;
                        const double shown = ShownResult(task, solution, box);
                        EXPECT_LE(std::fabs(shown - exact),
                                  AnswerTolerance(exact, linear, linear ? TermPower(task) : 0))
                            << "shown " << shown << ", exact " << exact;
                        for (const int off : {-6, 6}) {
                            EXPECT_FALSE(
                                CheckSetting(task, DragAt({solution.slide, solution.cursor + off}),
                                             box)
                                    .right)
                                << "hairline " << off;
                            if (NeedsSlide(task)) {
                                EXPECT_FALSE(
                                    CheckSetting(
                                        task, DragAt({solution.slide + off, solution.cursor + off}),
                                        box)
                                        .right)
                                    << "slide and hairline " << off;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 3000);
}

}  // namespace
}  // namespace rechenstab
