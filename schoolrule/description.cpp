// SPDX-License-Identifier: MIT
#include "schoolrule/description.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string_view>

#include "core/rule_colors.h"
#include "schoolrule/model.h"
#include "schoolrule/scales.h"

namespace rechenstab {
namespace {

// A scale's letters as a template argument, so that a band's scale is a plain function.
template <std::size_t N>
struct Letters {
    constexpr Letters(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            Text[i] = text[i];
    }
    char Text[N] = {};
};

template <Letters Name>
const Scale& Named(ScaleMode) {
    return SchoolScale(Name.Text);
}

// Ten bands of h: three of the upper stator from row 20, three of the slide two rows lower,
// four of the lower stator two rows lower again; each part is one body.
template <Letters Name>
BandDescription Band(RulePart part, std::int64_t index, int bodyBands = 0, bool onBack = false) {
    const std::int64_t rows = part == RulePart::Slide ? 22 : index < 3 ? 20 : 24;
    return {.ScaleIn = Named<Name>,
            .Part = part,
            .Fill = part == RulePart::Slide ? SlideColor : StatorColor,
            .Top = {rows, index, 0},
            .SkipBody = bodyBands == 0,
            .BodyBands = bodyBands == 0 ? 1 : bodyBands,
            .OnBack = onBack};
}

// The practice's kinds on both systems, and Darmstadt's two more for P and LL1 … LL3.
const std::vector<std::string_view> kSchoolKinds = {"square",     "root",      "cube", "cuberoot",
                                                    "reciprocal", "sin",       "tan",  "log",
                                                    "circle",     "proportion"};
const std::vector<std::string_view> kDarmstadtKinds = [] {
    std::vector<std::string_view> kinds = kSchoolKinds;
    kinds.insert(kinds.end(), {"pythagoras", "power"});
    return kinds;
}();

constexpr RulePart kStator = RulePart::Stator;
constexpr RulePart kSlide = RulePart::Slide;

RuleDescription SchoolRule(std::string_view id, std::string_view system,
                           std::vector<BandDescription> lowerStator,
                           std::vector<BandDescription> back, std::vector<std::string_view> kinds,
                           std::unique_ptr<RuleModel> (*makeModel)()) {
    std::vector<BandDescription> bands = {
        Band<"L">(kStator, 0, 3), Band<"K">(kStator, 1), Band<"A">(kStator, 2),
        Band<"B">(kSlide, 3, 3),  Band<"CI">(kSlide, 4), Band<"C">(kSlide, 5),
    };
    bands.insert(bands.end(), lowerStator.begin(), lowerStator.end());
    bands.insert(bands.end(), back.begin(), back.end());
    return {
        .Id = id,
        .Program = "schoolrule",
        .System = system,
        .Names = {"SchoolRuleName", "SchoolRuleName", "SchoolRuleName"},
        .BoxWidth = SchoolRuleModel::kBoxWidth,
        .BoxHeight = SchoolRuleModel::kBoxHeight,
        .Bands = std::move(bands),
        .Division = {.Bands = 10, .SpareRows = 50},
        .SlideStrips = {{{22, 3, 0}, {24, 6, 0}}},
        .ReadingsPanel = true,
        .Cursor = {.Shape = CursorShape::Framed, .Bottom = {26, 10, 0}},
        // A diameter under the right side line on D has its circle's area on A under the
        // hairline: the lines stand log(4/pi)/2 scale lengths apart.
        .SideLineFraction = std::log10(4 / std::numbers::pi) / 2,
        .SideLineStrips = {{{20, 2, 0}, {22, 4, 0}}, {{22, 5, 0}, {24, 7, 0}}},
        .SlideMeetsStator = {24, 6, 0},
        .PracticeKinds = std::move(kinds),
        .ReadScale = "D",
        .StartCursorX = kStartCursorX,
        .MakeModel = makeModel,
    };
}

}  // namespace

const RuleDescription& RietzRuleDescription() {
    static const RuleDescription rule =
        SchoolRule("schoolrule-rietz", "rietz",
                   {Band<"D">(kStator, 6, 4), Band<"S">(kStator, 7), Band<"ST">(kStator, 8),
                    Band<"T">(kStator, 9)},
                   {}, kSchoolKinds, [] {
                       return std::unique_ptr<RuleModel>(
                           std::make_unique<SchoolRuleModel>(RietzRuleDescription()));
                   });
    return rule;
}

const RuleDescription& DarmstadtRuleDescription() {
    static const RuleDescription rule =
        SchoolRule("schoolrule-darmstadt", "darmstadt",
                   {Band<"D">(kStator, 6, 4), Band<"P">(kStator, 7), Band<"S">(kStator, 8),
                    Band<"T">(kStator, 9)},
                   {Band<"LL1">(kSlide, 3, 3, true), Band<"LL2">(kSlide, 4, 0, true),
                    Band<"LL3">(kSlide, 5, 0, true)},
                   kDarmstadtKinds, [] {
                       return std::unique_ptr<RuleModel>(
                           std::make_unique<SchoolRuleModel>(DarmstadtRuleDescription()));
                   });
    return rule;
}

}  // namespace rechenstab
