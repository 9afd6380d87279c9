// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "core/drag.h"
#include "core/rule_description.h"
#include "core/rule_metrics.h"
#include "practice/setting_check.h"
#include "practice/shown_result.h"
#include "practice/solution.h"
#include "practice/task.h"

namespace rechenstab {

// Where the school tasks and the rule of three are set and read. Most put one line of the
// cursor over the operand on one scale and read under the hairline on another: x² from D on A,
// √x from A (the half its digits choose) on D, x³ and ∛x by K, 1/x from C on CI, sin and tan
// from S, T or, for small angles, ST on D, lg from D on L, √(1 − x²) from P on D, and a
// circle's area with the right side line over the diameter on D, read on A. The rule of three
// puts a on C over b on D and the hairline over c on C, reading x on D; a power puts a on the
// turned slide's LL over D's index and the hairline over the exponent on D, reading on LL.

// Whether the task moves the slide: reciprocals (C and CI are the slide's), the rule of three,
// powers.
bool SchoolNeedsSlide(TaskKind kind);

// Whether the task is set on the slide's back: powers.
bool NeedsTurnedSlide(TaskKind kind);

// Whether the rule carries every scale the task is set and read on: small angles want ST.
bool RuleCarries(const Task& task, const RuleDescription& rule);

// Each part at the pixel nearest its exact place; the slide stays at `slide` where the task
// leaves it free and the operand stands over the stator there.
Setting SchoolSolution(const Task& task, const RuleMetrics& box, std::int32_t slide);

SettingCheck CheckSchoolSetting(const Task& task, const DragState& drag, const RuleMetrics& box);

// The scale the result is read on and its own number there ("56,25" on A, "0,30" on L), with
// the power of ten that puts it where `exact` stands; a logarithm's characteristic is added to
// the reading instead.
ShownResult SchoolShownResult(const Task& task, const Setting& setting, const RuleMetrics& box,
                              double exact);

// How the solution is set and read, in the catalogue's words.
std::string SchoolSolutionWords(const Task& task, const Setting& solution, const RuleMetrics& box);

// The answer's tolerance: 0,5 % of the result, and a logarithm's at least 0,005, as L is read.
double SchoolAnswerTolerance(const Task& task, double exact);

}  // namespace rechenstab
