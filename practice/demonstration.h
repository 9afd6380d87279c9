// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/solution.h"
#include "practice/task.h"

namespace rechenstab {

// A solution played from the learner's setting: the slide first, then the hairline, each in
// one step that any front end plays by asking where the rule stands at a moment.
class Demonstration {
public:
    static constexpr int kStepMilliseconds = 1000;

    enum class Part { Slide, Cursor };
    struct Step {
        Part part;
        std::int32_t from;
        std::int32_t to;
    };

    Demonstration(Setting start, std::vector<Step> steps, std::string words);

    const std::vector<Step>& Steps() const { return steps_; }
    int DurationMilliseconds() const { return int(steps_.size()) * kStepMilliseconds; }
    // Where slide and cursor stand `elapsed` milliseconds after the start. Each step eases in
    // and out over its second; with reduced motion it jumps at the second's start.
    Setting At(int elapsedMilliseconds, bool reducedMotion) const;
    Setting End() const { return At(DurationMilliseconds(), true); }
    // Said when the rule stands at the end: how the solution is set and read.
    const std::string& Words() const { return words_; }

private:
    Setting start_;
    std::vector<Step> steps_;
    std::string words_;
};

// From the drag state's setting to the task's solution; a part that already stands where the
// solution wants it, or that the task does not need, takes no step.
Demonstration Demonstrate(const Task& task, const DragState& current, const RuleMetrics& box);

}  // namespace rechenstab
