// SPDX-License-Identifier: MIT
#include "foldedrule/scene.h"

#include <cstdint>

#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/rule_metrics.h"
#include "core/scale_band.h"
#include "core/scales.h"

namespace rechenstab {

void PaintFoldedRuleScene(Canvas& canvas, const DragState& drag) {
    const RuleMetrics box(canvas.Width(), canvas.Height());
    BandSettings band{.RuleLength = box.RuleLength, .BandHeight = box.BandHeight};
    band.SlideBodySpansTwoBands = true;
    const std::int64_t h = box.BandHeight;
    const std::int64_t x = drag.CursorX;

    // The bands cover the body, so its yellow shows above and below the scales, where the mouse
    // can grab it.
    canvas.SetBrushColor(CursorColor);
    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.RoundRect(ToCanvas(x - 5), 6, ToCanvas(x + 125), ToCanvas(4 * h + 38), 10, 10);
    canvas.SetBrushColor(kWhite);
    canvas.RoundRect(ToCanvas(x + 15), 26, ToCanvas(x + 105), ToCanvas(4 * h + 18), 10, 10);

    struct BandCall {
        Color fill;
        bool onSlide;
        std::int64_t y;
        const Scale& scale;
        bool skipBody;
    };
    // DF paints the body of the whole slide; C is drawn onto it, so no outline parts the two.
    const BandCall bands[] = {
        {SlideColor, true, box.FoldedDFTop(), ScaleDF(), false},
        {SlideColor, true, box.FoldedCTop(), ScaleC(ScaleMode::Logarithmic), true},
        {StatorColor, false, box.FoldedDTop(), ScaleD(ScaleMode::Logarithmic), false},
        {StatorColor, false, box.FoldedCFTop(), ScaleCF(), false},
    };
    for (const BandCall& call : bands) {
        canvas.SetBrushColor(call.fill);
        band.SkipBody = call.skipBody;
        DrawScaleBand(canvas, call.scale, band, call.onSlide ? drag.SlideOffset : 0,
                      ToCanvas(call.y));
    }

    const std::int64_t hairline = x + kHairlineFromCursor;
    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.Line(ToCanvas(hairline), 18, ToCanvas(hairline), ToCanvas(4 * h + 27));
}

}  // namespace rechenstab
