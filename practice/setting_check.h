// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/task.h"

namespace rechenstab {

// How far a part may stand from its exact place and still count: half the graduation there
// (0,01 below 1,5, 0,02 below 3, 0,05 above on a logarithmic scale, 0,05 units on a linear one),
// at least 1 and at most 3 pixels.
double SettingTolerance(double valueOnScale, ScaleMode mode, std::int64_t scaleLength);

struct SettingCheck {
    bool right = false;
    // What is off and where it stands, in German, one clause per part: "der Index der Zunge
    // steht über 2,25 auf D, gesucht ist 2,3". Empty when right.
    std::string faults;
    // The power of ten a sum's or difference's terms are set in: the one of TermPowers the
    // setting is right in, else the least. 0 for the other kinds.
    int termPower = 0;
};

// Checks the parts the task needs from the positions: the slide's index (either one) over the
// first operand on D, the hairline over the second on C (any copy), or over the value on D or
// CF; a sum's or difference's terms in any of their TermPowers. A reading task with a value
// needs its hairline where the task put it, within the same half graduation; one without
// leaves the setting to the learner.
SettingCheck CheckSetting(const Task& task, const DragState& drag, const RuleMetrics& box);

// A resize keeps a setting's values, but their pixels on the new box may lie past the
// tolerance of a setting that was right near its edge: rounding adds half a pixel, and the
// least tolerance of a pixel on a small box spans values a larger box's finer pixels judge more
// strictly. For a setting right on `before` as `was` and no longer right on `after` as `now`:
// the right one nearest `now`, within eight pixels of slide and cursor each. None where `now`
// is right, or `was` was not.
std::optional<DragState> KeptRight(const Task& task, const DragState& was,
                                   const RuleMetrics& before, const DragState& now,
                                   const RuleMetrics& after);

}  // namespace rechenstab
