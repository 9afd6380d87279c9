// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loupe_control.h"
#include "core/rule_model.h"
#include "core/scale_mode.h"
#include "sliderule/memory_grid.h"

namespace rechenstab {

class SlideRuleModel;

enum class WebProgram { SlideRule = 0, FoldedRule = 1 };

// One program's model as a web page drives it: built at the desktop window's default size and
// activated, with every picture it shows kept as RGBA bytes for the page to copy.
class RuleSession {
public:
    explicit RuleSession(WebProgram program);
    RuleSession(const RuleSession&) = delete;
    RuleSession& operator=(const RuleSession&) = delete;

    RuleModel& Model() { return *model_; }
    LoupeControl& Loupe() { return *loupe_; }
    // Only the C/D rule has a choice of scale kind, readings and a task line; for the folded
    // rule these change nothing and read as empty, its scales logarithmic.
    void SetLogarithmic(bool logarithmic);
    ScaleMode Mode() const;
    // Whether the words for screen readers end with the task line; see SlideRuleModel.
    void SpeakTaskLine(bool spoken);
    const std::string& Cell(int column, int row);
    const std::string& TaskLine() const;
    const std::string& RuleName() const { return ruleName_; }

    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    int PictureWidth() const { return width_; }
    int PictureHeight() const { return height_; }

private:
    MemoryReadingsGrid readings_;
    SlideRuleModel* slideRule_ = nullptr;
    std::unique_ptr<RuleModel> model_;
    std::optional<LoupeControl> loupe_;
    std::string ruleName_;
    std::vector<std::uint8_t> rgba_;
    int width_ = 0;
    int height_ = 0;
    // Cell() hands out a reference that must outlive the call.
    std::string cell_;
};

}  // namespace rechenstab
