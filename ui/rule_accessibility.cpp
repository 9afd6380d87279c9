// SPDX-License-Identifier: MIT
#include "ui/rule_accessibility.h"

#include "ui/rule_keys.h"

namespace rechenstab::ui {

// Joins rule and slider in both directions: a changed setting is read from the model afresh and
// pushed to the box, and a value set on the box moves the model's hairline.
SliderSetting SliderSettingOf(const RuleModel& model) {
    return {double(model.HairlineX()), double(model.HairlineMin()), double(model.HairlineMax()),
            QString::fromStdString(model.SettingText())};
}

void ShowRuleToScreenReaders(PaintBox& box, RuleModel& model) {
    box.setAccessibleName(QString::fromStdString(model.RuleName()));
    box.SetKeyHelp(RuleKeysDescription());
    model.OnSettingChanged = [&box, &model] { box.SetSliderSetting(SliderSettingOf(model)); };
    box.OnSetValue = [&model](double x) { model.PutHairlineAt(x); };
}

}  // namespace rechenstab::ui
