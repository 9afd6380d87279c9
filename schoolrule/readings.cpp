// SPDX-License-Identifier: MIT
#include "schoolrule/readings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/scale.h"
#include "schoolrule/scales.h"

namespace rechenstab {
namespace {

// Two, or as many as the finest ticks there need: a step of 0,0002 reads to four places.
int DecimalsAt(const Scale& scale, double value) {
    const double step = scale.FinestStepAt(value);
    // Written this way round so that NaN is caught too, and log10 never gets zero or less.
    if (!(step > 0))
        return 2;
    // A step of 0.001 needs 3 places; the 1e-9 keeps a rounding error just above 3 from being
    // lifted to 4. A step of 0.05 gives 1.3, rounded up to 2.
    return std::max(2, int(std::ceil(-std::log10(step) - 1e-9)));
}

}  // namespace

std::vector<HairlineReading> ReadHairline(const RuleDescription& rule, const DragState& drag,
                                          const RuleMetrics& box, bool slideTurned) {
    std::vector<HairlineReading> readings;
    std::vector<std::int64_t> tops;
    const std::int64_t s = box.ScaleLength;
    // The hairline's distance in pixels from the stator's left index, taken in 64 bits so that the
    // sums cannot overflow.
    const std::int64_t onStator = std::int64_t{drag.CursorX} + kHairlineFromCursor - kLeftIndex;
    for (const BandDescription& band : rule.Bands) {
        if (band.Part == RulePart::Slide && band.OnBack != slideTurned)
            continue;
        const Scale& scale = band.ScaleIn(ScaleMode::Logarithmic);
        // A slide moved 30 pixels to the right has 170 under a hairline that stands at 200 on the
        // stator.
        const std::int64_t pixels =
            band.Part == RulePart::Slide ? onStator - drag.SlideOffset : onStator;
        HairlineReading reading{scale.Name(), band.Part, std::nullopt};
        // Both ends belong to the scale: 0 is the left index and s the right. A box with no scale
        // length gives no values, and the bounds hold before pixels is narrowed below.
        if (s > 0 && pixels >= 0 && pixels <= s) {
            reading.Value = scale.ValueAtPixels(std::int32_t(pixels), std::int32_t(s));
            reading.Decimals = DecimalsAt(scale, *reading.Value);
        }
        // Scales without a value are kept as well, so that each one shown still gets its row.
        readings.push_back(reading);
        tops.push_back(band.Top.On(box));
    }
    // Bands are listed in painting order, the slide's back after the lower stator.
    std::vector<std::size_t> order(readings.size());
    // Sorts positions instead of readings because the tops stand in a list of their own. Bands at
    // the same height keep their painting order.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t i, std::size_t j) { return tops[i] < tops[j]; });
    std::vector<HairlineReading> sorted;
    for (const std::size_t i : order)
        sorted.push_back(readings[i]);
    return sorted;
}

std::string ReadingText(const HairlineReading& reading) {
    if (!reading.Value)
        return Text("ReadingOutside");
    return ScaleValueText(reading.Scale, FormatNumber(*reading.Value, 1, reading.Decimals));
}

std::string ReadingsInWords(const std::vector<HairlineReading>& readings) {
    // The readings must come top to bottom, as ReadHairline returns them. Darmstadt's front, L K A
    // B CI C D P S T, is then spoken as D, A K L, P S T, C CI B.
    const auto d = std::find_if(readings.begin(), readings.end(),
                                [](const HairlineReading& r) { return r.Scale == "D"; });
    const auto onStator = [](const HairlineReading& r) { return r.Part == RulePart::Stator; };
    std::vector<HairlineReading> spoken;
    if (d != readings.end())
        spoken.push_back(*d);
    // A reverse iterator made from d starts at the element above D. Where there is no D, d is the
    // end, and this pass takes the whole stator upwards.
    std::copy_if(std::make_reverse_iterator(d), readings.rend(), std::back_inserter(spoken),
                 onStator);
    // Tested again because d + 1 may not be formed from the end.
    if (d != readings.end())
        std::copy_if(d + 1, readings.end(), std::back_inserter(spoken), onStator);
    std::copy_if(readings.rbegin(), readings.rend(), std::back_inserter(spoken),
                 [](const HairlineReading& r) { return r.Part == RulePart::Slide; });
    std::string read;
    for (const HairlineReading& r : spoken) {
        if (!r.Value)
            continue;
        read += (read.empty() ? "" : Text("ReadingsSeparator")) +
                Text("ScaleReading",
                     {{"value", ScaleValueText(r.Scale, FormatNumber(*r.Value, 1, r.Decimals))},
                      {"scale", r.Scale}});
    }
    if (read.empty())
        return Text("HairlineOverNoScale");
    return Text("HairlineReadings", {{"readings", read}});
}

}  // namespace rechenstab
