// SPDX-License-Identifier: MIT
#include "schoolrule/scales.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/rule_colors.h"

namespace rechenstab {
namespace {

using std::log10;

// Defines the scales of both school rules and hands them out by name. A scale is put together from
// a curve, which ties a value to its place along the scale, and from ticks written as whole
// numbers over a divisor, so that steps gather no rounding error. Graduate lays the bare ticks,
// Number draws chosen ones again with figures, and a function per kind of scale joins these with
// curve, index numbers and gauge marks. SchoolScale builds the set on its first call and looks
// names up in it from then on.
constexpr Extended kDegree = std::numbers::pi_v<Extended> / 180;
constexpr Color kRed = 0xFF0000;

Extended Exp10(Extended t) {
    return std::pow(10.0L, t);
}

// In each curve the first function gives a value's place as a fraction of the scale's length from
// the left index, and the second must undo it. Here 4 stands at 0.301, where D has 2, and 100
// stands at 1.
const ScaleCurve kSquares{[](Extended v) { return log10(v) / 2; },
                          [](Extended t) { return Exp10(2 * t); }};
// 8 stands at 0.301, over D's 2, and 1000 at the right index.
const ScaleCurve kCubes{[](Extended v) { return log10(v) / 3; },
                        [](Extended t) { return Exp10(3 * t); }};
// Runs right to left: 2 stands at 0.699, where C has 5, so the two scales multiply to 10 at any
// place.
const ScaleCurve kReciprocals{[](Extended v) { return 1 - log10(v); },
                              [](Extended t) { return Exp10(1 - t); }};
// The place is the value itself, so over D's 2 it reads 0.301, the logarithm's mantissa.
const ScaleCurve kMantissas{[](Extended v) { return v; }, [](Extended t) { return t; }};
// 30 degrees stands at log10(5) = 0.699 and 90 at the right index; the left index is the angle
// whose sine is 0.1, about 5.74 degrees. The last member is true for the curves in degrees.
const ScaleCurve kSines{[](Extended v) { return log10(10 * std::sin(v * kDegree)); },
                        [](Extended t) { return std::asin(Exp10(t - 1)) / kDegree; }, true};
// Reaches from about 5.71 degrees, whose tangent is 0.1, to 45.
const ScaleCurve kTangents{[](Extended v) { return log10(10 * std::tan(v * kDegree)); },
                           [](Extended t) { return std::atan(Exp10(t - 1)) / kDegree; }, true};
const ScaleCurve kSmallAngles{[](Extended v) { return log10(100 * v * kDegree); },
                              [](Extended t) { return Exp10(t - 2) / kDegree; }, true};
// Pairs v with the root of 1 - v * v on D: 0.6 stands at log10(8) = 0.903, where D reads 8 for
// 0.8. Larger values lie further left.
const ScaleCurve kPythagoras{[](Extended v) { return log10(10 * std::sqrt(1 - v * v)); },
                             [](Extended t) {
                                 const Extended w = Exp10(t - 1);
                                 return std::sqrt(1 - w * w);
                             }};
// The factors 100, 10 and 1 in the three log-log curves make them continue one another: at the
// same place LL2 reads the tenth power of LL1, and LL3 the tenth power of LL2. At the left index
// these are e^0.01, e^0.1 and e.
const ScaleCurve kLogLog1{[](Extended v) { return log10(100 * std::log(v)); },
                          [](Extended t) { return std::exp(Exp10(t - 2)); }};
const ScaleCurve kLogLog2{[](Extended v) { return log10(10 * std::log(v)); },
                          [](Extended t) { return std::exp(Exp10(t - 1)); }};
// 10 stands at log10(2.303) = 0.362.
const ScaleCurve kLogLog3{[](Extended v) { return log10(std::log(v)); },
                          [](Extended t) { return std::exp(Exp10(t)); }};

// Tick lengths in tick units: the finest of a stretch, three longer kinds and the numbered.
constexpr int kFine = 20;
constexpr int kMid = 30;
constexpr int kLong = 40;
constexpr int kHalf = 56;
constexpr int kNumbered = 80;

// Longer ticks every `unit` among a stretch's.
struct Longer {
    int unit;
    int length;
};

// Ticks every `step` from `first` to `last`, in 1/divisor of the scale's unit: as fine as keeps
// them about 2 pixels apart where they stand closest on the rule at its start size.
struct Stretch {
    int first;
    int last;
    int step;
    std::vector<Longer> longer = {};
};

TickRun Run(int first, int last, int step, int divisor, int length) {
    return {.First = first, .Last = last, .Step = step, .Divisor = divisor, .Length = length};
}

// The finest ticks of each stretch first, then the longer ones over them.
Graduation Graduate(int divisor, const std::vector<Stretch>& stretches) {
    Graduation ticks;
    for (const Stretch& stretch : stretches) {
        ticks.push_back(Run(stretch.first, stretch.last, stretch.step, divisor, kFine));
        for (const auto [unit, length] : stretch.longer) {
            // Rounds the start up and the end down to multiples of unit: from 101 to 200, a unit
            // of 5 gives 105 to 200 and a unit of 50 gives 150 to 200. A stretch that holds no
            // multiple, as 101 to 104 for 5, leaves first above last and adds nothing.
            const int first = (stretch.first + unit - 1) / unit * unit;
            const int last = stretch.last / unit * unit;
            if (first <= last)
                ticks.push_back(Run(first, last, unit, divisor, length));
        }
    }
    return ticks;
}

// The ticks of these values, in 1/divisor, drawn `length` long once more with their numbers.
void Number(Graduation& ticks, int divisor, std::initializer_list<int> values, int length,
            int decimals) {
    for (const int value : values) {
        // First and last are equal, so the run is a single tick. It is laid over the tick already
        // there, so length should be no less than that one's.
        TickRun run = Run(value, value, 1, divisor, length);
        // With a divisor of 100, the value 150 and one decimal is written 1,5.
        run.Numbers = TickNumbers{.Units = 0, .Left = 0, .Decimals = decimals};
        ticks.push_back(run);
    }
}

// 1 … 10 in hundredths: by 0,01 to 2, 0,02 to 4, 0,05 to 10.
Graduation Decade() {
    // 1 and 10 get no tick here, as they are the ends of the scale and carry index numbers. Each
    // stretch starts one step after the one before it ends, 202 after 200, so that no fine tick is
    // laid twice.
    return Graduate(100, {{101, 200, 1, {{5, kMid}, {10, kLong}, {50, kHalf}}},
                          {202, 400, 2, {{10, kLong}, {50, kHalf}}},
                          {405, 995, 5, {{10, kLong}, {50, kHalf}}}});
}

// C, D and CI: the units and the tenths up to 2 numbered; 1,1 leaves room for c.
Graduation DecadeNumbered(bool tenthAfterOne) {
    Graduation ticks = Decade();
    Number(ticks, 100, {200, 300, 400, 500, 600, 700, 800, 900}, kNumbered, 0);
    if (tenthAfterOne)
        Number(ticks, 100, {110}, kLong, 1);
    Number(ticks, 100, {120, 130, 140, 160, 170, 180, 190}, kLong, 1);
    // Apart from the other tenths because Decade already gives 1,5 the longer tick.
    Number(ticks, 100, {150}, kHalf, 1);
    return ticks;
}

// A decade half as long: 0,02 to 2, 0,05 to 5, 0,1 to 10, and so on in the second.
Graduation SquaresTicks() {
    Graduation ticks;
    // The second decade is the first with its bounds and steps times 10: 102 to 200 by 2 stands
    // for 1.02 to 2, and 1020 to 2000 by 20 for 10.2 to 20.
    for (const int p : {1, 10}) {
        const Graduation decade =
            Graduate(100, {{102 * p, 200 * p, 2 * p, {{10 * p, kLong}, {50 * p, kHalf}}},
                           {205 * p, 500 * p, 5 * p, {{10 * p, kMid}, {50 * p, kHalf}}},
                           {510 * p, 990 * p, 10 * p, {{50 * p, kHalf}}}});
        ticks.insert(ticks.end(), decade.begin(), decade.end());
        ticks.push_back(Run(200 * p, 900 * p, 100 * p, 100, kNumbered));
    }
    // 1000, the 10 in the middle of the scale, gets its tick here, since the stretches stop at 990
    // and start again at 1020.
    Number(ticks, 100, {200, 300, 400, 500, 600, 700, 800, 900, 1000}, kNumbered, 0);
    Number(ticks, 100, {2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}, kNumbered, 0);
    return ticks;
}

// A third of a decade's length: 0,02 to 1,5, 0,05 to 3, 0,1 to 6, 0,2 to 10. Where the numbers
// of a decade's last units would crowd its end, they are left out.
Graduation CubesTicks() {
    Graduation ticks;
    // Three decades, with bounds and steps times 1, 10 and 100. The last reaches 98000, which is
    // 980, and 1000 is left to the index number.
    for (const int p : {1, 10, 100}) {
        const Graduation decade =
            Graduate(100, {{102 * p, 150 * p, 2 * p, {{10 * p, kLong}, {50 * p, kHalf}}},
                           {155 * p, 300 * p, 5 * p, {{10 * p, kMid}, {50 * p, kHalf}}},
                           {310 * p, 600 * p, 10 * p, {{50 * p, kHalf}}},
                           {620 * p, 980 * p, 20 * p}});
        ticks.insert(ticks.end(), decade.begin(), decade.end());
        ticks.push_back(Run(200 * p, 900 * p, 100 * p, 100, kNumbered));
    }
    Number(ticks, 100, {200, 300, 400, 500, 600, 700, 800, 900, 1000}, kNumbered, 0);
    // 9000 is missing to leave room for the 100 that follows it. That 100 gets its tick here,
    // because no stretch reaches it.
    Number(ticks, 100, {2000, 3000, 4000, 5000, 6000, 7000, 8000, 10000}, kNumbered, 0);
    Number(ticks, 100, {20000, 30000, 40000, 50000, 60000}, kNumbered, 0);
    return ticks;
}

std::vector<GaugeMark> PiMark() {
    return {{std::numbers::pi_v<Extended>, "\u03C0", kHalf}};
}

// c = sqrt(4/pi) and c1 = sqrt(40/pi): a circle's area from its diameter with C over D.
std::vector<GaugeMark> CircleMarks() {
    std::vector<GaugeMark> marks = PiMark();
    // c is about 1.128, close to 1,1. With c over a diameter of 2 on D, C's 1 stands over 1.772,
    // and A above it reads 3.14, the circle's area.
    marks.push_back({std::sqrt(4 / std::numbers::pi_v<Extended>), "c", kHalf});
    // About 3.568, which is c times the root of 10: the same setting one half of A further on.
    marks.push_back({std::sqrt(40 / std::numbers::pi_v<Extended>), "c\u2081", kHalf});
    return marks;
}

Scale::Parts Named(const char* name, TickDirection direction, Graduation ticks) {
    return {.Name = name,
            .Spacing = ScaleMode::Logarithmic,
            .Direction = direction,
            .Ticks = std::move(ticks),
            .NameAtLeftEnd = true,
            .NumbersAtTips = true};
}

Scale Curved(const char* name, TickDirection direction, const ScaleCurve& curve, Graduation ticks,
             std::vector<IndexNumber> indexNumbers) {
    Scale::Parts parts = Named(name, direction, std::move(ticks));
    // The address alone goes into the parts, so the curve has to last as long as the scale; the
    // constants above do.
    parts.Curve = &curve;
    parts.IndexNumbers = std::move(indexNumbers);
    return Scale(std::move(parts));
}

Scale Squares(const char* name, TickDirection direction) {
    Scale::Parts parts = Named(name, direction, SquaresTicks());
    parts.Curve = &kSquares;
    // false stands for the left index and true for the right.
    parts.IndexNumbers = {{false, "1"}, {true, "100"}};
    parts.Marks = PiMark();
    return Scale(std::move(parts));
}

Scale Cubes() {
    Scale::Parts parts = Named("K", TickDirection::Standing, CubesTicks());
    parts.Curve = &kCubes;
    parts.IndexNumbers = {{false, "1"}, {true, "1000"}};
    return Scale(std::move(parts));
}

Scale DecadeScale(const char* name, TickDirection direction) {
    // No curve is set, so C and D keep the plain logarithmic spacing from Named.
    Scale::Parts parts = Named(name, direction, DecadeNumbered(false));
    parts.IndexNumbers = {{false, "1"}, {true, "10"}};
    parts.Marks = CircleMarks();
    return Scale(std::move(parts));
}

Scale Reciprocals() {
    // CI has no c mark, so there is room to number 1,1.
    Scale::Parts parts = Named("CI", TickDirection::Standing, DecadeNumbered(true));
    parts.Curve = &kReciprocals;
    // The other way round than on C, since the curve puts 10 at the left.
    parts.IndexNumbers = {{false, "10"}, {true, "1"}};
    parts.Marks = PiMark();
    parts.NumberColor = kRed;
    return Scale(std::move(parts));
}

Scale Mantissas() {
    // The scale is evenly divided, so one step of 0.002 serves from end to end.
    Graduation ticks = Graduate(1000, {{2, 998, 2, {{10, kMid}, {50, kHalf}}}});
    Number(ticks, 1000, {100, 200, 300, 400, 500, 600, 700, 800, 900}, kNumbered, 1);
    return Curved("L", TickDirection::Standing, kMantissas, std::move(ticks),
                  {{false, "0"}, {true, "1"}});
}

// Degrees in hundredths.
Scale Sines() {
    // The steps grow from 0.05 to 2 degrees because the sine flattens towards 90. 80 degrees
    // already stands at 0.993, so the last ten degrees share less than a hundredth of the length
    // and get no ticks.
    Graduation ticks = Graduate(100, {{580, 1000, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}},
                                      {1010, 2000, 10, {{50, kLong}, {100, kHalf}}},
                                      {2020, 4000, 20, {{100, kLong}, {500, kHalf}}},
                                      {4050, 6000, 50, {{100, kLong}, {500, kHalf}}},
                                      {6100, 7000, 100, {{500, kHalf}}},
                                      {7200, 8000, 200, {{1000, kHalf}}}});
    Number(ticks, 100,
           {600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000},
           kNumbered, 0);
    return Curved("S", TickDirection::Hanging, kSines, std::move(ticks), {{true, "90"}});
}

Scale Tangents() {
    // Starts just right of the left index at about 5.71 degrees and stops before 45, which has the
    // index number. The tangent does not flatten, so 0.2 degrees stays the widest step.
    Graduation ticks = Graduate(100, {{575, 1000, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}},
                                      {1010, 2500, 10, {{50, kLong}, {100, kHalf}}},
                                      {2520, 4480, 20, {{100, kLong}, {500, kHalf}}}});
    Number(ticks, 100, {600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 3500, 4000}, kNumbered,
           0);
    return Curved("T", TickDirection::Hanging, kTangents, std::move(ticks), {{true, "45"}});
}

