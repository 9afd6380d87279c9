// SPDX-License-Identifier: MIT
#include "schoolrule/scales.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "core/rule_colors.h"
#include "core/scales.h"

namespace rechenstab {
namespace {

using std::log10;

constexpr Extended kDegree = std::numbers::pi_v<Extended> / 180;
constexpr Color kRed = 0xFF0000;

Extended Exp10(Extended t) {
    return std::pow(10.0L, t);
}

const ScaleCurve kSquares{[](Extended v) { return log10(v) / 2; },
                          [](Extended t) { return Exp10(2 * t); }};
const ScaleCurve kCubes{[](Extended v) { return log10(v) / 3; },
                        [](Extended t) { return Exp10(3 * t); }};
const ScaleCurve kReciprocals{[](Extended v) { return 1 - log10(v); },
                              [](Extended t) { return Exp10(1 - t); }};
const ScaleCurve kMantissas{[](Extended v) { return v; }, [](Extended t) { return t; }};
const ScaleCurve kSines{[](Extended v) { return log10(10 * std::sin(v * kDegree)); },
                        [](Extended t) { return std::asin(Exp10(t - 1)) / kDegree; }};
const ScaleCurve kTangents{[](Extended v) { return log10(10 * std::tan(v * kDegree)); },
                           [](Extended t) { return std::atan(Exp10(t - 1)) / kDegree; }};
const ScaleCurve kSmallAngles{[](Extended v) { return log10(100 * v * kDegree); },
                              [](Extended t) { return Exp10(t - 2) / kDegree; }};
const ScaleCurve kPythagoras{[](Extended v) { return log10(10 * std::sqrt(1 - v * v)); },
                             [](Extended t) {
                                 const Extended w = Exp10(t - 1);
                                 return std::sqrt(1 - w * w);
                             }};
const ScaleCurve kLogLog1{[](Extended v) { return log10(100 * std::log(v)); },
                          [](Extended t) { return std::exp(Exp10(t - 2)); }};
const ScaleCurve kLogLog2{[](Extended v) { return log10(10 * std::log(v)); },
                          [](Extended t) { return std::exp(Exp10(t - 1)); }};
const ScaleCurve kLogLog3{[](Extended v) { return log10(std::log(v)); },
                          [](Extended t) { return std::exp(Exp10(t)); }};

// A number's text stands centred over its tick; Left is the text's left edge from it.
TickNumbers Numbered(int characters, int decimals) {
    return {.Units = 96, .Left = -(characters * 7) / 2, .Decimals = decimals};
}

// Ticks from first/divisor to last/divisor every step/divisor.
TickRun Run(int first, int last, int step, int divisor, int length) {
    return {.First = first, .Last = last, .Step = step, .Divisor = divisor, .Length = length};
}

TickRun NumberedRun(int first, int last, int step, int divisor, int characters, int decimals) {
    TickRun run = Run(first, last, step, divisor, 80);
    run.Numbers = Numbered(characters, decimals);
    return run;
}

// One decade of a scale that spans several, ten times the one before: its ticks at 1 … 10 times
// `power`.
void AddDecade(Graduation& ticks, int power) {
    const int characters = power == 1 ? 1 : power == 10 ? 2 : 3;
    ticks.push_back(Run(102 * power / 2, 199 * power / 2, power, 50, 10));
    ticks.push_back(Run(41 * power / 2, 99 * power / 2, power, 5, 10));
    ticks.push_back(Run(11 * power, 99 * power, power, 10, 20));
    ticks.push_back(Run(3 * power, 19 * power, 2 * power, 2, 50));
    ticks.push_back(NumberedRun(2 * power, 10 * power, power, 1, characters, 0));
}

Graduation Decades(int count) {
    Graduation ticks;
    for (int power = 1, n = 0; n < count; ++n, power *= 10)
        AddDecade(ticks, power);
    return ticks;
}

// C's and D's decade with only its units numbered: a school rule's bands are too low for the
// tenths' numbers under the ticks.
Graduation UnitsNumbered() {
    Graduation ticks = DecadeTicks();
    for (TickRun& run : ticks) {
        if (run.Numbers && run.Divisor != 1)
            run.Numbers.reset();
    }
    return ticks;
}

std::vector<GaugeMark> PiMark() {
    return {{std::numbers::pi_v<Extended>, "\u03C0", 60}};
}

// c = sqrt(4/pi) and c1 = sqrt(40/pi): a circle's area from its diameter with C over D.
std::vector<GaugeMark> CircleMarks() {
    std::vector<GaugeMark> marks = PiMark();
    marks.push_back({std::sqrt(4 / std::numbers::pi_v<Extended>), "c", 60});
    marks.push_back({std::sqrt(40 / std::numbers::pi_v<Extended>), "c\u2081", 60});
    return marks;
}

Scale::Parts Named(const char* name, TickDirection direction, Graduation ticks) {
    return {.Name = name,
            .Spacing = ScaleMode::Logarithmic,
            .Direction = direction,
            .Ticks = std::move(ticks),
            .NameAtLeftEnd = true};
}

Scale Curved(const char* name, TickDirection direction, const ScaleCurve& curve, Graduation ticks) {
    Scale::Parts parts = Named(name, direction, std::move(ticks));
    parts.Curve = &curve;
    return Scale(std::move(parts));
}

Scale Squares(const char* name, TickDirection direction) {
    Scale::Parts parts = Named(name, direction, Decades(2));
    parts.Curve = &kSquares;
    parts.IndexNumbers = {{false, "1"}, {true, "100"}};
    parts.Marks = PiMark();
    return Scale(std::move(parts));
}

Scale Cubes() {
    Scale::Parts parts = Named("K", TickDirection::Standing, Decades(3));
    parts.Curve = &kCubes;
    parts.IndexNumbers = {{false, "1"}, {true, "1000"}};
    return Scale(std::move(parts));
}

Scale Decade(const char* name, TickDirection direction) {
    Scale::Parts parts = Named(name, direction, UnitsNumbered());
    parts.IndexNumbers = {{false, "1"}, {true, "10"}};
    parts.Marks = CircleMarks();
    return Scale(std::move(parts));
}

Scale Reciprocals() {
    Scale::Parts parts = Named("CI", TickDirection::Standing, UnitsNumbered());
    parts.Curve = &kReciprocals;
    parts.IndexNumbers = {{false, "10"}, {true, "1"}};
    parts.Marks = PiMark();
    parts.NumberColor = kRed;
    return Scale(std::move(parts));
}

Scale Mantissas() {
    return Curved("L", TickDirection::Standing, kMantissas,
                  {Run(1, 499, 1, 500, 10), Run(1, 99, 1, 100, 20), Run(1, 19, 2, 20, 50),
                   NumberedRun(0, 10, 1, 10, 3, 1)});
}

Scale Sines() {
    return Curved("S", TickDirection::Hanging, kSines,
                  {Run(58, 99, 1, 10, 10), Run(51, 99, 1, 5, 10), Run(41, 79, 1, 2, 10),
                   Run(40, 75, 1, 1, 20), Run(6, 10, 1, 1, 50), Run(3, 17, 2, 2, 50),
                   NumberedRun(6, 10, 1, 1, 2, 0), NumberedRun(15, 30, 5, 1, 2, 0),
                   NumberedRun(40, 90, 10, 1, 2, 0)});
}

Scale Tangents() {
    return Curved("T", TickDirection::Hanging, kTangents,
                  {Run(58, 99, 1, 10, 10), Run(51, 224, 1, 5, 10), Run(6, 45, 1, 1, 20),
                   NumberedRun(6, 10, 1, 1, 2, 0), NumberedRun(15, 45, 5, 1, 2, 0)});
}

Scale SmallAngles() {
    return Curved(
        "ST", TickDirection::Hanging, kSmallAngles,
        {Run(58, 99, 1, 100, 10), Run(51, 99, 1, 50, 10), Run(41, 114, 1, 20, 10),
         Run(6, 57, 1, 10, 20), NumberedRun(6, 9, 1, 10, 3, 1), NumberedRun(1, 5, 1, 1, 1, 0)});
}

Scale Pythagoras() {
    Scale scale = Curved("P", TickDirection::Hanging, kPythagoras,
                         {Run(0, 2, 1, 10, 20), Run(11, 19, 1, 50, 10), Run(21, 34, 1, 100, 10),
                          Run(141, 179, 1, 200, 10), Run(451, 494, 1, 500, 10),
                          Run(981, 995, 1, 1000, 10), Run(2, 9, 1, 10, 50), Run(19, 19, 1, 20, 50),
                          NumberedRun(0, 9, 1, 10, 3, 1), NumberedRun(95, 99, 4, 100, 4, 2)});
    return scale;
}

Scale LogLog1() {
    return Curved("LL1", TickDirection::Hanging, kLogLog1,
                  {Run(10101, 10199, 1, 10000, 10), Run(5101, 5199, 1, 5000, 10),
                   Run(2081, 2209, 1, 2000, 10), Run(102, 110, 1, 100, 50),
                   NumberedRun(101, 110, 1, 100, 4, 2)});
}

Scale LogLog2() {
    return Curved(
        "LL2", TickDirection::Hanging, kLogLog2,
        {Run(1106, 1199, 1, 1000, 10), Run(601, 699, 1, 500, 10), Run(281, 359, 1, 200, 10),
         Run(181, 249, 1, 100, 10), Run(126, 135, 1, 50, 10), Run(12, 27, 1, 10, 20),
         NumberedRun(12, 20, 1, 10, 3, 1), NumberedRun(25, 25, 1, 10, 3, 1)});
}

Scale LogLog3() {
    return Curved(
        "LL3", TickDirection::Hanging, kLogLog3,
        {Run(56, 79, 1, 20, 10), Run(41, 99, 1, 10, 10), Run(21, 99, 1, 2, 10),
         Run(51, 99, 1, 1, 10), Run(102, 198, 2, 1, 10), Run(205, 495, 5, 1, 10),
         Run(520, 980, 20, 1, 10), Run(1050, 1950, 50, 1, 10), Run(2100, 4900, 100, 1, 10),
         Run(5200, 9800, 200, 1, 10), Run(10500, 22000, 500, 1, 10), NumberedRun(3, 5, 1, 1, 1, 0),
         NumberedRun(10, 10, 1, 1, 2, 0), NumberedRun(20, 50, 30, 1, 2, 0),
         NumberedRun(100, 100, 1, 1, 3, 0), NumberedRun(1000, 1000, 1, 1, 4, 0),
         NumberedRun(10000, 20000, 10000, 1, 5, 0)});
}

std::map<std::string, Scale, std::less<>> MakeScales() {
    std::map<std::string, Scale, std::less<>> scales;
    const auto add = [&](Scale scale) {
        const std::string name = scale.Name();
        scales.emplace(name, std::move(scale));
    };
    add(Mantissas());
    add(Cubes());
    add(Squares("A", TickDirection::Standing));
    add(Squares("B", TickDirection::Hanging));
    add(Reciprocals());
    add(Decade("C", TickDirection::Standing));
    add(Decade("D", TickDirection::Hanging));
    add(Sines());
    add(SmallAngles());
    add(Tangents());
    add(Pythagoras());
    add(LogLog1());
    add(LogLog2());
    add(LogLog3());
    return scales;
}

}  // namespace

const Scale& SchoolScale(std::string_view name) {
    static const std::map<std::string, Scale, std::less<>> scales = MakeScales();
    return scales.find(name)->second;
}

}  // namespace rechenstab
