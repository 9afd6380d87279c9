// SPDX-License-Identifier: MIT
#include "schoolrule/legible_box.h"

#include <cstddef>
#include <iterator>

#include "canvas/text_box_canvas.h"
#include "core/drag.h"
#include "core/rule_metrics.h"
#include "core/rule_scene.h"
#include "schoolrule/description.h"
#include "schoolrule/model.h"

namespace rechenstab {

namespace {

// Measures how legible the school rules are by painting them on a canvas that records text boxes
// and counting the pairs that overlap. SchoolRuleLegibleBox counts each face at the start size on
// the given screen, then has LeastLegibleBox try other boxes against those counts.
constexpr BoxSize kStartBox{SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight};

struct Face {
    const RuleDescription& (*rule)();
    bool slideTurned;
};

// Rietz has one entry because its slide has no back.
constexpr Face kFaces[] = {
    {RietzRuleDescription, false},
    {DarmstadtRuleDescription, false},
    {DarmstadtRuleDescription, true},
};

}  // namespace

int SchoolRuleTextOverlaps(const RuleDescription& rule, BoxSize box, TextScreen screen,
                           bool slideTurned) {
    TextBoxCanvas canvas(box.Width, box.Height, screen.DeviceScale, screen.PixelsPerInch);
    PaintRuleScene(canvas, rule, {.SlideOffset = 0, .CursorX = rule.StartCursorX},
                   ScaleMode::Logarithmic, slideTurned);
    return OverlappingPairs(canvas.TextBoxes());
}

BoxSize SchoolRuleLegibleBox(TextScreen screen) {
    int atStart[std::size(kFaces)];
    for (std::size_t i = 0; i < std::size(kFaces); ++i)
        atStart[i] =
            SchoolRuleTextOverlaps(kFaces[i].rule(), kStartBox, screen, kFaces[i].slideTurned);
    return LeastLegibleBox(kStartBox, {1, 1}, [&](BoxSize box) {
        for (std::size_t i = 0; i < std::size(kFaces); ++i) {
            // Each face is held to its own count, so fewer overlaps on one cannot make up for more
            // on another. Equal counts pass: with 3 at the start, 3 is accepted and 4 is not.
            if (SchoolRuleTextOverlaps(kFaces[i].rule(), box, screen, kFaces[i].slideTurned) >
                atStart[i])
                return false;
        }
        return true;
    });
}

}  // namespace rechenstab
