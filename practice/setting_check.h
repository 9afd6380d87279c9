// SPDX-License-Identifier: MIT
#pragma once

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

}  // namespace rechenstab
