// SPDX-License-Identifier: MIT
#include "core/rule_scene.h"

#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/rule_metrics.h"
#include "core/scale_band.h"

namespace rechenstab {
namespace {

void PaintBands(Canvas& canvas, const RuleDescription& rule, const RuleMetrics& box,
                const DragState& drag, ScaleMode mode, bool slideTurned,
                const TickListener* ticks) {
    BandSettings band{.RuleLength = box.RuleLength, .BandHeight = box.BandHeight, .Ticks = ticks};
    band.SlideBodySpansTwoBands = rule.SlideBodySpansTwoBands;
    for (const BandDescription& call : rule.Bands) {
        if (call.Part == RulePart::Slide && call.OnBack != slideTurned)
            continue;
        const std::int64_t a =
            call.Part == RulePart::Slide
                ? std::int64_t{drag.SlideOffset} + call.ScaleLengthsAside * box.ScaleLength
                : 0;
        canvas.SetBrushColor(call.Fill);
        band.SkipBody = call.SkipBody;
        band.BodyBands = call.BodyBands;
        DrawScaleBand(canvas, call.ScaleIn(mode), band, ToCanvas(a), ToCanvas(call.Top.On(box)));
    }
}

// The ring's fill starts two rows into the strip above the window. A pen wider than that, as a
// rule shrunk below a CSS pixel per pixel keeps (Canvas::SetLeastPenPixels), covers the seed
// with the frame's outline and would leave the cursor nothing to grip; the seed then lies in
// the frame's side bar below the strip.
int SeedRow(const Canvas& canvas, int x) {
    constexpr int kStripRow = 12;
    constexpr int kSideBarRow = 18;
    return canvas.Pixel(x, kStripRow) == CursorLineColor ? kSideBarRow : kStripRow;
}

// The frame reaches this far either side of the hairline, enough for the side lines.
std::int64_t FrameHalfWidth(const RuleDescription& rule, const RuleMetrics& box) {
    constexpr std::int64_t kLeast = 65;
    const std::int64_t sideLine = rule.SideLineOffset(box);
    return sideLine + 20 > kLeast ? sideLine + 20 : kLeast;
}

void PaintFramedCursor(Canvas& canvas, const RuleDescription& rule, const RuleMetrics& box,
                       std::int64_t x, std::int64_t bottom) {
    const std::int64_t hairline = x + kHairlineFromCursor;
    const std::int64_t w = FrameHalfWidth(rule, box);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenColor(CursorLineColor);
    canvas.Rectangle(ToCanvas(hairline - w), 10, ToCanvas(hairline + w), ToCanvas(bottom + 14));
    canvas.RoundRect(ToCanvas(hairline - w + 11), 16, ToCanvas(hairline + w - 11),
                     ToCanvas(bottom + 8), 40, 40);

    // Two seeds, because at either end of the cursor's travel one of them lies off the image.
    // Nothing else on the rule has CursorColor: a second seed that shows it already lies in the
    // ring the first fill painted, and filling from it again would change nothing.
    canvas.SetBrushColor(CursorColor);
    const int left = ToCanvas(hairline - w + 9);
    canvas.FloodFill(left, SeedRow(canvas, left), CursorLineColor);
    const int right = ToCanvas(hairline + w - 13);
    const int rightRow = SeedRow(canvas, right);
    if (canvas.Pixel(right, rightRow) != CursorColor)
        canvas.FloodFill(right, rightRow, CursorLineColor);

    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.SetPenColor(OutlineColor);
    canvas.Line(ToCanvas(hairline), 16, ToCanvas(hairline), ToCanvas(bottom + 8));

    const std::int64_t side = rule.SideLineOffset(box);
    if (side == 0)
        return;
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(CursorLineColor);
    for (const BoxStrip& strip : rule.SideLineStrips) {
        const RowStrip rows = strip.On(box);
        for (const std::int64_t line : {hairline - side, hairline + side})
            canvas.Line(ToCanvas(line), ToCanvas(rows.Top + 1), ToCanvas(line),
                        ToCanvas(rows.Bottom));
    }
}

// The bands cover the body, so its yellow shows above and below the scales, where the mouse
// can grab it.
void PaintSolidCursorBody(Canvas& canvas, std::int64_t x, std::int64_t bottom) {
    canvas.SetBrushColor(CursorColor);
    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.RoundRect(ToCanvas(x - 5), 6, ToCanvas(x + 125), ToCanvas(bottom), 10, 10);
    canvas.SetBrushColor(kWhite);
    canvas.RoundRect(ToCanvas(x + 15), 26, ToCanvas(x + 105), ToCanvas(bottom - 20), 10, 10);
}

void PaintSolidHairline(Canvas& canvas, std::int64_t x, std::int64_t bottom) {
    const std::int64_t hairline = x + kHairlineFromCursor;
    canvas.SetPenColor(CursorLineColor);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.Line(ToCanvas(hairline), 18, ToCanvas(hairline), ToCanvas(bottom - 11));
}

}  // namespace

void PaintRuleScene(Canvas& canvas, const RuleDescription& rule, const DragState& drag,
                    ScaleMode mode, bool slideTurned, const TickListener* ticks) {
    const RuleMetrics box = rule.Box(canvas.Width(), canvas.Height());
    const std::int64_t x = drag.CursorX;
    const std::int64_t bottom = rule.Cursor.Bottom.On(box);
    if (rule.Cursor.Shape == CursorShape::Solid) {
        PaintSolidCursorBody(canvas, x, bottom);
        PaintBands(canvas, rule, box, drag, mode, slideTurned, ticks);
        PaintSolidHairline(canvas, x, bottom);
    } else {
        PaintBands(canvas, rule, box, drag, mode, slideTurned, ticks);
        PaintFramedCursor(canvas, rule, box, x, bottom);
    }
}

}  // namespace rechenstab
