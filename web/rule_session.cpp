// SPDX-License-Identifier: MIT
#include "web/rule_session.h"

#include "foldedrule/model.h"
#include "sliderule/model.h"
#include "web/rgba_bytes.h"

namespace rechenstab {

RuleSession::RuleSession(WebProgram program) {
    if (program == WebProgram::SlideRule) {
        auto slideRule = std::make_unique<SlideRuleModel>(readings_);
        slideRule_ = slideRule.get();
        model_ = std::move(slideRule);
    } else {
        model_ = std::make_unique<FoldedRuleModel>();
    }
    model_->OnShow = [this](const Image& picture) {
        CopyAsRgba(picture, rgba_);
        width_ = picture.Width();
        height_ = picture.Height();
    };
    loupe_.emplace(*model_);
    ruleName_ = model_->RuleName();
    model_->FormActivate();
}

void RuleSession::SetLogarithmic(bool logarithmic) {
    if (slideRule_)
        slideRule_->SetScaleMode(logarithmic ? ScaleMode::Logarithmic : ScaleMode::Linear);
}

ScaleMode RuleSession::Mode() const {
    return slideRule_ ? slideRule_->Mode() : ScaleMode::Logarithmic;
}

void RuleSession::SpeakTaskLine(bool spoken) {
    if (slideRule_)
        slideRule_->SetTaskLineSpoken(spoken);
}

const std::string& RuleSession::Cell(int column, int row) {
    cell_ = slideRule_ ? readings_.Cell(column, row) : std::string();
    return cell_;
}

const std::string& RuleSession::TaskLine() const {
    static const std::string kNone;
    return slideRule_ ? readings_.TaskLine() : kNone;
}

}  // namespace rechenstab
