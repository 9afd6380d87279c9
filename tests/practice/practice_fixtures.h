// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/solution.h"
#include "practice/task.h"
#include "practice/worksheet_texts.h"

namespace rechenstab {

// The C/D rule's paint box at the window's default size: ScaleLength 1084.
inline const RuleMetrics kSlideRuleBox(1164, 539);

// A task written as the windows write it; a test's own texts must read.
inline Task Parsed(std::string_view text) {
    TaskRefusal refusal;
    const std::optional<Task> task = ParseTask(text, refusal);
    EXPECT_TRUE(task) << text << ": " << RefusalWords(refusal);
    return task.value_or(Task{});
}

inline DragState DragAt(Setting setting) {
    return {.SlideOffset = setting.slide, .CursorX = setting.cursor};
}

}  // namespace rechenstab
