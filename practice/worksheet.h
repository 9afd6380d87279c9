// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/print_size.h"
#include "core/rule_description.h"
#include "core/rule_metrics.h"
#include "core/scale_mode.h"
#include "practice/solution.h"
#include "practice/task.h"

namespace rechenstab {

// A sheet holds 1 … kMaxWorksheetTasks tasks: two to an A4 page, and the key as many again.
constexpr int kMaxWorksheetTasks = 20;

// The most characters of written tasks a sheet takes: twenty tasks of long numbers, each with
// blanks around its parts, stay far below.
constexpr int kMaxWorksheetText = 2000;

// The rule pictures on the sheet: this many millimetres wide (A4 upright with 15 mm margins)
// at kWorksheetDpi, as rule-render --width-mm draws them.
constexpr double kWorksheetPictureMm = 180;
constexpr int kWorksheetDpi = 300;

// The results a careful reading at a setting gives and the practice accepts there, written
// at the precision the readings show on that scale ("19,5" and "19,6" for 8,72 · 2,24): every
// value from `least` to `most` in steps of the readings' last digit is right, the next step
// beyond either is not. A reading task's are what the hairline shows.
struct AcceptedReadings {
    std::string least;
    std::string most;
};
AcceptedReadings AcceptedAt(const Task& task, const Setting& setting, const RuleMetrics& box);
// "19,5 … 19,6", or the one value where both are the same.
std::string RangeText(const AcceptedReadings& readings);

// One task of a worksheet with all the sheet and its key print of it.
struct WorksheetItem {
    Task task;
    // The task as the windows write it: the key's line.
    std::string text;
    // The task as ParseTask reads it back, for a page to hand on: TaskSyntax.
    std::string syntax;
    // What the sheet asks: the same, but a reading task without its value, which the rule in
    // the picture shows ("Ablesen D", "Ablesen D, zwischen 10 und 100").
    std::string prompt;
    const RuleDescription* rule;
    ScaleMode mode;
    // The picture to work on: the rule as activation leaves it, or for a reading task with the
    // hairline over the value to read, as the practice sets it.
    Setting start;
    Setting solution;
    // What the key accepts as read at the solution: "15,6 … 15,7" for 4,6 · 3,4.
    AcceptedReadings read;
    // The exact result as the practice writes results, four significant figures; for a reading
    // task the value the hairline was put over.
    std::string exact;
};

WorksheetItem MakeWorksheetItem(const Task& task);
// The same on a rule that offers the task's kind, where several do: the rule of three.
WorksheetItem MakeWorksheetItem(const Task& task, const RuleDescription& rule);

// The exact result as the key writes it, four significant figures ("19,53"); for a reading task
// the value the hairline is put over.
std::string ExactText(const Task& task);

// The series' first `count` tasks; `scale` as MakeSeries takes it.
std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           ReadScale scale = ReadScale::D);
// The series on `rule`, pictures and solutions on its start box.
std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           const RuleDescription& rule);

// Why written tasks make no sheet: none at all, more than kMaxWorksheetTasks, a text longer
// than kMaxWorksheetText characters, a reading task without its value, or a task ParseTask
// refuses.
struct WorksheetRefusal {
    enum class Reason { NoTasks, TooManyTasks, TooLong, ReadWithoutValue, Task };
    Reason reason = Reason::NoTasks;
    // Which task, from 1, and how many the text holds.
    int task = 0;
    int count = 0;
    TaskRefusal refusal;
};

// Tasks written as ParseTask reads them, separated by ";": "2,3·3,4;7,2:2,4". Empty, with
// `refusal` saying which and why, where they make no sheet.
std::optional<std::vector<WorksheetItem>> WrittenWorksheet(std::string_view text,
                                                           WorksheetRefusal& refusal);

// How a rule's start box is drawn to print kWorksheetPictureMm wide at kWorksheetDpi.
PrintSize WorksheetPrintSize(const RuleDescription& rule);

}  // namespace rechenstab
