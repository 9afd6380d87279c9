// SPDX-License-Identifier: MIT
#include "sliderule/model.h"

#include <algorithm>

#include "sliderule/description.h"
#include "sliderule/readings.h"
#include "sliderule/scene.h"
#include "sliderule/setting_words.h"

namespace rechenstab {

// Keeps the box's size, the panel and the readings of the slide rule in step. Sizes and the
// double-click end in FitBox, which gives the box what the panel leaves. A paint writes the
// readings into the grid, and the spoken words, the rows and D's reading are taken from there, so
// they are as old as the last paint.
SlideRuleModel::SlideRuleModel() : SlideRuleModel(own_) {}

// The tap keeps a reference, so a window's grid must outlive the model.
SlideRuleModel::SlideRuleModel(ReadingsGrid& readings)
    : RuleModel(SlideRuleDescription()), readings_(readings) {}

void SlideRuleModel::SetPaintBoxSize(int width, int height) {
    // Adds what FitBox takes off again: a box height of 539 makes a client of 684 with the panel
    // shown.
    SetClientSize(width, height + (panelVisible_ ? kPanelHeight : 0));
}

std::vector<std::vector<std::string>> SlideRuleModel::ReadingRows() const {
    std::vector<std::vector<std::string>> rows(MemoryReadingsGrid::kRows);
    for (int row = 0; row < MemoryReadingsGrid::kRows; ++row)
        for (int column = 0; column < MemoryReadingsGrid::kColumns; ++column)
            rows[std::size_t(row)].push_back(readings_.Cell(column, row));
    return rows;
}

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
