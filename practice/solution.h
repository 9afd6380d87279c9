// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/task.h"

namespace rechenstab {

struct Setting {
    std::int32_t slide;
    std::int32_t cursor;
};

// The slide and cursor that solve the task on a rule of this size, each at the pixel nearest its
// exact place: for a · b the slide's left index over a on D and the hairline over b on C, on the
// lower copy where the product runs past the stator; for a : b the hairline over a on D and b on
// C under it; a + b and a − b alike on linear scales; x · π with the hairline over x on CF, x : π
// over x on D; a reading task with the hairline over its value. Where a task does not need the
// slide, it stays at `slide`.
Setting SolutionSetting(const Task& task, const RuleMetrics& box, std::int32_t slide = 0);

// Whether the task asks anything of the slide.
bool NeedsSlide(const Task& task);

// What a reading task's answer is at this setting: the value under the hairline on its scale,
// in the decade of the task's value.
double ReadingResult(const Task& task, const DragState& drag, const RuleMetrics& box);

}  // namespace rechenstab
