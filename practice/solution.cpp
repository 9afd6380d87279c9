// SPDX-License-Identifier: MIT
#include "practice/solution.h"

#include <cmath>

#include "core/pixel_math.h"
#include "core/power_of_ten.h"
#include "core/scales.h"
#include "practice/rule_places.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"

namespace rechenstab {
namespace {

std::int32_t CursorFor(std::int64_t hairlineFromIndex) {
    return std::int32_t(hairlineFromIndex + kLeftIndex - kHairlineFromCursor);
}

// Pixels from the left index to where an operand stands on a scale without fold.
double Place(const DecimalArgument& operand, const Task& task, std::int64_t s) {
    return ScaleD(ModeFor(task)).FractionInDouble(OnScale(operand, task).Value()) * double(s);
}

}  // namespace

bool NeedsSlide(const Task& task) {
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Divide:
        case TaskKind::Add:
        case TaskKind::Subtract:
            return true;
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide:
        case TaskKind::Read:
            return false;
        default:
            return SchoolNeedsSlide(task.kind);
    }
}

Setting SolutionSetting(const Task& task, const RuleMetrics& box, std::int32_t slide) {
    if (IsSchoolKind(task.kind))
        return SchoolSolution(task, box, slide);
    const std::int64_t s = box.ScaleLength;
    const double a = Place(task.a, task, s);
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add: {
            const std::int32_t index = RoundToPixel(a);
            // Past D's right index the product is read on the lower copy, over b on the slide's
            // continuation to the left.
            std::int64_t hairline = RoundToPixel(index + Place(task.b, task, s));
            if (hairline > s)
                hairline -= s;
            return {index, CursorFor(hairline)};
        }
        case TaskKind::Divide:
        case TaskKind::Subtract: {
            // A minuend beyond 10 stands on the lower copy's D, numbered 10 … 20.
            const std::int64_t hairline = RoundToPixel(a > double(s) ? a - double(s) : a);
            return {RoundToPixel(double(hairline) - Place(task.b, task, s)), CursorFor(hairline)};
        }
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide:
        case TaskKind::Read: {
            if (task.kind == TaskKind::Read && task.a.IsZero())
                return {slide, kStartCursorX};
            const bool onCF = task.kind == TaskKind::PiMultiply ||
                              (task.kind == TaskKind::Read && task.scale == ReadScale::CF);
            const ScalePlaces places(onCF ? ScaleCF() : ScaleD(ScaleMode::Logarithmic), s);
            return {slide, CursorFor(RoundToPixel(places.PlaceOf(task.a.Mantissa())))};
        }
        default:
            break;
    }
    return {slide, kStartCursorX};
}

double ReadingResult(const Task& task, const DragState& drag, const RuleMetrics& box) {
    const std::int64_t s = box.ScaleLength;
    const bool onCF = task.scale == ReadScale::CF;
    const ScalePlaces places(onCF ? ScaleCF() : ScaleD(ScaleMode::Logarithmic), s);
    const double hairline = double(std::int64_t{drag.CursorX} + kHairlineFromCursor - kLeftIndex);
    const double read = places.ValueAt(hairline);
    if (task.a.IsZero())
        return read;
    // At an index the scale shows 1 and 10 at once: the decade is the one the task's value
    // is in.
    const double power = std::round(std::log10(task.a.Value() / read));
    return read * PowerOfTen(power);
}

}  // namespace rechenstab
