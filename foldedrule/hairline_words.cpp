// SPDX-License-Identifier: MIT
#include "foldedrule/hairline_words.h"

#include <cstdint>
#include <optional>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/scales.h"

namespace rechenstab {
namespace {

// The value at `pixels` from D's left index on `scale`, if the scale reaches there. A folded
// scale has its index its fold shift further right and its left part wrapped round from the
// right end.
std::optional<double> ReadScale(std::int64_t pixels, std::int64_t scaleLength, const Scale& scale) {
    // Both ends belong to the scale, so the hairline still reads on either index.
    if (pixels < 0 || pixels > scaleLength)
        return std::nullopt;
    // With a length of 1000 and a fold shift of 503, pixel 300 gives -203, which wraps to 797 from
    // the index.
    std::int64_t fromIndex = pixels - scale.FoldShift(scaleLength);
    if (fromIndex < 0)
        fromIndex += scaleLength;
    return scale.ValueAtPixels(std::int32_t(fromIndex), std::int32_t(scaleLength));
}

std::int64_t OnStator(const DragState& drag) {
    return std::int64_t{drag.CursorX} + kHairlineFromCursor - kLeftIndex;
}

// Shared by both functions below, so that the D reading is written alike in each.
std::string Number(double value) {
    return FormatNumber(value, 1, 2);
}

}  // namespace

std::string HairlineOnD(const DragState& drag, const RuleMetrics& box) {
    if (box.ScaleLength <= 0)
        return {};
    const std::optional<double> d =
        ReadScale(OnStator(drag), box.ScaleLength, ScaleD(ScaleMode::Logarithmic));
    return d ? Number(*d) : std::string();
}

std::string HairlineInWords(const DragState& drag, const RuleMetrics& box) {
    const std::int64_t s = box.ScaleLength;
    if (s <= 0)
        return Text("HairlineNoScale");
    const std::int64_t onStator = OnStator(drag);
    // The slide's scales move with it: a hairline 500 pixels along D is 300 along C when the slide
    // stands 200 to the right.
    const std::int64_t onSlide = onStator - drag.SlideOffset;
    struct Reading {
        const char* scale;
        std::optional<double> value;
    };
    // The rows are spoken in this order, and the choice of sentence below picks C by its position,
    // so a reordering has to change that index too.
    const Reading readings[] = {
        {"CF", ReadScale(onStator, s, ScaleCF())},
        {"DF", ReadScale(onSlide, s, ScaleDF())},
        {"C", ReadScale(onSlide, s, ScaleC(ScaleMode::Logarithmic))},
        {"D", ReadScale(onStator, s, ScaleD(ScaleMode::Logarithmic))},
    };
    std::string read;
    for (const Reading& r : readings) {
        if (r.value)
            read += (read.empty() ? "" : Text("ReadingsSeparator")) +
                    Text("ScaleReading", {{"value", Number(*r.value)}, {"scale", r.scale}});
    }
    if (read.empty())
        return Text("HairlineOverNoScale");
    // C and DF are read at the same pixel over the same length, so C's value alone tells whether
    // the hairline crosses the slide.
    return Text(readings[2].value ? "HairlineReadings" : "HairlineReadingsSlideAside",
                {{"readings", read}});
}

}  // namespace rechenstab
