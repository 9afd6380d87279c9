// SPDX-License-Identifier: MIT
#include "practice/demonstration.h"

#include <algorithm>
#include <utility>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/pixel_math.h"
#include "practice/answer_check.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"
#include "practice/shown_result.h"

namespace rechenstab {
namespace {

// Slow at both ends, so that the eye follows where the part goes.
double Ease(double t) {
    // Plans how the rule moves from the learner's setting to a solution and puts the solution into
    // words. Demonstrate fixes the start, the steps and the words once; At then computes the
    // setting for a given time from these alone, so it can be asked for times in any order. Ease
    // shapes the movement within a step.
    return t * t * (3 - 2 * t);
}

std::string Reading(double value) {
    return FormatNumber(value, 1, 2);
}

// The catalogue's sentence of how the solution is set and read: its id.
const char* HowId(const Task& task, Setting solution) {
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add: {
            // The hairline left of the index: b stands on the slide's continuation.
            const bool lowerCopy =
                solution.cursor + kHairlineFromCursor - kLeftIndex < solution.slide;
            if (task.kind == TaskKind::Multiply)
                return lowerCopy ? "DemoMultiplyLowerCopy" : "DemoMultiply";
            return lowerCopy ? "DemoAddLowerCopy" : "DemoAdd";
        }
        case TaskKind::Divide:
        case TaskKind::Subtract: {
            // A slide moved right or not at all has its left index over the rule, which decides
            // the sentence for dividing and subtracting.
            const bool leftIndex = solution.slide >= 0;
            if (task.kind == TaskKind::Divide)
                return leftIndex ? "DemoDivideLeftIndex" : "DemoDivideRightIndex";
            return leftIndex ? "DemoSubtractZero" : "DemoSubtractTen";
        }
        case TaskKind::PiMultiply:
            return "DemoPiMultiply";
        case TaskKind::PiDivide:
            return "DemoPiDivide";
        default:
            return "DemoRead";
    }
    return "DemoRead";
}

// How the rule is set and read, then the result where the task has one.
std::string SolutionWords(const Task& task, Setting solution, const RuleMetrics& box) {
    // School kinds have their own sentences and leave here, so the switch below doesn't handle
    // them. Their exact result is used without a test and must exist.
    if (IsSchoolKind(task.kind))
        return SchoolSolutionWords(task, solution, box) + ' ' +
               Text("DemoResult",
                    {{"task", ResultTaskText(task)}, {"result", ResultWords(*ExactResult(task))}});
    const std::string a = DecimalText(OnScale(task.a, task));
    const std::string b = DecimalText(OnScale(task.b, task));
    // Empty for a reading task, where 0 goes to ShownResultAt instead.
    const std::optional<double> exact = ExactResult(task);
    // What the rule shows where the result is read, on the lower copy's D numbered 10 … 20
    // where it stands there.
    const ShownResult shown =
        ShownResultAt(task, solution, box, exact.value_or(0), TermPower(task));
    const std::string reading = Reading(shown.onScale);
    const char* how = HowId(task, solution);
    std::string words;
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add:
        case TaskKind::Divide:
        case TaskKind::Subtract:
            words = Text(how, {{"a", a}, {"b", b}, {"reading", reading}});
            break;
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide:
            words = Text(how, {{"a", a}, {"reading", reading}});
            break;
        case TaskKind::Read:
            words = Text(how, {{"reading", reading}, {"scale", ScaleName(task.scale)}});
            break;
        default:
            break;
    }
    // Stays empty for a reading task without a value, as there is no set place to name a result
    // for.
    std::string result;
    if (exact) {
        result = Text("DemoResult", {{"task", TaskText(task)}, {"result", ResultWords(*exact)}});
    } else if (task.kind == TaskKind::Read && !task.a.IsZero()) {
        // ReadingWords expects a drag state, so the solution is put into one; the result then
        // belongs to the solution, not to the learner's setting.
        const DragState set{.SlideOffset = solution.slide, .CursorX = solution.cursor};
        result = Text("DemoReadingResult", {{"reading", ReadingWords(task, set, box)}});
    }
    if (!result.empty())
        (words += ' ') += result;
    return words;
}

}  // namespace

Demonstration::Demonstration(Setting start, std::vector<Step> steps, std::string words)
    : start_(start), steps_(std::move(steps)), words_(std::move(words)) {}

Setting Demonstration::At(int elapsedMilliseconds, bool reducedMotion) const {
    Setting setting = start_;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        // Steps run one after another, each kStepMilliseconds long, so `into` is the share of step
        // i that has passed: below 0 before it starts, above 1 once it is over.
        const double into = double(elapsedMilliseconds) / kStepMilliseconds - double(i);
        // Later steps start later still, so their parts keep the starting position.
        if (into < 0)
            break;
        // The cap at 1 holds a finished step at its target. With reduced motion a part jumps there
        // as soon as its step begins.
        const double done = reducedMotion ? 1.0 : Ease(std::min(into, 1.0));
        // From 100 to 300 after a quarter of the step, Ease gives 0.15625, so the part has gone
        // 31.25 before rounding and stands at 131.
        const std::int32_t at =
            step.from + std::int32_t(RoundToPixel(double(step.to - step.from) * done));
        (step.part == Part::Slide ? setting.slide : setting.cursor) = at;
    }
    return setting;
}

Demonstration Demonstrate(const Task& task, const DragState& current, const RuleMetrics& box) {
    const Setting start{current.SlideOffset, current.CursorX};
    const Setting solution = SolutionSetting(task, box, current.SlideOffset);
    std::vector<Demonstration::Step> steps;
    // A part already in place gets no step, so no time passes without movement. The slide's step
    // is added first, and the cursor waits until it is done.
    if (NeedsSlide(task) && solution.slide != start.slide)
        steps.push_back({Demonstration::Part::Slide, start.slide, solution.slide});
    if (solution.cursor != start.cursor)
        steps.push_back({Demonstration::Part::Cursor, start.cursor, solution.cursor});
    return Demonstration(start, std::move(steps), SolutionWords(task, solution, box));
}

}  // namespace rechenstab
