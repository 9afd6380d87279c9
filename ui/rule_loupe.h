// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include <functional>

#include "canvas/image.h"
#include "core/loupe_control.h"
#include "core/rule_model.h"
#include "ui/loupe_box.h"

namespace rechenstab::ui {

// A window's loupe: the strip, the button that shows or hides it, and what joins them to the
// rule. Hidden at first; the window places the strip and makes room for it.
class RuleLoupe {
public:
    // The button goes into `buttonParent` when there is one.
    RuleLoupe(RuleModel& model, QWidget* stripParent, QWidget* buttonParent);
    RuleLoupe(const RuleLoupe&) = delete;
    RuleLoupe& operator=(const RuleLoupe&) = delete;

    LoupeBox* Strip;
    // Null in a window without room for it.
    QPushButton* Button = nullptr;
    LoupeControl Control;

    // Runs after the loupe was shown or hidden, for the window to make room or give it back.
    std::function<void()> OnShownChanged;

    void SetShown(bool shown);
    void Toggle() { SetShown(!Control.Shown()); }
    // The room it takes below the rule, in logical pixels.
    int Height() const { return Control.Shown() ? kLoupeHeight : 0; }
    // Draws the strip afresh for the rule's setting now; the window calls it after each picture
    // of the rule.
    void Follow();

private:
    Image picture_;
    RuleModel& model_;
};

}  // namespace rechenstab::ui
