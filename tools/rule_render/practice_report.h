// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/task.h"
#include "tools/rule_render/options.h"

namespace rechenstab {

// The series' tasks as the windows write them, one a line.
std::string SeriesListing(const SeriesChoice& series);

// The verdict on the setting, "Einstellung: richtig" or "Einstellung: falsch – " and what is
// off, for a task that needs one; with an answer also "Ergebnis: richtig", "Ergebnis: Komma
// falsch – …" or "Ergebnis: falsch – …". One line each.
std::string CheckReport(const Task& task, std::optional<double> answer, const DragState& drag,
                        const RuleMetrics& box);

// What a worksheet's key prints of a task at the setting: "read 19,5 … 19,6 exact 19,53", the
// results the practice accepts as read there at the readings' precision, and the exact one.
std::string SolveReport(const Task& task, const DragState& drag, const RuleMetrics& box);

}  // namespace rechenstab
