// SPDX-License-Identifier: MIT
#include "schoolrule/model.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/rule_scene.h"

namespace rechenstab {

// Keeps the slide's side and the readings of the last paint on top of the general rule model.
// Painting draws the rule and takes the readings in one go, and the table and the spoken
// description use those stored readings, so a change shows there after the next paint.
SchoolRuleModel::SchoolRuleModel(const RuleDescription& rule) : RuleModel(rule) {}

bool SchoolRuleModel::SlideHasBack() const {
    return std::any_of(Rule().Bands.begin(), Rule().Bands.end(),
                       [](const BandDescription& band) { return band.OnBack; });
}

void SchoolRuleModel::TurnSlide() {
    if (!SlideHasBack())
        return;
    slideTurned_ = !slideTurned_;
    PB1Paint();
}

void SchoolRuleModel::SetSystem(const RuleDescription& rule) {
    SwitchRule(rule);
    // Asked after SwitchRule, so SlideHasBack looks at the new rule. Going from a turned Darmstadt
    // to Rietz clears the flag, and Darmstadt then comes back with its front up.
    slideTurned_ = slideTurned_ && SlideHasBack();
}

std::vector<std::vector<std::string>> SchoolRuleModel::ReadingRows() const {
    std::vector<std::vector<std::string>> rows;
    for (const HairlineReading& reading : readings_)
        rows.push_back({std::string(reading.Scale), ReadingText(reading)});
    return rows;
}

void SchoolRuleModel::PB1Paintwmf(Canvas& canvas) {
    PaintRuleScene(canvas, Rule(), Drag(), ScaleMode::Logarithmic, slideTurned_);
    // Uses the size of the canvas just painted, so the readings belong to that picture.
    readings_ =
        ReadHairline(Rule(), Drag(), Rule().Box(canvas.Width(), canvas.Height()), slideTurned_);
}

std::string SchoolRuleModel::DescribeSetting() const {
    if (Metrics().ScaleLength <= 0)
        return Text("HairlineNoScale");
    return ReadingsInWords(readings_);
}

std::string SchoolRuleModel::ReadingOnDText() const {
    for (const HairlineReading& reading : readings_)
        if (reading.Scale == "D" && reading.Value)
            return FormatNumber(*reading.Value, 1, 2);
    return {};
}

}  // namespace rechenstab
