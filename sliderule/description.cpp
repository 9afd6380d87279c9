// SPDX-License-Identifier: MIT
#include "sliderule/description.h"

#include "core/rule_colors.h"
#include "core/scales.h"
#include "sliderule/model.h"

namespace rechenstab {

const RuleDescription& SlideRuleDescription() {
    static const RuleDescription rule{
        .Id = "sliderule",
        .Names = {"SlideRuleName", "SlideRuleName", "SlideRuleName"},
        .BoxWidth = SlideRuleModel::kClientWidth,
        .BoxHeight = SlideRuleModel::kBoxHeight,
        // The lower rule continues the slide one scale length to either side, so a result that
        // runs off the stator is read on the other copy; its linear D band counts on from 10.
        .Bands =
            {{.ScaleIn = ScaleC, .Part = RulePart::Slide, .Fill = SlideColor, .Top = {20, 0, 0}},
             {.ScaleIn = ScaleD, .Fill = StatorColor, .Top = {22, 1, 0}},
             {.ScaleIn = ScaleC,
              .Part = RulePart::Slide,
              .Fill = SlideColor,
              .Top = {0, 0, 1},
              .ScaleLengthsAside = 1},
             {.ScaleIn = ScaleC,
              .Part = RulePart::Slide,
              .Fill = SlideColor,
              .Top = {0, 0, 1},
              .ScaleLengthsAside = -1},
             {.ScaleIn = LowerScaleD, .Fill = StatorColor, .Top = {2, 1, 1}}},
        .OffersLinear = true,
        // The C bands of both copies.
        .SlideStrips = {{{20, 0, 0}, {22, 1, 0}}, {{0, 0, 1}, {2, 1, 1}}},
        .ReadingsPanel = true,
        .Cursor = {.Shape = CursorShape::Framed, .Bottom = {0, 2, 1}},
        .SlideMeetsStator = {22, 1, 0},
        .PracticeKinds = {"mul", "div", "add", "sub", "read", "proportion"},
        .ReadScale = "D",
        .Loupe = {kLeastLoupeMagnification, kDefaultLoupeMagnification,
                  kGreatestLoupeMagnification},
        .StartCursorX = kStartCursorX,
        .MakeModel = [] { return std::unique_ptr<RuleModel>(std::make_unique<SlideRuleModel>()); },
    };
    return rule;
}

}  // namespace rechenstab
