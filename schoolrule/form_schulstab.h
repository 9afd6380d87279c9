// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPushButton>

#include <span>
#include <string_view>

#include "core/rule_description.h"
#include "schoolrule/model.h"
#include "ui/panel.h"
#include "ui/radio_group.h"
#include "ui/rule_window.h"
#include "ui/string_grid.h"
#include "ui/with_practice.h"

namespace rechenstab {

// The school rule window: the rule drawn in PB1 and under it a panel with the choice of system,
// the button that turns the slide over (where it has a back), the loupe's button and the readings
// of every scale. With practice, the practice panel comes under the rule instead and holds both
// buttons; the system is the one the window opened with, and the readings, which would give results
// away, are not shown.
class TSchulstab : public ui::RuleWindow {
public:
    // The panel's height under the rule: the readings table and its margins.
    static constexpr int kPanelHeight = 196;

    // The rules the chooser offers, in its order; Rietz first.
    static std::span<const RuleDescription* const> Systems();
    // The rule of the system named as on the command line ("rietz"), null for no such system.
    static const RuleDescription* SystemNamed(std::string_view system);

    // Whether `rule`'s window opens with the practice `asked` for: only a rule with kinds of task.
    static ui::WithPractice PracticeOn(const RuleDescription& rule, ui::WithPractice asked);

    explicit TSchulstab(const RuleDescription& rule, ui::WithPractice asked = ui::WithPractice::No,
                        QWidget* parent = nullptr);
    ~TSchulstab() override;

    ui::Panel* Panel3 = nullptr;
    ui::RadioGroup* RG1 = nullptr;
    // Only while the slide has a back.
    QPushButton* TurnButton = nullptr;
    ui::StringGrid* SG1 = nullptr;
    QLabel* Label3 = nullptr;

    // Everything the window does between an input and a picture; the handlers delegate to it.
    SchoolRuleModel Model;

    // The system of Systems() at `index`, the slide and cursor kept where they stand.
    void ChooseSystem(int index);
    void TurnClick();

protected:
    void SizeModel(int width, int boxHeight) override;
    bool WindowKey(int key, Qt::KeyboardModifiers modifiers) override;
    int UnderRuleHeight() const override { return kPanelHeight; }
    void PlaceUnderRule(int top) override;

private:
    // What the rule's own controls show for the system now: the turn button and its key help.
    void FollowSystem();
    void MakeTurnButton();
    void ShowReadings();

    QString keyHelp_;
};

}  // namespace rechenstab
