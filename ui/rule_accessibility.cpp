// SPDX-License-Identifier: MIT
#include "ui/rule_accessibility.h"

#include "ui/rule_keys.h"

namespace rechenstab::ui {

// Links the rule's model and its box both ways: new settings go out as D's reading with words, and
// a value set by a screen reader comes back as a hairline move.
SliderSetting SliderSettingOf(const RuleModel& model) {
    const RuleModel::ScaleReading d = model.ReadingOnD();
    return {d.Value, d.Minimum, d.Maximum, d.Step, QString::fromStdString(model.SettingText())};
}

void ShowRuleToScreenReaders(PaintBox& box, RuleModel& model) {
    box.setAccessibleName(QString::fromStdString(model.RuleName()));
    box.SetKeyHelp(RuleKeysDescription());
    model.OnSettingChanged = [&box, &model] { box.SetSliderSetting(SliderSettingOf(model)); };
    // PracticeController wraps this handler, so it must be set before the controller is built.
    box.OnSetValue = [&model](double value) { model.PutHairlineOnD(value); };
}

}  // namespace rechenstab::ui
