// SPDX-License-Identifier: MIT
#include "sliderule/scene.h"

#include <cstdint>

#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/rule_metrics.h"
#include "core/scale_band.h"
#include "core/scales.h"
#include "sliderule/readings.h"

namespace rechenstab {
namespace {

struct BandCall {
    Color fill;
    std::int64_t a;
    std::int64_t y;
    const Scale& scale;
};

// The ring's fill starts two rows into the strip above the window. A pen wider than that, as a
// rule shrunk below a CSS pixel per pixel keeps (Canvas::SetLeastPenPixels), covers the seed
// with the frame's outline and would leave the cursor nothing to grip; the seed then lies in
// the frame's side bar below the strip.
int SeedRow(const Canvas& canvas, int x) {
    constexpr int kStripRow = 12;
    constexpr int kSideBarRow = 18;
    return canvas.Pixel(x, kStripRow) == CursorLineColor ? kSideBarRow : kStripRow;
}

}  // namespace

void PaintSlideRuleScene(Canvas& canvas, const DragState& drag, ScaleMode mode,
                         ReadingsGrid& readings) {
    WriteRowLabels(readings, mode);

    const RuleMetrics box(canvas.Width(), canvas.Height());
    const BandSettings band{.RuleLength = box.RuleLength, .BandHeight = box.BandHeight};
    const std::int64_t h = box.BandHeight;
    const std::int64_t s = box.ScaleLength;
    const std::int64_t slide = drag.SlideOffset;

    // The lower rule continues the slide one scale length to either side, so a result that runs
    // off the stator is read on the other copy.
    const BandCall bands[] = {
        {SlideColor, slide, box.UpperSlideTop(), ScaleC(mode)},
        {StatorColor, 0, box.UpperStatorTop(), ScaleD(mode)},
        {SlideColor, slide + s, box.LowerSlideTop(), ScaleC(mode)},
        {SlideColor, slide - s, box.LowerSlideTop(), ScaleC(mode)},
        {StatorColor, 0, box.LowerStatorTop(), LowerScaleD(mode)},
    };
    for (const BandCall& call : bands) {
        canvas.SetBrushColor(call.fill);
        DrawScaleBand(canvas, call.scale, band, ToCanvas(call.a), ToCanvas(call.y));
    }

    const std::int64_t x = drag.CursorX;
    const std::int64_t cursorBottom = box.LowerSlideTop() + 2 * h;
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(CursorLineColor);
    canvas.Rectangle(ToCanvas(x - 5), 10, ToCanvas(x + 125), ToCanvas(cursorBottom + 14));
    canvas.RoundRect(ToCanvas(x + 6), 16, ToCanvas(x + 114), ToCanvas(cursorBottom + 8), 40, 40);

    // Two seeds, because at either end of the cursor's travel one of them lies off the image.
    // Nothing else on the rule has CursorColor: a second seed that shows it already lies in the
    // ring the first fill painted, and filling from it again would change nothing.
    canvas.SetBrushColor(CursorColor);
    const int left = ToCanvas(x + 4);
    canvas.FloodFill(left, SeedRow(canvas, left), CursorLineColor);
    const int right = ToCanvas(x + 112);
    const int rightRow = SeedRow(canvas, right);
    if (canvas.Pixel(right, rightRow) != CursorColor)
        canvas.FloodFill(right, rightRow, CursorLineColor);

    const std::int64_t hairline = x + kHairlineFromCursor;
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColor(OutlineColor);
    canvas.Line(ToCanvas(hairline), 16, ToCanvas(hairline), ToCanvas(cursorBottom + 8));

    WriteReadings(readings, mode, drag, box);
}

}  // namespace rechenstab
