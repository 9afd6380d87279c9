// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

#include "core/rule_model.h"
#include "practice/demonstration.h"

namespace rechenstab::ui {

// Plays a demonstration on a rule: about sixty times a second it puts slide and cursor where
// the demonstration stands by then and has the rule painted, until its end or a stop. The rule
// counts as moving meanwhile, so that screen readers hear its words paced.
class DemonstrationPlayer {
public:
    static constexpr int kFrameMilliseconds = 16;

    // `paint` renders the model's setting and puts it on the screen.
    DemonstrationPlayer(RuleModel& model, std::function<void()> paint);

    // Starts from the demonstration's first moment; `finished` runs once it stands at its end.
    void Play(const Demonstration& demonstration, bool reducedMotion,
              std::function<void()> finished);
    // Leaves the rule where the demonstration has put it so far.
    void Stop();
    bool Playing() const { return playing_.has_value(); }

private:
    void Frame();

    RuleModel& model_;
    std::function<void()> paint_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::optional<Demonstration> playing_;
    bool reducedMotion_ = false;
    std::function<void()> finished_;
};

}  // namespace rechenstab::ui
