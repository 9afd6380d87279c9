// SPDX-License-Identifier: MIT
#include "core/scales.h"

#include <numbers>
#include <string>

namespace rechenstab {
namespace {

// Tenths and halves carry two characters, set 10 pixels left of their tick, units one.
constexpr TickNumbers kTenths{.Units = 36, .Left = -10, .Decimals = 1};
// A unit is a single digit here, so it is shifted by 3 pixels where the two-character numbers need
// 10.
constexpr TickNumbers kUnits{.Units = 96, .Left = -3, .Decimals = 0};
constexpr TickNumbers kHalves{.Units = 68, .Left = -10, .Decimals = 1};

}  // namespace

// A decade: finest near 1, where a value has the most room. Of the tenths, 1,5 is numbered by
// the halves.
Graduation DecadeTicks() {
    // First and Last count in parts of Divisor: 101 to 149 over 100 is 1,01 to 1,49, then 76 over
    // 50 starts at 1,52 and 61 over 20 at 3,05. The gaps at 1,5 and 3 are filled by the tenths, so
    // a changed bound has to be checked against its neighbours. The indices 1 and 10 are in no
    // row.
    return {
        {.First = 101, .Last = 149, .Step = 1, .Divisor = 100, .Length = 10},
        {.First = 76, .Last = 149, .Step = 1, .Divisor = 50, .Length = 10},
        {.First = 61, .Last = 199, .Step = 1, .Divisor = 20, .Length = 10},
        {.First = 11, .Last = 14, .Step = 1, .Divisor = 10, .Length = 20, .Numbers = kTenths},
        {.First = 15, .Last = 15, .Step = 1, .Divisor = 10, .Length = 20},
        {.First = 16, .Last = 19, .Step = 1, .Divisor = 10, .Length = 20, .Numbers = kTenths},
        {.First = 20, .Last = 99, .Step = 1, .Divisor = 10, .Length = 20},
        {.First = 2, .Last = 9, .Step = 1, .Divisor = 1, .Length = 80, .Numbers = kUnits},
        {.First = 3, .Last = 19, .Step = 2, .Divisor = 2, .Length = 50, .Numbers = kHalves},
    };
}

namespace {

// Ten units in twentieths, tenths, units and halves.
Graduation TenUnitTicks() {
    // 1 to 199 over 20 is 0,05 to 9,95, so the ends 0 and 10 are left to the index numbers. Step 2
    // keeps the halves off the whole units.
    return {
        {.First = 1, .Last = 199, .Step = 1, .Divisor = 20, .Length = 10},
        {.First = 1, .Last = 99, .Step = 1, .Divisor = 10, .Length = 20},
        {.First = 1, .Last = 9, .Step = 1, .Divisor = 1, .Length = 80, .Numbers = kUnits},
        {.First = 1, .Last = 19, .Step = 2, .Divisor = 2, .Length = 50, .Numbers = kHalves},
    };
}

// C and D share one graduation and differ in name and direction only. In IndexNumbers true marks
// the right index.
Scale Decade(const char* name, TickDirection direction) {
    return Scale({.Name = name,
                  .Spacing = ScaleMode::Logarithmic,
                  .Direction = direction,
                  .Ticks = DecadeTicks(),
                  .IndexNumbers = {{true, "10"}, {false, "1"}}});
}

// The base changes the numbers, not the ticks: 0 writes 0 and 10 at the indices, 10 writes 10 and
// 20.
Scale TenUnits(const char* name, TickDirection direction, int numberingBase) {
    return Scale({.Name = name,
                  .Spacing = ScaleMode::Linear,
                  .Direction = direction,
                  .NumberingBase = numberingBase,
                  .Ticks = TenUnitTicks(),
                  .IndexNumbers = {{false, std::to_string(numberingBase)},
                                   {true, std::to_string(numberingBase + 10)}}});
}

// Both indices stand over pi, where only the 1 is written.
Scale FoldedAtPi(const char* name, const Scale& unfolded) {
    // The address of the unfolded scale is handed on, so that scale has to live as long as the
    // folded one. ScaleCF and ScaleDF pass function statics.
    return Scale({.Name = name,
                  .Spacing = ScaleMode::Logarithmic,
                  .Direction = unfolded.Direction(),
                  .Ticks = unfolded.Ticks(),
                  .IndexNumbers = {{false, "1"}},
                  .FoldedAt = std::numbers::pi_v<Extended>,
                  .Unfolded = &unfolded});
}

}  // namespace

// Both scales are built on the first call, whichever mode it asks for, and last until the program
// ends.
const Scale& ScaleC(ScaleMode mode) {
    static const Scale decade = Decade("C", TickDirection::Standing);
    static const Scale units = TenUnits("C", TickDirection::Standing, 0);
    return mode == ScaleMode::Logarithmic ? decade : units;
}

const Scale& ScaleD(ScaleMode mode) {
    static const Scale decade = Decade("D", TickDirection::Hanging);
    static const Scale units = TenUnits("D", TickDirection::Hanging, 0);
    return mode == ScaleMode::Logarithmic ? decade : units;
}

// In logarithmic mode this is the very object ScaleD returns.
const Scale& LowerScaleD(ScaleMode mode) {
    static const Scale units = TenUnits("D", TickDirection::Hanging, 10);
    return mode == ScaleMode::Logarithmic ? ScaleD(mode) : units;
}

const Scale& ScaleCF() {
    // ScaleC completes its statics while this one is being initialised, so at exit they are
    // destroyed after it.
    static const Scale folded = FoldedAtPi("CF", ScaleC(ScaleMode::Logarithmic));
    return folded;
}

const Scale& ScaleDF() {
    static const Scale folded = FoldedAtPi("DF", ScaleD(ScaleMode::Logarithmic));
    return folded;
}

}  // namespace rechenstab
