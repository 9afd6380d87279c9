// SPDX-License-Identifier: MIT
#include "foldedrule/description.h"

#include "core/rule_colors.h"
#include "core/scales.h"
#include "foldedrule/model.h"

namespace rechenstab {

// Describes the folded rule as data: its bands, strips, cursor, practice kinds and loupe range,
// with a factory that makes a new model on each call. The description is built on the first call
// and shared from then on. Order matters in Bands: DF comes before C because its double-height
// body would otherwise cover C's ticks, and C skips its own body for the same reason. DF and CF
// ignore the scale mode, while C and D pass it on to their scale functions.
const RuleDescription& FoldedRuleDescription() {
    static const RuleDescription rule{
        .Id = "foldedrule",
        .Names = {"FoldedRuleName", "FoldedRuleName", "FoldedRuleName"},
        .BoxWidth = FoldedRuleModel::kBoxWidth,
        .BoxHeight = FoldedRuleModel::kBoxHeight,
        // DF paints the body of the whole slide; C is drawn onto it.
        .Bands = {{.ScaleIn = [](ScaleMode) -> const Scale& { return ScaleDF(); },
                   .Part = RulePart::Slide,
                   .Fill = SlideColor,
                   .Top = {22, 1, 0}},
                  {.ScaleIn = ScaleC,
                   .Part = RulePart::Slide,
                   .Fill = SlideColor,
                   .Top = {22, 2, 0},
                   .SkipBody = true},
                  {.ScaleIn = ScaleD, .Fill = StatorColor, .Top = {24, 3, 0}},
                  {.ScaleIn = [](ScaleMode) -> const Scale& { return ScaleCF(); },
                   .Fill = StatorColor,
                   .Top = {20, 0, 0}}},
        .SlideBodySpansTwoBands = true,
        // Two rows more at the top than the slide's body, two less at the bottom.
        .SlideStrips = {{{20, 1, 0}, {22, 3, 0}}},
        .Cursor = {.Shape = CursorShape::Solid, .Bottom = {38, 4, 0}},
        .SlideMeetsStator = {24, 3, 0},
        .PracticeKinds = {"pimul", "pidiv", "read"},
        .ReadScale = "CF",
        .Loupe = {kLeastLoupeMagnification, kDefaultLoupeMagnification,
                  kGreatestLoupeMagnification},
        .StartCursorX = kStartCursorX,
        .MakeModel = [] { return std::unique_ptr<RuleModel>(std::make_unique<FoldedRuleModel>()); },
    };
    return rule;
}

}  // namespace rechenstab
