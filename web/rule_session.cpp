// SPDX-License-Identifier: MIT
#include "web/rule_session.h"

#include "web/rgba_bytes.h"

namespace rechenstab {

// Ties the model to the page: each picture the model shows passes through OnShow into rgba_,
// width_ and height_, which the getters then read without painting. The handler holds this
// session's address, so the session must stay where it was built.
RuleSession::RuleSession(const RuleDescription& rule, const SessionStart& start)
    : model_(StartSession(rule, start)), ruleName_(model_->RuleName()) {
    model_->OnShow = [this](const Image& picture) {
        CopyAsRgba(picture, rgba_);
        width_ = picture.Width();
        height_ = picture.Height();
    };
    loupe_.emplace(*model_);
}

void RuleSession::SetLogarithmic(bool logarithmic) {
    model_->SetScaleMode(logarithmic ? ScaleMode::Logarithmic : ScaleMode::Linear);
}

const std::string& RuleSession::Cell(int column, int row) {
    const std::vector<std::vector<std::string>> rows = model_->ReadingRows();
    // The row is checked first, because the column's check already indexes rows[row].
    const bool inside = row >= 0 && std::size_t(row) < rows.size() && column >= 0 &&
                        std::size_t(column) < rows[std::size_t(row)].size();
    cell_ = inside ? rows[std::size_t(row)][std::size_t(column)] : std::string();
    return cell_;
}

void RuleSession::TurnSlide() {
    const bool turned = !model_->SlideTurned();
    model_->SetSlideTurned(turned);
    // Reads the side back: a model that refused the turn still gives the old one, and nothing is
    // repainted.
    if (model_->SlideTurned() == turned)
        model_->PB1Paint();
}

const std::string& RuleSession::TaskLine() {
    taskLine_ = model_->TaskLine().value_or(std::string());
    return taskLine_;
}

}  // namespace rechenstab
