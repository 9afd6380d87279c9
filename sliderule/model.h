// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"
#include "core/rule_model.h"
#include "core/scale_mode.h"
#include "sliderule/memory_grid.h"
#include "sliderule/readings_grid.h"

namespace rechenstab {

// The C/D rule between input and picture: the rule model with the scale kind, the bottom
// panel that shares the client area with the paint box, and the readings and task line it
// writes into `readings` at every paint.
class SlideRuleModel : public RuleModel {
public:
    static constexpr int kClientWidth = 1164;
    static constexpr int kClientHeight = 684;
    static constexpr int kPanelHeight = 145;
    // The paint box's height above the panel at the window's start size.
    static constexpr int kBoxHeight = kClientHeight - kPanelHeight;

    // With the readings kept in the model, or written to the window's `readings` too.
    SlideRuleModel();
    explicit SlideRuleModel(ReadingsGrid& readings);

    // The area the paint box and the bottom panel share; the box gets what the panel leaves.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    bool PanelVisible() const { return panelVisible_; }
    // The box with the panel, while shown, under it.
    void SetPaintBoxSize(int width, int height) override;

    ScaleMode Mode() const override { return mode_; }
    void SetScaleMode(ScaleMode mode) override { mode_ = mode; }

    // Hides or shows the bottom panel; the box's new size is drawn at the next paint.
    void PB1DblClick();

    // Whether the words for screen readers end with the task line. A practice leaves it out
    // until its task is checked, as it hides the line on the screen. Takes effect at the next
    // paint.
    void SetTaskLineSpoken(bool spoken) override { taskLineSpoken_ = spoken; }

    std::vector<std::vector<std::string>> ReadingRows() const override;
    std::optional<std::string> TaskLine() const override { return readings_.TaskLine(); }

protected:
    void PB1Paintwmf(Canvas& canvas) override;
    void ActivateBetweenFlagsAndPositions() override;
    std::string DescribeSetting() const override;
    std::string ReadingOnDText() const override;
    bool LinearD() const override { return mode_ == ScaleMode::Linear; }

private:
    // Passes every text on to the window's grid and keeps the task line, which the grid
    // cannot be asked for.
    class TaskLineTap : public ReadingsGrid {
    public:
        explicit TaskLineTap(ReadingsGrid& grid) : grid_(grid) {}
        void SetCell(int column, int row, const std::string& text) override {
            grid_.SetCell(column, row, text);
        }
        std::string Cell(int column, int row) const override { return grid_.Cell(column, row); }
        void SetTaskLine(const std::string& text) override {
            taskLine_ = text;
            grid_.SetTaskLine(text);
        }
        const std::string& TaskLine() const { return taskLine_; }

    private:
        ReadingsGrid& grid_;
        std::string taskLine_;
    };

    void FitBox();

    // Declared before the tap that may write to it.
    MemoryReadingsGrid own_;
    TaskLineTap readings_;
    int clientWidth_ = kClientWidth;
    int clientHeight_ = kClientHeight;
    bool panelVisible_ = true;
    bool taskLineSpoken_ = true;
    ScaleMode mode_ = ScaleMode::Logarithmic;
};

}  // namespace rechenstab