// Degrees in thousandths, a decade from 0,573°.
Scale SmallAngles() {
    Graduation ticks = Graduate(1000, {{580, 1000, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}},
                                       {1010, 2000, 10, {{50, kMid}, {100, kLong}, {500, kHalf}}},
                                       {2020, 4000, 20, {{100, kLong}, {500, kHalf}}},
                                       {4050, 5700, 50, {{100, kLong}, {500, kHalf}}}});
    Number(ticks, 1000, {600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000}, kNumbered, 1);
    Number(ticks, 1000, {1500}, kHalf, 1);
    // No index numbers, as the ends, about 0.573 and 5.730 degrees, are not round values.
    return Curved("ST", TickDirection::Hanging, kSmallAngles, std::move(ticks), {});
}

// In ten-thousandths; it runs right to left, from 0 at the right index.
Scale Pythagoras() {
    // Here the steps get finer as the values rise, because small values crowd at the right index:
    // 0.1 stands at 0.998 and so gets a single tick, written as a stretch with equal ends. The
    // last tick is 0.9949, as 0.995 is the left index number.
    Graduation ticks =
        Graduate(10000, {{1000, 1000, 1000, {{1000, kLong}}},
                         {2000, 4000, 200, {{1000, kHalf}}},
                         {4100, 6000, 100, {{500, kLong}, {1000, kHalf}}},
                         {6050, 8000, 50, {{100, kMid}, {500, kLong}, {1000, kHalf}}},
                         {8020, 9000, 20, {{100, kMid}, {500, kLong}, {1000, kHalf}}},
                         {9010, 9500, 10, {{50, kMid}, {100, kLong}, {500, kHalf}}},
                         {9505, 9800, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}},
                         {9802, 9900, 2, {{10, kLong}, {50, kHalf}}},
                         {9901, 9949, 1, {{5, kMid}, {10, kLong}}}});
    // Numbering starts at 0.4, which stands at 0.962; 0.1 to 0.3 lie between 0.980 and the right
    // index, too close for figures.
    Number(ticks, 10000, {4000, 5000, 6000, 7000, 8000, 8500, 9000, 9500, 9800, 9900}, kNumbered,
           2);
    return Curved("P", TickDirection::Hanging, kPythagoras, std::move(ticks),
                  {{false, "0,995"}, {true, "0"}});
}

