// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "core/catalogue.h"
#include "core/rule_model.h"

namespace rechenstab {

// The CF/DF rule between input and picture: the rule model on a paint box that fills the
// window, and the menu command that closes it.
class FoldedRuleModel : public RuleModel {
public:
    static constexpr int kBoxWidth = 911;
    static constexpr int kBoxHeight = 428;

    FoldedRuleModel();

    // Asked to close the window, and with it the program.
    std::function<void()> OnClose;
    // The hidden menu item behind Esc.
    void m1Click() {
        if (OnClose)
            OnClose();
    }

protected:
    void PB1Paintwmf(Canvas& canvas) override;
    std::string DescribeSetting() const override;
    std::string ReadingOnDText() const override;
};

}  // namespace rechenstab
