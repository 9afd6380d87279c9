// SPDX-License-Identifier: MIT
#pragma once

#include "core/rule_model.h"
#include "ui/paint_box.h"

namespace rechenstab::ui {

// The rule's setting as screen readers take it: D's reading under the hairline, with the words.
SliderSetting SliderSettingOf(const RuleModel& model);

// Lets screen readers follow the rule on `box`: a slider named after the rule that is told of
// every new setting, and whose value, set by a screen reader, moves the hairline to that reading
// on D. Both must outlive the box's use.
void ShowRuleToScreenReaders(PaintBox& box, RuleModel& model);

}  // namespace rechenstab::ui