// In ten-thousandths, from e^0,01 to e^0,1.
Scale LogLog1() {
    // The ticks stay inside the scale's ends, e^0.01 = 1.01005 and e^0.1 = 1.10517. 1.01 itself
    // would fall just left of the index, so they begin at 1.0101.
    Graduation ticks =
        Graduate(10000, {{10101, 10200, 1, {{5, kMid}, {10, kLong}, {50, kHalf}}},
                         {10202, 10400, 2, {{10, kLong}, {50, kHalf}}},
                         {10405, 11045, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}}});
    ticks.push_back(Run(10200, 11000, 100, 10000, kNumbered));
    Number(ticks, 10000, {10200, 10300, 10400, 10500, 10600, 10700, 10800, 10900, 11000}, kNumbered,
           2);
    // 1,015 and 1,025 need a third decimal, so they are numbered apart.
    Number(ticks, 10000, {10150, 10250}, kHalf, 3);
    return Curved("LL1", TickDirection::Hanging, kLogLog1, std::move(ticks), {});
}

// In thousandths, from e^0,1 to e.
Scale LogLog2() {
    // Begins at 1.106, the first thousandth past e^0.1 = 1.1052, and ends short of e, which has
    // the index number.
    Graduation ticks = Graduate(1000, {{1106, 1200, 1, {{5, kMid}, {10, kLong}, {50, kHalf}}},
                                       {1202, 1400, 2, {{10, kLong}, {50, kHalf}}},
                                       {1405, 1800, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}},
                                       {1810, 2500, 10, {{50, kLong}, {100, kHalf}}},
                                       {2520, 2700, 20, {{100, kHalf}}}});
    Number(ticks, 1000, {1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2200, 2500},
           kNumbered, 1);
    Number(ticks, 1000, {1150, 1250}, kHalf, 2);
    return Curved("LL2", TickDirection::Standing, kLogLog2, std::move(ticks), {{true, "e"}});
}

