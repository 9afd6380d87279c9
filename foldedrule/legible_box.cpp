// SPDX-License-Identifier: MIT
#include "foldedrule/legible_box.h"

#include "canvas/text_box_canvas.h"
#include "core/drag.h"
#include "core/rule_metrics.h"
#include "foldedrule/model.h"
#include "foldedrule/scene.h"

namespace rechenstab {

namespace {

// Finds the least box on which the folded rule's texts overlap no more than at its start size.
// Each box tried is painted with the slide at zero onto a canvas that collects text boxes, and the
// overlapping pairs are counted.
constexpr BoxSize kStartBox{FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight};

}  // namespace

int FoldedRuleTextOverlaps(BoxSize box, TextScreen screen) {
    TextBoxCanvas canvas(box.Width, box.Height, screen.DeviceScale, screen.PixelsPerInch);
    PaintFoldedRuleScene(canvas, {.SlideOffset = 0, .CursorX = kStartCursorX});
    return OverlappingPairs(canvas.TextBoxes());
}

BoxSize FoldedRuleLegibleBox(TextScreen screen) {
    // The count at the start size is the limit, not zero, so the start box itself passes.
    const int atStart = FoldedRuleTextOverlaps(kStartBox, screen);
    return LeastLegibleBox(kStartBox, {1, 1}, [&](BoxSize box) {
        return FoldedRuleTextOverlaps(box, screen) <= atStart;
    });
}

}  // namespace rechenstab
