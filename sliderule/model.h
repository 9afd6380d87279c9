#pragma once

#include "core/rule_model.h"
#include "core/scale_mode.h"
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

    explicit SlideRuleModel(ReadingsGrid& readings);

    // The area the paint box and the bottom panel share; the box gets what the panel leaves.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    bool PanelVisible() const { return panelVisible_; }

    ScaleMode Mode() const { return mode_; }
    // Takes effect at the next paint.
    void SetScaleMode(ScaleMode mode) { mode_ = mode; }

    // Hides or shows the bottom panel; the box's new size is drawn at the next paint.
    void PB1DblClick();

protected:
    void PB1Paintwmf(Canvas& canvas) override;
    void ActivateBetweenFlagsAndPositions() override;

private:
    void FitBox();

    ReadingsGrid& readings_;
    int clientWidth_ = kClientWidth;
    int clientHeight_ = kClientHeight;
    bool panelVisible_ = true;
    ScaleMode mode_ = ScaleMode::Logarithmic;
};

}  // namespace rechenstab
