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

}  // namespace rechenstab
