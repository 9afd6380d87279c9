// SPDX-License-Identifier: MIT
#include "practice/school_setting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/pixel_math.h"
#include "practice/decimal_text.h"
#include "practice/rule_places.h"
#include "schoolrule/scales.h"

namespace rechenstab {
namespace {

// A value as it stands on one scale.
struct ScaleValue {
    std::string_view scale;
    double value;
};

bool OnSlide(std::string_view scale) {
    return scale == "B" || scale == "C" || scale == "CI" || scale.starts_with("LL");
}

// Scales whose two ends carry the same digits (1 and 10, 1 and 100 …): either index will do.
bool EndsAlike(std::string_view scale) {
    return scale == "A" || scale == "B" || scale == "C" || scale == "CI" || scale == "D" ||
           scale == "K";
}

int PositiveModulo(long long value, int modulus) {
    return int(((value % modulus) + modulus) % modulus);
}

double Pixels(const ScaleValue& at, std::int64_t s) {
    return SchoolScale(at.scale).FractionInDouble(at.value) * double(s);
}

ScaleValue OnD(const Task& task) {
    return {"D", task.a.Mantissa()};
}

// Odd powers of ten stand on A's right half: 62,5 and 0,625 as 62,5, 6,25 and 0,0625 as 6,25.
ScaleValue OnAHalf(const Task& task) {
    const bool right = PositiveModulo(task.a.exponent, 2) == 1;
    return {"A", task.a.Mantissa() * (right ? 10 : 1)};
}

ScaleValue OnKThird(const Task& task) {
    return {"K", task.a.Mantissa() * std::pow(10.0, PositiveModulo(task.a.exponent, 3))};
}

ScaleValue OnC(const Task& task) {
    return {"C", task.a.Mantissa()};
}

// Below S's or T's left end an angle goes on ST, brought by powers of ten onto it.
ScaleValue SmallAngle(double degrees) {
    constexpr double kLeftEnd = 0.5729578;
    while (degrees < kLeftEnd)
        degrees *= 10;
    return {"ST", degrees};
}

ScaleValue OnS(const Task& task) {
    const double degrees = task.a.Value();
    return degrees >= 5.74 ? ScaleValue{"S", degrees} : SmallAngle(degrees);
}

ScaleValue OnT(const Task& task) {
    const double degrees = task.a.Value();
    return degrees >= 5.711 ? ScaleValue{"T", degrees} : SmallAngle(degrees);
}

ScaleValue OnP(const Task& task) {
    return {"P", task.a.Value()};
}

// A task set with one line of the cursor over its operand and read under the hairline.
struct CursorKind {
    TaskKind kind;
    ScaleValue (*setOn)(const Task&);
    std::string_view readOn;
    bool sideLine = false;
};

constexpr std::array<CursorKind, 10> kCursorKinds{{
    {TaskKind::Square, OnD, "A"},
    {TaskKind::Root, OnAHalf, "D"},
    {TaskKind::Cube, OnD, "K"},
    {TaskKind::CubeRoot, OnKThird, "D"},
    {TaskKind::Reciprocal, OnC, "CI"},
    {TaskKind::Sine, OnS, "D"},
    {TaskKind::Tangent, OnT, "D"},
    {TaskKind::Logarithm, OnD, "L"},
    {TaskKind::Circle, OnD, "A", true},
    {TaskKind::Pythagoras, OnP, "D"},
}};

const CursorKind* CursorKindOf(TaskKind kind) {
    for (const CursorKind& row : kCursorKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

double HairlineOf(const DragState& drag) {
    return double(std::int64_t{drag.CursorX} + kHairlineFromCursor - kLeftIndex);
}

std::int32_t CursorFor(std::int64_t hairline) {
    return std::int32_t(hairline + kLeftIndex - kHairlineFromCursor);
}

std::int64_t SideLine(const Task& task, const RuleMetrics& box) {
    return RuleFor(task).SideLineOffset(box);
}

// The LL scale, 1 … 3, that holds a value whose ln has this power of ten, −2 … 0.
std::string_view LogLogScale(double value) {
    static constexpr std::string_view kNames[] = {"LL1", "LL2", "LL3"};
    const int decade = int(std::floor(std::log10(std::log(value))));
    return kNames[std::clamp(decade + 2, 0, 2)];
}

// A power's setting: the base's scale and place on the slide, and whether the right index
// stands over it, as where the exponent's digits and the base's place together pass D's end.
struct PowerPlan {
    ScaleValue base;
    double basePlace;
    double exponentPlace;
    bool rightIndex;
};

PowerPlan PlanPower(const Task& task, std::int64_t s) {
    const ScaleValue base{LogLogScale(task.a.Value()), task.a.Value()};
    const double basePlace = Pixels(base, s);
    const double exponentPlace = Pixels({"D", task.b.Mantissa()}, s);
    return {base, basePlace, exponentPlace, basePlace + exponentPlace > double(s)};
}

// Half the graduation where the value stands on the scale, at least 1 and at most 3 pixels.
double Tolerance(const ScaleValue& at, std::int64_t s) {
    const Scale& scale = SchoolScale(at.scale);
    const double step = scale.FinestStepAt(at.value);
    const double spacing = std::fabs(scale.FractionInDouble(at.value + step / 2) -
                                     scale.FractionInDouble(at.value - step / 2)) *
                           double(s);
    return std::isfinite(spacing) ? std::clamp(spacing / 2, 1.0, 3.0) : 1.0;
}

std::string NumberWords(std::string_view scale, std::string figures) {
    return ScaleValueText(scale, std::move(figures));
}

std::string WantedText(const ScaleValue& at) {
    return NumberWords(at.scale, FiguresText(at.value, 10));
}

std::string ShownText(std::string_view scale, double place, std::int64_t s) {
    const double value = SchoolScale(scale).ValueAt(place / double(s));
    return NumberWords(scale, FormatNumber(value, 1, 2));
}

// One place on the rule that should stand over a value of a scale.
struct Part {
    const char* standsAt;
    ScaleValue wanted;
    // The place, in pixels from the scale's left index.
    double place;
    bool reachable;
    const char* unreachable;
    // Where the words name a value of another scale standing at the place: a on C.
    std::string other = {};
};

std::vector<Part> PartsOf(const Task& task, const DragState& drag, const RuleMetrics& box) {
    const std::int64_t s = box.ScaleLength;
    const double hairline = HairlineOf(drag);
    const double slide = drag.SlideOffset;
    const bool hairlineOnStator = hairline >= 0 && hairline <= double(s);
    if (const CursorKind* row = CursorKindOf(task.kind)) {
        const ScaleValue at = row->setOn(task);
        if (row->sideLine) {
            const double line = hairline + double(SideLine(task, box));
            return {{"SettingSideLineOver", at, line, line >= 0 && line <= double(s),
                     "SettingSideLineOffRule"}};
        }
        if (OnSlide(at.scale)) {
            const double onSlide = hairline - slide;
            return {{"SettingHairlineOver", at, onSlide,
                     hairlineOnStator && onSlide >= 0 && onSlide <= double(s),
                     hairlineOnStator ? "SettingScaleNotUnderHairline" : "SettingHairlineOffRule"}};
        }
        return {{"SettingHairlineOver", at, hairline, hairlineOnStator, "SettingHairlineOffRule"}};
    }
    if (task.kind == TaskKind::Proportion) {
        const ScaleValue a{"C", task.a.Mantissa()};
        const double onC = hairline - slide;
        return {{"SettingValueOver",
                 {"D", task.b.Mantissa()},
                 slide + Pixels(a, s),
                 true,
                 "",
                 FiguresText(a.value, 10)},
                {"SettingHairlineOver",
                 {"C", task.c.Mantissa()},
                 onC,
                 hairlineOnStator && onC >= -double(s) && onC <= 2.0 * double(s),
                 hairlineOnStator ? "SettingNoCUnderHairline" : "SettingHairlineOffRule"}};
    }
    // A power: the base over D's index (either), the hairline over the exponent on D.
    const PowerPlan plan = PlanPower(task, s);
    const double onSlide = hairline - slide;
    return {{"SettingIndexUnder", plan.base, -slide, true, ""},
            {"SettingHairlineOver",
             {"D", task.b.Mantissa()},
             hairline,
             hairlineOnStator && onSlide >= 0 && onSlide <= double(s),
             hairlineOnStator ? "SettingScaleNotUnderHairline" : "SettingHairlineOffRule"}};
}

double Distance(const Part& part, std::int64_t s) {
    const double target = Pixels(part.wanted, s);
    // D's two indices stand a scale length apart: a base under either will do.
    const bool eitherIndex = part.standsAt == std::string_view("SettingIndexUnder");
    return EndsAlike(part.wanted.scale) || eitherIndex ? DistanceModulo(part.place, target, s)
                                                       : std::fabs(part.place - target);
}

// Digits from the decimal point in groups of `size`: the first group that holds any, as
// written ("6", "62", "06"), for a number whose first digit stands `offset` places into it.
std::string FirstGroup(const DecimalArgument& number, int size) {
    const int inGroup = PositiveModulo(number.exponent, size);
    const int leading = number.exponent < 0 ? size - 1 - inGroup : 0;
    std::string digits = number.digits.substr(0, std::size_t(inGroup + 1));
    digits.resize(std::size_t(inGroup + 1), '0');
    return std::string(std::size_t(leading), '0') + digits;
}

}  // namespace

bool RuleCarries(const Task& task, const RuleDescription& rule) {
    std::vector<std::string_view> scales = {"C", "D"};
    if (const CursorKind* row = CursorKindOf(task.kind))
        scales = {row->setOn(task).scale, row->readOn};
    else if (task.kind == TaskKind::Power)
        scales = {"D", "LL1", "LL2", "LL3"};
    return std::all_of(scales.begin(), scales.end(), [&](std::string_view scale) {
        return std::any_of(rule.Bands.begin(), rule.Bands.end(), [&](const BandDescription& band) {
            return band.ScaleIn(ScaleMode::Logarithmic).Name() == scale;
        });
    });
}

bool SchoolNeedsSlide(TaskKind kind) {
    return kind == TaskKind::Reciprocal || kind == TaskKind::Proportion || kind == TaskKind::Power;
}

bool NeedsTurnedSlide(TaskKind kind) {
    return kind == TaskKind::Power;
}

Setting SchoolSolution(const Task& task, const RuleMetrics& box, std::int32_t slide) {
    const std::int64_t s = box.ScaleLength;
    if (const CursorKind* row = CursorKindOf(task.kind)) {
        const ScaleValue at = row->setOn(task);
        const double place = Pixels(at, s);
        if (OnSlide(at.scale)) {
            // Where the operand stands beside the stator, the slide goes flush.
            if (double(slide) + place < 0 || double(slide) + place > double(s))
                slide = 0;
            return {slide, CursorFor(RoundToPixel(double(slide) + place))};
        }
        const std::int64_t line = row->sideLine ? SideLine(task, box) : 0;
        return {slide, CursorFor(RoundToPixel(place) - line)};
    }
    if (task.kind == TaskKind::Proportion) {
        std::int64_t index =
            RoundToPixel(Pixels({"D", task.b.Mantissa()}, s) - Pixels({"C", task.a.Mantissa()}, s));
        const double c = Pixels({"C", task.c.Mantissa()}, s);
        // The slide's other index where c on C would stand past D's end.
        if (double(index) + c > double(s))
            index -= s;
        else if (double(index) + c < 0)
            index += s;
        return {std::int32_t(index), CursorFor(RoundToPixel(double(index) + c))};
    }
    const PowerPlan plan = PlanPower(task, s);
    const std::int64_t index = RoundToPixel((plan.rightIndex ? double(s) : 0.0) - plan.basePlace);
    return {std::int32_t(index), CursorFor(RoundToPixel(plan.exponentPlace))};
}

SettingCheck CheckSchoolSetting(const Task& task, const DragState& drag, const RuleMetrics& box) {
    const std::int64_t s = box.ScaleLength;
    SettingCheck check{true, "", 0};
    for (const Part& part : PartsOf(task, drag, box)) {
        std::string fault;
        if (!part.reachable) {
            fault = part.unreachable == std::string_view("SettingScaleNotUnderHairline")
                        ? Text(part.unreachable, {{"scale", part.wanted.scale}})
                        : Text(part.unreachable);
        } else if (Distance(part, s) <= Tolerance(part.wanted, s)) {
            continue;
        } else {
            const std::string shownText = ShownText(part.wanted.scale, part.place, s);
            const std::string wantedText = WantedText(part.wanted);
            const TextArg shown{"shown", shownText};
            const TextArg wanted{"wanted", wantedText};
            fault = part.other.empty()
                        ? Text(part.standsAt, {shown, {"scale", part.wanted.scale}, wanted})
                        : Text(part.standsAt, {shown, {"value", part.other}, wanted});
        }
        check.right = false;
        check.faults = check.faults.empty()
                           ? fault
                           : Text("SettingFaults", {{"faults", check.faults}, {"fault", fault}});
    }
    return check;
}

namespace {

// The reading under the hairline on the scale the result is read on, as that scale numbers it.
struct Reading {
    std::string_view scale;
    double value;
};

Reading ReadingAt(const Task& task, const Setting& setting, const RuleMetrics& box, double exact) {
    const double s = double(box.ScaleLength);
    const double hairline = double(std::int64_t{setting.cursor} + kHairlineFromCursor - kLeftIndex);
    const double onSlide = hairline - double(setting.slide);
    if (const CursorKind* row = CursorKindOf(task.kind)) {
        const double place = OnSlide(row->readOn) ? onSlide : hairline;
        return {row->readOn, SchoolScale(row->readOn).ValueAt(place / s)};
    }
    if (task.kind == TaskKind::Proportion)
        return {"D", SchoolScale("D").ValueAt(hairline / s)};
    // LL1 … LL3 continue one another: the one that holds the exact power is read.
    const double fraction = onSlide / s;
    const double decade = std::round(std::log10(std::log(exact)) - fraction);
    const std::string_view scale = LogLogScale(exact);
    return {scale, std::exp(std::pow(10.0, fraction + decade))};
}

}  // namespace

ShownResult SchoolShownResult(const Task& task, const Setting& setting, const RuleMetrics& box,
                              double exact) {
    const Reading read = ReadingAt(task, setting, box, exact);
    if (task.kind == TaskKind::Logarithm)
        return {read.value + std::round(exact - read.value), 0};
    // LL3 runs to 22 026: its readings are written with their digits as any other.
    if (task.kind == TaskKind::Power) {
        const int power = int(std::floor(std::log10(read.value)));
        return {read.value / std::pow(10.0, power), power};
    }
    const double power = std::round(std::log10(exact / read.value));
    return {read.value, std::isfinite(power) ? int(power) : 0};
}

std::string SchoolSolutionWords(const Task& task, const Setting& solution, const RuleMetrics& box) {
    const std::optional<double> exact = ExactResult(task);
    const Reading read = ReadingAt(task, solution, box, exact.value_or(1));
    const std::string reading = FormatNumber(read.value, 1, 2);
    const std::string x = DecimalText(task.a);
    if (const CursorKind* row = CursorKindOf(task.kind)) {
        const ScaleValue at = row->setOn(task);
        const std::string operand = WantedText(at);
        const std::string group = FirstGroup(task.a, task.kind == TaskKind::Root ? 2 : 3);
        // The minus sign the task texts write.
        const std::string characteristic =
            (task.a.exponent < 0 ? "\u2212" : "") + std::to_string(std::abs(task.a.exponent));
        const TextArg set{"a", operand};
        const TextArg readingArg{"reading", reading};
        switch (task.kind) {
            case TaskKind::Root: {
                const bool right = PositiveModulo(task.a.exponent, 2) == 1;
                return Text(right ? "DemoRootRight" : "DemoRootLeft",
                            {{"x", x}, {"group", group}, set, readingArg});
            }
            case TaskKind::CubeRoot: {
                static constexpr const char* kThirds[] = {"DemoCubeRootFirst", "DemoCubeRootSecond",
                                                          "DemoCubeRootThird"};
                return Text(kThirds[PositiveModulo(task.a.exponent, 3)],
                            {{"x", x}, {"group", group}, set, readingArg});
            }
            case TaskKind::Logarithm:
                return Text("DemoLogarithm", {set, readingArg, {"characteristic", characteristic}});
            case TaskKind::Circle:
                return Text("DemoCircle", {set, readingArg});
            default:
                return Text("DemoHairline",
                            {set, {"set", at.scale}, {"read", row->readOn}, readingArg});
        }
    }
    if (task.kind == TaskKind::Proportion) {
        const std::int64_t direct = RoundToPixel(Pixels({"D", task.b.Mantissa()}, box.ScaleLength) -
                                                 Pixels({"C", task.a.Mantissa()}, box.ScaleLength));
        return Text(solution.slide == direct ? "DemoProportion" : "DemoProportionOtherIndex",
                    {{"a", FiguresText(task.a.Mantissa(), 10)},
                     {"b", FiguresText(task.b.Mantissa(), 10)},
                     {"c", FiguresText(task.c.Mantissa(), 10)},
                     {"reading", reading}});
    }
    const PowerPlan plan = PlanPower(task, box.ScaleLength);
    return Text(plan.rightIndex ? "DemoPowerRightIndex" : "DemoPowerLeftIndex",
                {{"a", x},
                 {"base", plan.base.scale},
                 {"x", FiguresText(task.b.Mantissa(), 10)},
                 {"scale", read.scale},
                 {"reading", FormatNumber(read.value, 1, read.value < 1.2 ? 4 : 2)}});
}

double SchoolAnswerTolerance(const Task& task, double exact) {
    const double relative = 0.005 * std::fabs(exact);
    return task.kind == TaskKind::Logarithm ? std::fmax(relative, 0.005) : relative;
}

}  // namespace rechenstab
