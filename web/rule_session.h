// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loupe_control.h"
#include "core/rule_description.h"
#include "core/rule_model.h"
#include "core/scale_mode.h"
#include "core/session_start.h"

namespace rechenstab {

// One rule's model as a web page drives it: built at the desktop window's default size, or as
// `start` asks, and activated, with every picture it shows kept as RGBA bytes for the page to
// copy.
class RuleSession {
public:
    explicit RuleSession(const RuleDescription& rule, const SessionStart& start = {});
    RuleSession(const RuleSession&) = delete;
    RuleSession& operator=(const RuleSession&) = delete;

    RuleModel& Model() { return *model_; }
    LoupeControl& Loupe() { return *loupe_; }
    // A rule without a choice of scale kind, readings or a task line ignores these and reads
    // as empty, its scales logarithmic.
    void SetLogarithmic(bool logarithmic);
    ScaleMode Mode() const { return model_->Mode(); }
    // Whether the words for screen readers end with the task line.
    void SpeakTaskLine(bool spoken) { model_->SetTaskLineSpoken(spoken); }
    const std::string& Cell(int column, int row);
    int RowCount() const { return int(model_->ReadingRows().size()); }
    const std::string& TaskLine();
    const std::string& RuleName() const { return ruleName_; }
    // Turns a school rule's slide over, where its back carries scales, and paints; a rule
    // without a back ignores this and never reads as turned.
    void TurnSlide();
    bool SlideTurned() const { return model_->SlideTurned(); }

    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    int PictureWidth() const { return width_; }
    int PictureHeight() const { return height_; }

private:
    std::unique_ptr<RuleModel> model_;
    std::optional<LoupeControl> loupe_;
    std::string ruleName_;
    std::vector<std::uint8_t> rgba_;
    int width_ = 0;
    int height_ = 0;
    // Cell() and TaskLine() hand out a reference that must outlive the call.
    std::string cell_;
    std::string taskLine_;
};

}  // namespace rechenstab
