// SPDX-License-Identifier: MIT
#include "sliderule/model.h"

#include <algorithm>

#include "sliderule/readings.h"
#include "sliderule/scene.h"
#include "sliderule/setting_words.h"

namespace rechenstab {

SlideRuleModel::SlideRuleModel(ReadingsGrid& readings)
    : RuleModel(RuleKind::CD, kClientWidth, kBoxHeight), readings_(readings) {}

void SlideRuleModel::SetClientSize(int width, int height) {
    clientWidth_ = std::max(width, 0);
    clientHeight_ = std::max(height, 0);
    FitBox();
}

void SlideRuleModel::PB1DblClick() {
    panelVisible_ = !panelVisible_;
    FitBox();
}

void SlideRuleModel::FitBox() {
    SetBoxSize(clientWidth_, clientHeight_ - (panelVisible_ ? kPanelHeight : 0));
}

void SlideRuleModel::PB1Paintwmf(Canvas& canvas) {
    PaintSlideRuleScene(canvas, Drag(), mode_, readings_);
}

std::string SlideRuleModel::DescribeSetting() const {
    return SettingInWords(readings_, taskLineSpoken_ ? readings_.TaskLine() : std::string());
}

// The upper D's, under the hairline in the grid's bottom row.
std::string SlideRuleModel::ReadingOnDText() const {
    const std::string reading = readings_.Cell(2, 3);
    return reading == Text("NoReading") ? std::string() : reading;
}

void SlideRuleModel::ActivateBetweenFlagsAndPositions() {
    WriteReadingsHeaders(readings_);
}

}  // namespace rechenstab
