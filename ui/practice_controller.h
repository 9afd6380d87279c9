// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "core/rule_description.h"
#include "core/rule_model.h"
#include "core/scale_mode.h"
#include "core/setting_values.h"
#include "practice/practice_session.h"
#include "ui/demonstration_player.h"
#include "ui/paint_box.h"
#include "ui/practice_panel.h"

namespace rechenstab::ui {

// What a window does for its practice that only the window can.
struct PracticeHooks {
    // Renders the model's setting and puts it on the screen: the window's PB1Paint.
    std::function<void()> paint;
    // The scales a task is set on; empty for a rule with one kind of scale.
    std::function<void(ScaleMode)> setMode;
    // Shows or hides the readings, which would give a result away before its check; empty for a
    // rule without them.
    std::function<void(bool)> showReadings;
};

// The practice in a window: a session on the window's rule, worked through its practice panel,
// checked against the rule's setting and played on the rule by "Zeigen".
class PracticeController {
public:
    // Takes over the box's mouse press, key and screen-reader value handlers, which the window
    // must have set: each first ends a demonstration under way.
    PracticeController(const RuleDescription& rule, PracticePanel& panel, PaintBox& box,
                       RuleModel& model, PracticeHooks hooks);

    const PracticeSession& Session() const { return session_; }
    bool Demonstrating() const { return player_.Playing(); }

    // After the window's activation has put the rule at its start: the first task's setting.
    void RuleActivated();
    // After the rule's box changed size from `before`, outside a drag: the setting keeps its
    // values, and one that was right stays right.
    void KeepSettingAcrossResize(KeptSetting& kept, const RuleMetrics& before);

private:
    void Choose();
    void Check();
    void Show();
    void Next();
    // The task at hand on the panel and, where it sets the rule, on the rule; `paint` puts the
    // rule on the screen, which activation leaves to the first paint.
    void StartTask(bool paint);
    void ShowScore();
    // The score as the panel shows it, in words that read well aloud.
    QString SpokenScore() const;

    PracticeSession session_;
    PracticePanel& panel_;
    RuleModel& model_;
    PracticeHooks hooks_;
    DemonstrationPlayer player_;
};

}  // namespace rechenstab::ui
