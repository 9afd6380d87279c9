// SPDX-License-Identifier: MIT
#include "practice/worksheet.h"

#include <algorithm>
#include <cmath>

#include "canvas/trim.h"
#include "core/catalogue.h"
#include "practice/answer_check.h"
#include "practice/practice_texts.h"
#include "practice/series.h"
#include "practice/shown_result.h"
#include "practice/worksheet_texts.h"

namespace rechenstab {
namespace {

// Turns tasks, drawn as a series or written as text, into worksheet items with their wording,
// settings and the readings the key accepts. Both ways end in MakeWorksheetItem, which works out
// the solution setting first and then hands it to AcceptedAt, because accepted readings hold only
// for one setting. AcceptedAt puts neighbouring values to the practice's own answer check, so the
// key and the practice agree. Written tasks stand or fall together: the first one refused ends the
// whole sheet.
std::string Prompt(const Task& task) {
    if (task.kind != TaskKind::Read)
        return TaskText(task);
    // The task is rebuilt without its value, since its text would otherwise print the answer the
    // learner is to read.
    const std::string text = TaskText({TaskKind::Read, {}, {}, task.scale, {}});
    // The scale shows digits but no power of ten, so any other power has to be told: 34,7 has
    // exponent 1 and the prompt names 10 and 100.
    if (task.a.exponent == 0)
        return text;
    return Text("WorksheetReadInRange", {{"task", text},
                                         {"low", PowerOfTenText(task.a.exponent)},
                                         {"high", PowerOfTenText(task.a.exponent + 1)}});
}

// The reading `steps` of the readings' last digit at `power`, as a learner writes it: to that
// digit, trailing zeros kept, so that both ends of a range show the same places ("8,90 … 8,99");
// `separator` before the fraction.
std::string StepsText(long long steps, int power, std::string_view separator) {
    // The sign is put back at the end, so the padding and cutting below count digits only.
    std::string digits = std::to_string(steps < 0 ? -steps : steps);
    // One step is worth 10^(power − 2), which leaves 2 − power decimal places: 195 steps become
    // "19,5" at power 1, "1950" at power 3 and, padded to four digits, "0,195" at power −1.
    const int places = 2 - power;
    if (places <= 0) {
        digits += std::string(std::size_t(-places), '0');
    } else {
        const std::size_t least = std::size_t(places) + 1;
        if (digits.size() < least)
            digits = std::string(least - digits.size(), '0') + digits;
        const std::size_t point = digits.size() - std::size_t(places);
        digits = digits.substr(0, point).append(separator) + digits.substr(point);
    }
    // The minus sign DecimalText writes.
    return steps < 0 ? "\u2212" + digits : digits;
}

// Code points of UTF-8 text: the bytes that begin one.
std::size_t Characters(std::string_view text) {
    // The dot in "2,3 · 3,4" takes two bytes, C2 B7, but counts once, because B7 matches the
    // 10xxxxxx pattern of a continuation byte.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// Finds a value the answer check accepts, then walks down and up from it one step at a time until
// the check refuses. For 8,72 · 2,24 = 19,53 the walk starts at 195 steps and also takes in 196,
// which gives "19,5" and "19,6".
AcceptedReadings AcceptedAt(const Task& task, const Setting& setting, const RuleMetrics& box) {
    const DragState drag{.SlideOffset = setting.slide, .CursorX = setting.cursor};
    const double result = TaskResult(task, drag, box);
    const ShownResult shown = ShownResultAt(task, setting, box, result, TermPower(task));
    const auto right = [&](long long steps) {
        // Typed as ReadAnswer reads it, whatever the catalogue's separator.
        const std::optional<TypedAnswer> typed = ReadAnswer(StepsText(steps, shown.power, ","));
        return typed &&
               CheckTaskAnswer(task, *typed, drag, box).verdict == AnswerCheck::Verdict::Right;
    };
    const double step = std::pow(10.0, shown.power - 2);
    long long first = std::llround(shown.onScale * 100);
    // The digits shown on the scale are tried first, then the full result rounded to the same
    // step; the walk needs a start that passes, or it would search around a wrong value.
    if (!right(first))
        first = std::llround(result / step);
    // With neither start accepted both ends stay empty, and RangeText then returns an empty text
    // because they are equal.
    if (!right(first))
        return {};
    // The practice's tolerance spans a handful of steps; the bound only keeps a fault finite.
    constexpr int kMostSteps = 1000;
    long long least = first;
    long long most = first;
    while (first - least < kMostSteps && right(least - 1))
        --least;
    while (most - first < kMostSteps && right(most + 1))
        ++most;
    return {StepsText(least, shown.power, DecimalSeparator()),
            StepsText(most, shown.power, DecimalSeparator())};
}

std::string RangeText(const AcceptedReadings& readings) {
    if (readings.least == readings.most)
        return readings.least;
    return Text("WorksheetReadingRange", {{"least", readings.least}, {"most", readings.most}});
}

WorksheetItem MakeWorksheetItem(const Task& task) {
    return MakeWorksheetItem(task, RuleFor(task));
}

// The item keeps only the rule's address, so the description has to outlive it.
WorksheetItem MakeWorksheetItem(const Task& task, const RuleDescription& rule) {
    const RuleMetrics box = rule.StartBox();
    WorksheetItem item{.task = task,
                       .text = TaskText(task),
                       .syntax = TaskSyntax(task),
                       .prompt = Prompt(task),
                       .rule = &rule,
                       .mode = ModeFor(task),
                       .start = {0, rule.StartCursorX},
                       .solution = SolutionSetting(task, box),
                       .read = {},
                       .exact = {}};
    if (task.kind == TaskKind::Read)
        item.start = item.solution;
    item.read = AcceptedAt(task, item.solution, box);
    item.exact = ExactText(task);
    return item;
}

std::string ExactText(const Task& task) {
    // ExactResult holds no value for a reading task, so the kind must be tested before the
    // dereference.
    return task.kind == TaskKind::Read ? DecimalText(task.a) : ResultText(*ExactResult(task));
}

std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           ReadScale scale) {
    std::vector<WorksheetItem> items;
    // Level and count are clamped, not refused: a count of 0 asks for one task, a count of 50 for
    // 20.
    for (const Task& task : MakeSeries(kind, std::clamp(level, kMinLevel, kMaxLevel), seed,
                                       std::clamp(count, 1, kMaxWorksheetTasks), scale))
        items.push_back(MakeWorksheetItem(task));
    return items;
}

std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           const RuleDescription& rule) {
    std::vector<WorksheetItem> items;
    for (const Task& task : MakeSeries(kind, std::clamp(level, kMinLevel, kMaxLevel), seed,
                                       std::clamp(count, 1, kMaxWorksheetTasks), rule))
        items.push_back(MakeWorksheetItem(task, rule));
    return items;
}

std::optional<std::vector<WorksheetItem>> WrittenWorksheet(std::string_view text,
                                                           WorksheetRefusal& refusal) {
    using Reason = WorksheetRefusal::Reason;
    if (Characters(text) > std::size_t(kMaxWorksheetText)) {
        refusal = WorksheetRefusal{};
        refusal.reason = Reason::TooLong;
        return std::nullopt;
    }
    std::vector<std::string_view> written;
    // Without a further ";" find gives npos, which min turns into the text's end; start then lies
    // past it and the loop stops. The parts are views into `text`, so nothing is copied before
    // parsing.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        // A ";" at the end, or two in a row, leave no task out.
        if (const std::string_view part = Trim(text.substr(start, end - start), " \t\n");
            !part.empty())
            written.push_back(part);
        start = end + 1;
    }
    const int count = int(written.size());
    if (count == 0) {
        // A fresh refusal already carries NoTasks as its reason.
        refusal = WorksheetRefusal{};
        return std::nullopt;
    }
    if (count > kMaxWorksheetTasks) {
        refusal = WorksheetRefusal{};
        refusal.reason = Reason::TooManyTasks;
        refusal.count = count;
        return std::nullopt;
    }
    std::vector<WorksheetItem> items;
    for (int i = 0; i < count; ++i) {
        // Filled in before parsing, so that a failing return already names the task. After a
        // success it still describes the last task, so callers must go by the returned optional,
        // not by `refusal`.
        refusal = WorksheetRefusal{};
        refusal.reason = Reason::Task;
        refusal.task = i + 1;
        refusal.count = count;
        const std::optional<Task> task = ParseTask(written[std::size_t(i)], refusal.refusal);
        if (!task)
            return std::nullopt;
        // On paper the picture has to show the hairline set for the learner.
        if (task->kind == TaskKind::Read && task->a.IsZero()) {
            refusal.reason = Reason::ReadWithoutValue;
            return std::nullopt;
        }
        items.push_back(MakeWorksheetItem(*task));
    }
    return items;
}

PrintSize WorksheetPrintSize(const RuleDescription& rule) {
    return PrintSizeFor(rule.BoxWidth, kWorksheetPictureMm, kWorksheetDpi);
}

}  // namespace rechenstab
