// SPDX-License-Identifier: MIT
#include "practice/setting_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/pixel_math.h"
#include "core/scales.h"
#include "practice/rule_places.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"

namespace rechenstab {
namespace {

// One part of a setting: a place on the rule that should lie over a value of a scale.
struct Part {
    // The fault's words where it stands elsewhere: SettingIndexOver, SettingHairlineOver, …
    const char* standsAt;
    const char* scale;
    // That scale, which says what it shows at the place.
    const Scale& on;
    double place;
    // The value as the scale writes it, and where the scale puts it.
    DecimalArgument wanted;
    double target;
    // Whether the place is on the part of the rule where that scale can be read at all.
    bool reachable;
    // The fault's words where it stands off the scale.
    const char* unreachable;
};

// The value a scale shows at a place, written in the same stretch as the wanted one: the
// lower copy's D is numbered 10 … 20.
std::string ShownText(const ScalePlaces& places, double place, const DecimalArgument& wanted) {
    double shown = places.ValueAt(place);
    if (places.scale.Spacing() == ScaleMode::Linear && wanted.Value() >= 10)
        shown += 10;
    return FormatNumber(shown, 1, 2);
}

}  // namespace

double SettingTolerance(double valueOnScale, ScaleMode mode, std::int64_t scaleLength) {
    const double s = double(scaleLength);
    const Scale& d = ScaleD(mode);
    const double step = d.FinestStepAt(valueOnScale);
    double halfGraduation;
    if (mode == ScaleMode::Linear) {
        halfGraduation = s * step / 10 / 2;
    } else {
        const double v = valueOnScale;
        halfGraduation = s * (d.FractionInDouble(v + step) - d.FractionInDouble(v)) / 2;
    }
    return std::clamp(halfGraduation, 1.0, 3.0);
}

namespace {

double HairlineFromLeftIndex(const DragState& drag) {
    return double(std::int64_t{drag.CursorX} + kHairlineFromCursor - kLeftIndex);
}

SettingCheck CheckReadingHairline(const Task& task, const DragState& drag, std::int64_t s) {
    if (task.a.IsZero())
        return {true, ""};
    const double value = task.a.Mantissa();
    const ScalePlaces places(
        task.scale == ReadScale::CF ? ScaleCF() : ScaleD(ScaleMode::Logarithmic), s);
    if (DistanceModulo(HairlineFromLeftIndex(drag), places.PlaceOf(value), s) <=
        SettingTolerance(value, ScaleMode::Logarithmic, s))
        return {true, ""};
    return {false, Text("SettingReadingMoved")};
}

SettingCheck CheckInPower(const Task& task, const DragState& drag, std::int64_t s, int termPower) {
    const ScaleMode mode = ModeFor(task);
    const ScalePlaces plain(ScaleD(mode), s);
    const double hairline = HairlineFromLeftIndex(drag);
    const double slide = drag.SlideOffset;
    // On C under the hairline; the lower copy continues the slide one length each way.
    const double onC = hairline - slide;
    const bool hairlineOnStator = hairline >= 0 && hairline <= double(s);
    const bool cUnderHairline = onC >= -double(s) && onC <= 2.0 * double(s);
    const DecimalArgument a = OnScale(task.a, task, termPower);
    const DecimalArgument b = OnScale(task.b, task, termPower);
    const char* index = mode == ScaleMode::Logarithmic ? "SettingIndexOver" : "SettingZeroOver";

    std::vector<Part> parts;
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add:
            // Either index: the left one over a, or the right one, a scale length further.
            parts.push_back({index, "D", ScaleD(mode), slide, a, plain.PlaceOf(a.Value()),
                             slide >= -double(s) && slide <= double(s), "SettingNoIndexOverD"});
            parts.push_back({"SettingHairlineOver", "C", ScaleC(mode), onC, b,
                             plain.PlaceOf(b.Value()), cUnderHairline, "SettingNoCUnderHairline"});
            break;
        case TaskKind::Divide:
        case TaskKind::Subtract:
            parts.push_back({"SettingHairlineOver", "D", ScaleD(mode), hairline, a,
                             plain.PlaceOf(a.Value()), hairlineOnStator, "SettingHairlineOffRule"});
            parts.push_back({"SettingUnderHairline", "C", ScaleC(mode), onC, b,
                             plain.PlaceOf(b.Value()), cUnderHairline, "SettingNoCUnderHairline"});
            break;
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide: {
            const bool onCF = task.kind == TaskKind::PiMultiply;
            const ScalePlaces places(onCF ? ScaleCF() : ScaleD(ScaleMode::Logarithmic), s);
            parts.push_back({"SettingHairlineOver", onCF ? "CF" : "D", places.scale, hairline, a,
                             places.PlaceOf(a.Value()), hairlineOnStator,
                             "SettingHairlineOffRule"});
            break;
        }
        default:
            break;
    }

    SettingCheck check{true, "", termPower};
    for (const Part& part : parts) {
        std::string fault;
        if (!part.reachable) {
            fault = Text(part.unreachable);
        } else {
            const double tolerance = SettingTolerance(part.wanted.Value(), mode, s);
            if (DistanceModulo(part.place, part.target, s) <= tolerance)
                continue;
            const ScalePlaces shownOn(part.on, s);
            fault = Text(part.standsAt, {{"shown", ShownText(shownOn, part.place, part.wanted)},
                                         {"scale", part.scale},
                                         {"wanted", DecimalText(part.wanted)}});
        }
        check.right = false;
        check.faults = check.faults.empty()
                           ? fault
                           : Text("SettingFaults", {{"faults", check.faults}, {"fault", fault}});
    }
    return check;
}

}  // namespace

SettingCheck CheckSetting(const Task& task, const DragState& drag, const RuleMetrics& box) {
    const std::int64_t s = box.ScaleLength;
    if (s <= 0)
        return {false, Text("SettingTooNarrow")};
    if (task.kind == TaskKind::Read)
        return CheckReadingHairline(task, drag, s);
    if (IsSchoolKind(task.kind))
        return CheckSchoolSetting(task, drag, box);
    const std::vector<int> powers = TermPowers(task);
    for (const int power : powers) {
        if (SettingCheck check = CheckInPower(task, drag, s, power); check.right)
            return check;
    }
    return CheckInPower(task, drag, s, powers.front());
}

std::optional<DragState> KeptRight(const Task& task, const DragState& was,
                                   const RuleMetrics& before, const DragState& now,
                                   const RuleMetrics& after) {
    if (!CheckSetting(task, was, before).right || CheckSetting(task, now, after).right)
        return std::nullopt;
    // A tolerance of at least a pixel on a small box may hold values that a larger box's
    // finer pixels put a few pixels off.
    constexpr int kReach = 8;
    std::optional<DragState> nearest;
    int nearestSteps = 2 * kReach + 1;
    for (int ds = -kReach; ds <= kReach; ++ds) {
        for (int dc = -kReach; dc <= kReach; ++dc) {
            const int steps = std::abs(ds) + std::abs(dc);
            if (steps >= nearestSteps)
                continue;
            DragState moved = now;
            moved.SlideOffset = WrapToInt32(std::int64_t{now.SlideOffset} + ds);
            moved.CursorX = WrapToInt32(std::min(
                std::max(std::int64_t{now.CursorX} + dc, after.CursorXMin()), after.CursorXMax()));
            if (CheckSetting(task, moved, after).right) {
                nearest = moved;
                nearestSteps = steps;
            }
        }
    }
    return nearest;
}

}  // namespace rechenstab
