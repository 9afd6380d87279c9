// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/print_size.h"
#include "core/program.h"
#include "core/rule_metrics.h"
#include "core/scale_mode.h"
#include "practice/solution.h"
#include "practice/task.h"

namespace rechenstab {

// A sheet holds 1 … kMaxWorksheetTasks tasks: two to an A4 page, and the key as many again.
constexpr int kMaxWorksheetTasks = 20;

// The rule pictures on the sheet: this many millimetres wide (A4 upright with 15 mm margins)
// at kWorksheetDpi, as rule-render --width-mm draws them.
constexpr double kWorksheetPictureMm = 180;
constexpr int kWorksheetDpi = 300;

// One task of a worksheet with all the sheet and its key print of it.
struct WorksheetItem {
    Task task;
    // The task as the windows write it: the key's line.
    std::string text;
    // What the sheet asks: the same, but a reading task without its value, which the rule in
    // the picture shows ("Ablesen D", "Ablesen D, zwischen 10 und 100").
    std::string prompt;
    Program program;
    ScaleMode mode;
    // The picture to work on: the rule as activation leaves it, or for a reading task with the
    // hairline over the value to read, as the practice sets it.
    Setting start;
    Setting solution;
    // The digits the result's scale shows at the solution, with two decimals as the readings
    // show them, the decimal point put where the exact result has it: 1,56 read for 4,6 · 3,4
    // is "15,6".
    std::string read;
    // The exact result as the practice writes results, four significant figures; for a reading
    // task the value the hairline was put over.
    std::string exact;
};

// The paint box a program has at its window's default size.
RuleMetrics DefaultBox(Program program);

WorksheetItem MakeWorksheetItem(const Task& task);

// The series' first `count` tasks; `scale` as MakeSeries takes it.
std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           ReadScale scale = ReadScale::D);

// Tasks written as ParseTask reads them, separated by ";": "2,3·3,4;7,2:2,4". Empty on a
// malformed task, none at all or more than kMaxWorksheetTasks; `error` then says which and why
// in one line ("task 2 of 3: no operation in …").
std::optional<std::vector<WorksheetItem>> WrittenWorksheet(std::string_view text,
                                                           std::string& error);

// How a program's default paint box is drawn to print kWorksheetPictureMm wide at kWorksheetDpi.
PrintSize WorksheetPrintSize(Program program);

}  // namespace rechenstab