// In hundredths, from e to e^10.
Scale LogLog3() {
    // The values rise ever faster along this scale, so the step grows from 0.02 at the left to
    // 1000 at the right. The last tick is 21000, below the end at e^10, about 22026.
    Graduation ticks = Graduate(
        100, {{274, 350, 2, {{10, kLong}, {50, kHalf}}},
              {355, 600, 5, {{10, kMid}, {50, kLong}, {100, kHalf}}},
              {610, 1000, 10, {{50, kLong}, {100, kHalf}}},
              {1020, 1500, 20, {{100, kLong}, {500, kHalf}}},
              {1550, 3000, 50, {{100, kMid}, {500, kLong}, {1000, kHalf}}},
              {3100, 5000, 100, {{500, kLong}, {1000, kHalf}}},
              {5200, 10000, 200, {{1000, kLong}, {5000, kHalf}}},
              {10500, 20000, 500, {{1000, kMid}, {5000, kLong}, {10000, kHalf}}},
              {21000, 40000, 1000, {{5000, kLong}, {10000, kHalf}}},
              {42000, 70000, 2000, {{10000, kLong}, {50000, kHalf}}},
              {75000, 150000, 5000, {{10000, kMid}, {50000, kLong}, {100000, kHalf}}},
              {160000, 300000, 10000, {{50000, kLong}, {100000, kHalf}}},
              {320000, 500000, 20000, {{100000, kLong}, {500000, kHalf}}},
              {550000, 1000000, 50000, {{100000, kMid}, {500000, kLong}, {1000000, kHalf}}},
              {1100000, 2100000, 100000, {{500000, kLong}, {1000000, kHalf}}}});
    // In hundredths like the ticks: 100000 is numbered 1000, and 2000000 is 20000.
    Number(ticks, 100, {300,  400,  500,  600,   700,   800,   900,    1000,   1500,   2000,
                        3000, 4000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 2000000},
           kNumbered, 0);
    return Curved("LL3", TickDirection::Standing, kLogLog3, std::move(ticks), {{false, "e"}});
}

std::map<std::string, Scale, std::less<>> MakeScales() {
    std::map<std::string, Scale, std::less<>> scales;
    const auto add = [&](Scale scale) {
        // Copied out first, because the next line moves the scale away.
        const std::string name = scale.Name();
        scales.emplace(name, std::move(scale));
    };
    add(Mantissas());
    add(Cubes());
    add(Squares("A", TickDirection::Standing));
    add(Squares("B", TickDirection::Hanging));
    add(Reciprocals());
    add(DecadeScale("C", TickDirection::Standing));
    add(DecadeScale("D", TickDirection::Hanging));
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
    // Built once, on the first call, and kept until the program ends, so returned references stay
    // valid. The transparent std::less<> lets find take a string_view without making a string.
    static const std::map<std::string, Scale, std::less<>> scales = MakeScales();
    // The name must be one that MakeScales adds.
    return scales.find(name)->second;
}

std::string ScaleValueText(std::string_view name, std::string number) {
    // Numbers of scales not in degrees come back unchanged.
    return SchoolScale(name).InDegrees() ? Text("DegreeReading", {{"value", number}}) : number;
}

}  // namespace rechenstab
