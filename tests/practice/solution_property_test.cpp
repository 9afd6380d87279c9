// SPDX-License-Identifier: MIT
// Over many series of every kind and level, and at three widths of each rule: the solution is
// within the cursor's travel, checks right, reads the exact result within the answer's
// tolerance, and a part moved 6 pixels away checks wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/power_of_ten.h"
#include "foldedrule/scene.h"
#include "practice/answer_check.h"
#include "practice/series.h"
#include "practice/setting_check.h"
#include "practice/solution.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

// What the rule shows for the result at the solution, from its geometry alone: D under the
// hairline or under the index for a computing task, with the task's powers of ten.
double ShownResult(const Task& task, Setting at, const RuleMetrics& box) {
    const auto s = std::int32_t(box.ScaleLength);
    // Turns the cursor position into the hairline's distance from D's left index.
    const std::int32_t hairline = at.cursor + kHairlineFromCursor - kLeftIndex;
    // In C++ the remainder of a negative number is negative, so a length is added before the
    // second remainder: -249 with s = 1084 becomes 835.
    const auto wrap = [s](std::int32_t x) { return ((x % s) + s) % s; };
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Divide: {
            // A product is read under the hairline, a quotient under whichever index of C stands
            // over D. Wrapping brings either index to the same place.
            const std::int32_t place = task.kind == TaskKind::Multiply ? hairline : wrap(at.slide);
            // For 4,6 · 3,4 the hairline at 210 of 1084 gives 1,562. The exact 15,64 is about ten
            // times that, so the shown result becomes 15,62.
            const double digits = PowerOfTen(wrap(place), s);
            const double exact = *ExactResult(task);
            // The decimal point is placed in the head: the power of ten nearest the estimate.
            return digits * std::pow(10.0, std::round(std::log10(exact / digits)));
        }
        case TaskKind::Add: {
            // A hairline left of the slide's index means the sum ran past 10 and is read on the
            // lower copy. For 7,5 + 4,2 the slide is at 813 and the hairline at 184, so 1,70 + 10
            // = 11,70.
            const double units = 10.0 * hairline / s + (hairline < at.slide ? 10 : 0);
            return units * std::pow(10.0, TermPower(task));
        }
        case TaskKind::Subtract:
            // The difference stands under an index of C: a slide at -249 wraps to 835 and shows
            // 7,70.
            return 10.0 * wrap(at.slide) / s * std::pow(10.0, TermPower(task));
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide: {
            // A product with π is read on D, a quotient on CF, whose start is shifted. For 7 : π
            // at s = 831 the hairline at 702 less the shift of 413 leaves 289, which shows 2,227.
            const int fold = task.kind == TaskKind::PiDivide ? FoldShiftFor(s) : 0;
            const double digits = PowerOfTen(wrap(hairline - fold), s);
            const double exact = *ExactResult(task);
            return digits * std::pow(10.0, std::round(std::log10(exact / digits)));
        }
        // Reading tasks have no result to compute; the test checks them through ReadingResult.
        case TaskKind::Read:
            return 0;
    }
    return 0;
}

// A rule and the paint box size from which its RuleMetrics is built.
struct RuleSize {
    Program program;
    int width;
    int height;
};

TEST(SolutionProperty, EverySeriesSolvesAtThreeWidths) {
    const RuleSize sizes[] = {
        {Program::SlideRule, 1164, 539}, {Program::SlideRule, 800, 400},
        {Program::SlideRule, 1800, 700}, {Program::FoldedRule, 911, 428},
        {Program::FoldedRule, 640, 300}, {Program::FoldedRule, 1500, 600},
    };
    constexpr TaskKind kinds[] = {TaskKind::Multiply,   TaskKind::Divide,   TaskKind::Add,
                                  TaskKind::Subtract,   TaskKind::PiMultiply, TaskKind::PiDivide,
                                  TaskKind::Read};
    int checked = 0;
    for (const RuleSize& size : sizes) {
        const RuleMetrics box(size.width, size.height);
        for (const TaskKind kind : kinds) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                    // Reading tasks exist for both rules, so the scale has to match the one being
                    // tested.
                    const ReadScale scale =
                        size.program == Program::FoldedRule ? ReadScale::CF : ReadScale::D;
                    for (const Task& task : MakeSeries(kind, level, seed, 3, scale)) {
                        // Every kind is generated for every size, and tasks that belong to the
                        // other rule are dropped here.
                        if (ProgramFor(task) != size.program)
                            continue;
                        SCOPED_TRACE(TaskText(task) + " at width " + std::to_string(size.width));
                        const Setting solution = SolutionSetting(task, box);
                        // A correct setting is useless if the cursor cannot be dragged there.
                        EXPECT_GE(solution.cursor, box.CursorXMin());
                        EXPECT_LE(solution.cursor, box.CursorXMax());
                        const SettingCheck check = CheckSetting(task, DragAt(solution), box);
                        EXPECT_TRUE(check.right) << check.faults;
                        // Counts the tasks that got past the filter, for the check at the end.
                        ++checked;
                        if (kind == TaskKind::Read) {
                            const double read = ReadingResult(task, DragAt(solution), box);
                            // The quotient makes this a relative error of half a per cent,
                            // whatever the size of the number.
                            EXPECT_NEAR(read / task.a.Value(), 1, 0.005);
                            continue;
                        }
                        const double exact = *ExactResult(task);
                        // Linear scales have a fixed tolerance that grows with the terms' power of
                        // ten. Logarithmic ones use a share of the result, so no power is passed.
                        const bool linear = ModeFor(task) == ScaleMode::Linear;
                        const double shown = ShownResult(task, solution, box);
                        EXPECT_LE(std::fabs(shown - exact),
                                  AnswerTolerance(exact, linear, linear ? TermPower(task) : 0))
                            << "shown " << shown << ", exact " << exact;
                        // Six pixels are twice the largest setting tolerance, so the shift stays
                        // wrong even though the solution itself is rounded to whole pixels.
                        for (const int off : {-6, 6}) {
                            EXPECT_FALSE(CheckSetting(task,
                                                      DragAt({solution.slide,
                                                              solution.cursor + off}),
                                                      box)
                                             .right)
                                << "hairline " << off;
                            // Moving both parts together keeps the reading on C, so this shift is
                            // noticed only by the comparison with D. Tasks that need no slide are
                            // left out, since its position does not matter there.
                            if (NeedsSlide(task)) {
                                EXPECT_FALSE(CheckSetting(task,
                                                          DragAt({solution.slide + off,
                                                                  solution.cursor + off}),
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
    // Guards against a filter that drops nearly everything, which would let the loops pass without
    // testing. Each kind, level and size yields 120 tasks, so more than 25 such groups must get
    // through.
    EXPECT_GT(checked, 3000);
}

}  // namespace
}  // namespace rechenstab
