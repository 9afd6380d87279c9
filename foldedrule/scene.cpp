#include "foldedrule/scene.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/scale_band.h"

namespace rechenstab {

int FoldShiftFor(int scaleLength) {
    const long double log10Pi = std::log10(std::numbers::pi_v<long double>);
    return RoundToPixel(double(log10Pi * scaleLength));
}

void PaintFoldedRuleScene(Canvas& canvas, const DragState& drag) {
    const int width = canvas.Target().Width();
    const int height = canvas.Target().Height();
    BandContext band{.canvas = canvas, .RuleLength = width - 40, .BandHeight = (height - 60) / 4};
    band.SlideBodySpansTwoBands = true;
    const std::int64_t h = band.BandHeight;
    const std::int64_t x = drag.CursorX;

    // The bands cover the body, so its yellow shows above and below the scales, where the mouse
    // can grab it.
    canvas.SetBrushColor(CursorColor);
    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.RoundRect(ToCanvas(x - 5), 6, ToCanvas(x + 125), ToCanvas(4 * h + 38), 10, 10);
    canvas.SetBrushColor(kWhite);
    canvas.RoundRect(ToCanvas(x + 15), 26, ToCanvas(x + 105), ToCanvas(4 * h + 18), 10, 10);

    const int foldShift = FoldShiftFor(band.RuleLength - 40);
    struct BandCall {
        Color fill;
        bool onSlide;
        std::int64_t y;
        bool hanging;
        int foldShift;
        bool skipBody;
    };
    // DF paints the body of the whole slide; C is drawn onto it, so no outline parts the two.
    const BandCall bands[] = {
        {SlideColor, true, h + 22, true, foldShift, false},
        {SlideColor, true, 2 * h + 22, false, 0, true},
        {StatorColor, false, 3 * h + 24, true, 0, false},
        {StatorColor, false, 20, false, foldShift, false},
    };
    for (const BandCall& call : bands) {
        canvas.SetBrushColor(call.fill);
        band.FoldShift = call.foldShift;
        band.SkipBody = call.skipBody;
        DrawScaleBand(band, call.onSlide ? drag.SlideOffset : 0, ToCanvas(call.y), call.hanging);
    }

    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.Line(ToCanvas(x + 60), 18, ToCanvas(x + 60), ToCanvas(4 * h + 27));
}

}  // namespace rechenstab
