// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "core/extended.h"
#include "core/scale_mode.h"

namespace rechenstab {

// Whether a band's ticks stand on its bottom edge or hang from its top.
enum class TickDirection { Standing, Hanging };

// How the ticks of a run carry their values: with `Decimals` decimals, the text's left edge
// `Left` pixels right of the tick and its cell placed at `Units` tick units. A scale that
// writes its numbers at the ticks' tips reads only the decimals.
struct TickNumbers {
    int Units;
    int Left;
    int Decimals;
};

// Ticks of one length at First/Divisor, (First + Step)/Divisor, … Last/Divisor. Lengths are in
// tick units, 1/120 of the band's height.
struct TickRun {
    int First;
    int Last;
    int Step;
    int Divisor;
    int Length;
    std::optional<TickNumbers> Numbers = std::nullopt;
};

// A scale's ticks in the order they are painted: where two runs meet at one tick, the later
// one's text lies over the earlier one's.
using Graduation = std::vector<TickRun>;

// A number written at one of a scale's indices.
struct IndexNumber {
    bool AtRightIndex;
    std::string Text;
};

// A mark at one value outside the graduation's runs, such as pi, with its text beside it.
struct GaugeMark {
    Extended Value;
    std::string Text;
    int Length;
};

// Where a scale that is neither one decade nor ten units puts a value: the fraction of the scale
// length from its left index, and back.
struct ScaleCurve {
    Extended (*FractionOf)(Extended value);
    Extended (*ValueAt)(Extended fraction);
    // Its values are angles in degrees.
    bool Degrees = false;
};

// One scale of a rule: what it is called, where it puts a value along its length and back, how
// it is graduated and numbered, and which way its ticks point. A place is a fraction of the
// scale length from the left index; several forms of the same function are kept, because each
// was pinned with its own order of operations and rounds its pixels and digits so.
class Scale {
public:
    struct Parts {
        // The scale's letters, as its band prints them after "Skale" and words name it: "CF".
        std::string Name;
        ScaleMode Spacing = ScaleMode::Logarithmic;
        TickDirection Direction = TickDirection::Standing;
        // The number at the left index of a linear scale; its texts read this much more than
        // the values it places, which run 0 … 10.
        int NumberingBase = 0;
        Graduation Ticks = {};
        std::vector<IndexNumber> IndexNumbers = {};
        // A folded scale stands shifted right until its left index is over this value of the
        // unfolded one, its part past the right index wrapped round to the left.
        std::optional<Extended> FoldedAt = std::nullopt;
        // What a folded scale is drawn as where its shift rounds to no pixel at all.
        const Scale* Unfolded = nullptr;
        // Replaces the spacing's decade or ten units where set.
        const ScaleCurve* Curve = nullptr;
        std::vector<GaugeMark> Marks = {};
        // The numbers' colour: red on a scale that runs right to left.
        Color NumberColor = kBlack;
        // The letters alone at the left end, as a school rule names each of its many scales,
        // rather than "Skale …" over the first ticks.
        bool NameAtLeftEnd = false;
        // Every number, index numbers and marks' texts too, centred over its tick just beyond
        // the tip, as a school rule writes them.
        bool NumbersAtTips = false;
    };

    explicit Scale(Parts parts);

    const std::string& Name() const { return parts_.Name; }
    ScaleMode Spacing() const { return parts_.Spacing; }
    TickDirection Direction() const { return parts_.Direction; }
    int NumberingBase() const { return parts_.NumberingBase; }
    const Graduation& Ticks() const { return parts_.Ticks; }
    const std::vector<IndexNumber>& IndexNumbers() const { return parts_.IndexNumbers; }
    const std::vector<GaugeMark>& Marks() const { return parts_.Marks; }
    Color NumberColor() const { return parts_.NumberColor; }
    bool NameAtLeftEnd() const { return parts_.NameAtLeftEnd; }
    bool NumbersAtTips() const { return parts_.NumbersAtTips; }
    const ScaleCurve* Curve() const { return parts_.Curve; }
    bool InDegrees() const { return parts_.Curve && parts_.Curve->Degrees; }

    // log10 v, or v/10, or the curve's fraction, in extended precision.
    Extended Fraction(Extended value) const;
    // log10 v, or v/10, in double precision: where the practice puts a task's numbers.
    double FractionInDouble(double value) const;
    // 10^t, or 10 t: the value at fraction t.
    double ValueAt(double fraction) const;
    // The value `pixels` from the left index, the pixel count taken into the exponent (or
    // times ten) before the division by the scale length, so that a reading follows its whole
    // pixel distance. Ten units of a linear scale wrap as 32-bit pixel arithmetic does.
    double ValueAtPixels(std::int32_t pixels, std::int32_t scaleLength) const;

    // The spacing of the finest ticks where `value` stands: of the runs of the shortest ticks,
    // the last to start at or below the value, or the first where none does.
    double FinestStepAt(double value) const;

    // Pixels the scale stands right of an unfolded one on a scale length: 0 for most.
    int FoldShift(std::int64_t scaleLength) const;
    // The scale a band draws on this scale length: an unfolded copy where the fold shift
    // rounds to nothing.
    const Scale& DrawnAt(std::int64_t scaleLength) const;

    // The fraction of every tick of run `run`, in the run's order, worked out once: ln v / ln 10
    // of the tick's value as a double, or its value in extended precision over ten.
    const std::vector<Extended>& TickFractions(std::size_t run) const { return fractions_[run]; }
    // The number a tick of `run` carries at its `numerator`.
    double TickNumber(const TickRun& run, int numerator) const;

private:
    Parts parts_;
    std::vector<std::vector<Extended>> fractions_;
};

}  // namespace rechenstab
