// SPDX-License-Identifier: MIT
#include "practice/demonstration.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/pixel_math.h"
#include "foldedrule/scene.h"
#include "practice/answer_check.h"
#include "practice/rule_places.h"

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
    const std::int64_t s = box.ScaleLength;
    const ScaleMode mode = ModeFor(task);
    const bool log = mode == ScaleMode::Logarithmic;
    const double hairline =
        double(std::int64_t{solution.cursor} + kHairlineFromCursor - kLeftIndex);
    const ScalePlaces d{mode, s, 0};
    const std::string a = DecimalText(OnScale(task.a, task));
    const std::string b = DecimalText(OnScale(task.b, task));
    const std::optional<double> exact = ExactResult(task);
    const std::string result =
        exact ? " Ergebnis: " + TaskText(task) + " = " + ResultText(*exact) + "." : "";
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add: {
            // The hairline left of the index: b stands on the slide's continuation.
            const bool lowerCopy = hairline < double(solution.slide);
            const double read = d.ValueAt(hairline) + (!log && lowerCopy ? 10 : 0);
            return std::string("So geht es: ") + (log ? "Den Index" : "Die Null") + " von C über " +
                   a + " auf D stellen, den Läufer über " + b + " auf C" +
                   (lowerCopy ? " der unteren Kopie" : "") + " schieben und darunter auf D " +
                   Reading(read) + " ablesen." + result;
        }
        case TaskKind::Divide:
        case TaskKind::Subtract: {
            const bool leftIndex = solution.slide >= 0;
            const double index = double(solution.slide) + (leftIndex ? 0.0 : double(s));
            const std::string which = log ? (leftIndex ? "dem linken Index" : "dem rechten Index")
                                          : (leftIndex ? "der Null" : "der Zehn");
            return "So geht es: Den Läufer über " + a +
                   " auf D stellen, die Zunge so schieben, dass " + b +
                   " auf C unter dem Läufer steht, und unter " + which + " von C auf D " +
                   Reading(d.ValueAt(index)) + " ablesen." + result;
        }
        case TaskKind::PiMultiply:
            return "So geht es: Den Läufer über " + a + " auf CF stellen und darunter auf D " +
                   Reading(d.ValueAt(hairline)) + " ablesen." + result;
        case TaskKind::PiDivide: {
            const ScalePlaces cf{ScaleMode::Logarithmic, s, FoldShiftFor(s)};
            return "So geht es: Den Läufer über " + a + " auf D stellen und darüber auf CF " +
                   Reading(cf.ValueAt(hairline)) + " ablesen." + result;
        }
        case TaskKind::Read: {
            const DragState set{.SlideOffset = solution.slide, .CursorX = solution.cursor};
            const ScalePlaces read{ScaleMode::Logarithmic, s,
                                   task.scale == ReadScale::CF ? FoldShiftFor(s) : 0};
            return std::string("Der Läufer steht über ") + Reading(read.ValueAt(hairline)) +
                   " auf " + ScaleName(task.scale) + "." +
                   (task.a.IsZero() ? ""
                                    : " Ergebnis: " + ResultText(ReadingResult(task, set, box)) +
                                          ".");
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
