// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/rule_metrics.h"
#include "practice/solution.h"
#include "practice/task.h"

namespace rechenstab {

// What the rule shows of a task's result at a setting, as its readings write it: the scale's
// own number where the result is read, and the power of ten that puts it where the exact result
// stands. The decimal point is the learner's: 1,56 read for 0,46 · 340 shows 156.
struct ShownResult {
    // D (CF for x : π and a reading on CF) under the hairline for a product, a sum, x · π and a
    // reading, under C's index for a quotient and a difference: 1 … 10 on a logarithmic scale,
    // units on a linear one, past 10 where the result stands on the lower copy.
    double onScale = 0;
    int power = 0;

    double Value() const;
    // Half the last of the two decimals the readings write, at the result's power: what a
    // reading may be off from the place it reads.
    double HalfDigit() const;
    // The two decimals the readings show, the comma moved by `power`: "15,6", "0,0003".
    std::string Text() const;
};

// At `setting`, for a task whose exact result is `exact` (for a reading, the value it reads);
// a sum's or difference's terms set in `termPower`.
ShownResult ShownResultAt(const Task& task, const Setting& setting, const RuleMetrics& box,
                          double exact, int termPower);

}  // namespace rechenstab
