// SPDX-License-Identifier: MIT
#include "core/scale.h"

#include <cmath>
#include <utility>

#include "core/pixel_math.h"
#include "core/power_of_ten.h"

namespace rechenstab {

// Converts between values, fractions of the scale length and pixels. In each conversion a curve,
// where set, takes precedence over the spacing. The constructor works out the fraction of each
// tick once, one list per run in the order of the runs, so that a band only multiplies by its
// scale length. Fold shifts and tick numbering are kept apart from these fractions.
Scale::Scale(Parts parts) : parts_(std::move(parts)) {
    // The band's table of logarithms was built from ln and the tick's value as a double; its
    // pixels were pinned with that, not with log10 of the exact value.
    const Extended ln10 = std::log(10.0L);
    for (const TickRun& run : parts_.Ticks) {
        std::vector<Extended>& fractions = fractions_.emplace_back();
        // Step must be positive, or the loop would not end.
        for (int n = run.First; n <= run.Last; n += run.Step) {
            if (parts_.Curve)
                fractions.push_back(
                    parts_.Curve->FractionOf(static_cast<Extended>(n) / run.Divisor));
            else if (parts_.Spacing == ScaleMode::Logarithmic)
                fractions.push_back(std::log(static_cast<Extended>(double(n) / run.Divisor)) /
                                    ln10);
            else
                fractions.push_back(static_cast<Extended>(n) / run.Divisor / 10);
        }
    }
}

Extended Scale::Fraction(Extended value) const {
    if (parts_.Curve)
        return parts_.Curve->FractionOf(value);
    return parts_.Spacing == ScaleMode::Logarithmic ? std::log10(value) : value / 10;
}

double Scale::FractionInDouble(double value) const {
    if (parts_.Curve)
        return double(parts_.Curve->FractionOf(value));
    return parts_.Spacing == ScaleMode::Logarithmic ? std::log10(value) : value / 10;
}

double Scale::ValueAt(double fraction) const {
    if (parts_.Curve)
        return double(parts_.Curve->ValueAt(fraction));
    return parts_.Spacing == ScaleMode::Logarithmic ? PowerOfTen(fraction) : fraction * 10;
}

double Scale::ValueAtPixels(std::int32_t pixels, std::int32_t scaleLength) const {
    if (parts_.Curve)
        return double(parts_.Curve->ValueAt(static_cast<Extended>(pixels) / scaleLength));
    if (parts_.Spacing == ScaleMode::Logarithmic)
        return PowerOfTen(pixels, scaleLength);
    // The product wraps before the division: 250 pixels on a length of 1000 give 2500 / 1000 =
    // 2.5, but 214748365 pixels turn negative.
    return WrapToInt32(std::int64_t{pixels} * 10) / double(scaleLength);
}

double Scale::FinestStepAt(double value) const {
    int shortest = 0;
    for (const TickRun& run : parts_.Ticks)
        if (shortest == 0 || run.Length < shortest)
            shortest = run.Length;
    const TickRun* at = nullptr;
    // Later matches overwrite earlier ones, so the runs of the shortest length must be listed by
    // ascending start.
    for (const TickRun& run : parts_.Ticks) {
        if (run.Length != shortest)
            continue;
        // A run's ticks begin one step past where it starts: hundredths start at 1, with 1,01.
        if (!at || double(run.First - run.Step) / run.Divisor <= value)
            at = &run;
    }
    return at ? double(at->Step) / at->Divisor : 0;
}

int Scale::FoldShift(std::int64_t scaleLength) const {
    if (!parts_.FoldedAt)
        return 0;
    // Folded at 3.1416 on a logarithmic scale, a length of 1000 shifts by 497 pixels, while a
    // length of 1 gives 0.497 and so no shift.
    return RoundToPixel(double(Fraction(*parts_.FoldedAt) * scaleLength));
}

// The result refers to this scale or to the unfolded one it points to, so both must outlive its
// use.
const Scale& Scale::DrawnAt(std::int64_t scaleLength) const {
    return parts_.Unfolded && FoldShift(scaleLength) == 0 ? *parts_.Unfolded : *this;
}

double Scale::TickNumber(const TickRun& run, int numerator) const {
    return parts_.NumberingBase + double(numerator) / run.Divisor;
}

}  // namespace rechenstab
