// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "practice/task.h"

namespace rechenstab {

// The kinds of the school rules and the rule of three.
bool IsSchoolKind(TaskKind kind);

// How TaskSyntax writes a school task, "2,5²", "sin 30°", "2 : 3 = 4 : x", and the same in the
// catalogue's words.
std::string SchoolSyntax(const Task& task);
std::string SchoolText(const Task& task);

// A school task read back, also without blanks, with "-" for "−", "^2" for "²", "^3" for "³",
// "^-1" for "⁻¹", "sqrt" for "√" and angles without "°". None where the text is no school
// task at all; `refusal` is then untouched. A school task the rule cannot set is refused, with
// the task set to none.
std::optional<std::optional<Task>> ParseSchoolTask(std::string_view text, TaskRefusal& refusal);

// Why a school task cannot be set: its operands' ranges, none when it can.
std::optional<TaskRefusal::Reason> SchoolUnsettableReason(const Task& task);

std::optional<double> SchoolExactResult(const Task& task);

}  // namespace rechenstab
