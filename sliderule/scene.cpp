#include "sliderule/scene.h"

#include <cstdint>

#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/scale_band.h"
#include "sliderule/readings.h"

namespace rechenstab {
namespace {

struct BandCall {
    Color fill;
    std::int64_t a;
    std::int64_t y;
    bool hanging;
    int numberingBase;
};

}  // namespace

void PaintSlideRuleScene(Canvas& canvas, const DragState& drag, int scaleItemIndex,
                         ReadingsGrid& readings) {
    const ScaleMode mode =
        scaleItemIndex == kLogarithmicItem ? ScaleMode::Logarithmic : ScaleMode::Linear;
    WriteRowLabels(readings, mode);

    const int width = canvas.Target().Width();
    const int height = canvas.Target().Height();
    BandContext band{.canvas = canvas, .RuleLength = width - 40, .BandHeight = (height - 60) / 4};
    band.Mode = mode;
    const std::int64_t h = band.BandHeight;
    const std::int64_t s = band.RuleLength - 40;
    const std::int64_t slide = drag.SlideOffset;
    const std::int64_t lowerTop = height / 2;

    // The lower rule continues the slide one scale length to either side, so a result that runs
    // off the stator is read on the other copy; its linear D band counts on from 10.
    const BandCall bands[] = {
        {SlideColor, slide, 20, false, 0},
        {StatorColor, 0, h + 22, true, 0},
        {SlideColor, slide + s, lowerTop, false, 0},
        {SlideColor, slide - s, lowerTop, false, 0},
        {StatorColor, 0, lowerTop + h + 2, true, 10},
    };
    for (const BandCall& call : bands) {
        canvas.SetBrushColor(call.fill);
        band.NumberingBase = call.numberingBase;
        DrawScaleBand(band, ToCanvas(call.a), ToCanvas(call.y), call.hanging);
    }

    const std::int64_t x = drag.CursorX;
    const std::int64_t cursorBottom = lowerTop + 2 * h;
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenWidth(1);
    canvas.Rectangle(ToCanvas(x - 5), 10, ToCanvas(x + 125), ToCanvas(cursorBottom + 14));
    canvas.RoundRect(ToCanvas(x + 6), 16, ToCanvas(x + 114), ToCanvas(cursorBottom + 8), 40, 40);

    // Two seeds, because at either end of the cursor's travel one of them lies off the image.
    // Nothing else on the rule has CursorColor: a second seed that shows it already lies in the
    // ring the first fill painted, and filling from it again would change nothing.
    canvas.SetBrushColor(CursorColor);
    canvas.FloodFill(ToCanvas(x + 4), 12, CursorLineColor);
    if (canvas.Pixel(ToCanvas(x + 112), 12) != CursorColor)
        canvas.FloodFill(ToCanvas(x + 112), 12, CursorLineColor);

    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColor(OutlineColor);
    canvas.Line(ToCanvas(x + 60), 16, ToCanvas(x + 60), ToCanvas(cursorBottom + 8));

    WriteReadings(readings, mode, drag, width - 80);
}

}  // namespace rechenstab
