// SPDX-License-Identifier: MIT
#include "practice/demonstration.h"

#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "core/pixel_math.h"
#include "practice/answer_check.h"
#include "practice/shown_result.h"

namespace rechenstab {
namespace {

// Slow at both ends, so that the eye follows where the part goes.
double Ease(double t) {
    return t * t * (3 - 2 * t);
}

std::string Reading(double value) {
    return FormatNumber(value, 1, 2);
}

std::string SolutionWords(const Task& task, Setting solution, const RuleMetrics& box) {
    const bool log = ModeFor(task) == ScaleMode::Logarithmic;
    const std::string a = DecimalText(OnScale(task.a, task));
    const std::string b = DecimalText(OnScale(task.b, task));
    const std::optional<double> exact = ExactResult(task);
    // What the rule shows where the result is read, on the lower copy's D numbered 10 … 20
    // where it stands there.
    const ShownResult shown =
        ShownResultAt(task, solution, box, exact.value_or(0), TermPower(task));
    const std::string result =
        exact ? " Ergebnis: " + TaskText(task) + " = " + ResultWords(*exact) + "." : "";
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add: {
            // The hairline left of the index: b stands on the slide's continuation.
            const bool lowerCopy =
                solution.cursor + kHairlineFromCursor - kLeftIndex < solution.slide;
            return std::string("So geht es: ") + (log ? "Den Index" : "Die Null") + " von C über " +
                   a + " auf D stellen, den Läufer über " + b + " auf C" +
                   (lowerCopy ? " der unteren Kopie" : "") + " schieben und darunter auf D " +
                   Reading(shown.onScale) + " ablesen." + result;
        }
        case TaskKind::Divide:
        case TaskKind::Subtract: {
            const bool leftIndex = solution.slide >= 0;
            const std::string which = log ? (leftIndex ? "dem linken Index" : "dem rechten Index")
                                          : (leftIndex ? "der Null" : "der Zehn");
            return "So geht es: Den Läufer über " + a +
                   " auf D stellen, die Zunge so schieben, dass " + b +
                   " auf C unter dem Läufer steht, und unter " + which + " von C auf D " +
                   Reading(shown.onScale) + " ablesen." + result;
        }
        case TaskKind::PiMultiply:
            return "So geht es: Den Läufer über " + a + " auf CF stellen und darunter auf D " +
                   Reading(shown.onScale) + " ablesen." + result;
        case TaskKind::PiDivide:
            return "So geht es: Den Läufer über " + a + " auf D stellen und darüber auf CF " +
                   Reading(shown.onScale) + " ablesen." + result;
        case TaskKind::Read: {
            const DragState set{.SlideOffset = solution.slide, .CursorX = solution.cursor};
            return std::string("Der Läufer steht über ") + Reading(shown.onScale) + " auf " +
                   ScaleName(task.scale) + "." +
                   (task.a.IsZero() ? "" : " Ergebnis: " + ReadingWords(task, set, box) + ".");
        }
    }
    return result;
}

}  // namespace

Demonstration::Demonstration(Setting start, std::vector<Step> steps, std::string words)
    : start_(start), steps_(std::move(steps)), words_(std::move(words)) {}

Setting Demonstration::At(int elapsedMilliseconds, bool reducedMotion) const {
    Setting setting = start_;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        const double into = double(elapsedMilliseconds) / kStepMilliseconds - double(i);
        if (into < 0)
            break;
        const double done = reducedMotion ? 1.0 : Ease(std::min(into, 1.0));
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
    if (NeedsSlide(task) && solution.slide != start.slide)
        steps.push_back({Demonstration::Part::Slide, start.slide, solution.slide});
    if (solution.cursor != start.cursor)
        steps.push_back({Demonstration::Part::Cursor, start.cursor, solution.cursor});
    return Demonstration(start, std::move(steps), SolutionWords(task, solution, box));
}

}  // namespace rechenstab
