// SPDX-License-Identifier: MIT
#include "practice/worksheet.h"

#include <algorithm>

#include "foldedrule/model.h"
#include "practice/answer_check.h"
#include "practice/series.h"
#include "practice/shown_result.h"
#include "practice/worksheet_texts.h"
#include "sliderule/model.h"

namespace rechenstab {
namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

std::string Prompt(const Task& task) {
    if (task.kind != TaskKind::Read)
        return TaskText(task);
    const std::string text = TaskText({TaskKind::Read, {}, {}, task.scale});
    return task.a.exponent == 0 ? text : text + ", " + RangeWords(task.a.exponent);
}

}  // namespace

RuleMetrics DefaultBox(Program program) {
    if (program == Program::FoldedRule)
        return {FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight};
    return {SlideRuleModel::kClientWidth, SlideRuleModel::kBoxHeight};
}

WorksheetItem MakeWorksheetItem(const Task& task) {
    const Program program = ProgramFor(task);
    const RuleMetrics box = DefaultBox(program);
    WorksheetItem item{.task = task,
                       .text = TaskText(task),
                       .prompt = Prompt(task),
                       .program = program,
                       .mode = ModeFor(task),
                       .start = {0, kStartCursorX},
                       .solution = SolutionSetting(task, box),
                       .read = {},
                       .exact = {}};
    const bool reading = task.kind == TaskKind::Read;
    if (reading)
        item.start = item.solution;
    const double exact = reading ? task.a.Value() : *ExactResult(task);
    item.read = ShownResultAt(task, item.solution, box, exact, TermPower(task)).Text();
    item.exact = reading ? DecimalText(task.a) : ResultText(exact);
    return item;
}

std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           ReadScale scale) {
    std::vector<WorksheetItem> items;
    for (const Task& task : MakeSeries(kind, std::clamp(level, kMinLevel, kMaxLevel), seed,
                                       std::clamp(count, 1, kMaxWorksheetTasks), scale))
        items.push_back(MakeWorksheetItem(task));
    return items;
}

std::optional<std::vector<WorksheetItem>> WrittenWorksheet(std::string_view text,
                                                           std::string& error) {
    std::vector<std::string_view> written;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        // A ";" at the end, or two in a row, leave no task out.
        if (const std::string_view part = Trim(text.substr(start, end - start)); !part.empty())
            written.push_back(part);
        start = end + 1;
    }
    if (written.empty()) {
        error = "no tasks: write them separated by ';', as in '2,3 · 3,4; 7,2 : 2,4'";
        return std::nullopt;
    }
    if (int(written.size()) > kMaxWorksheetTasks) {
        error = std::to_string(written.size()) + " tasks, more than the " +
                std::to_string(kMaxWorksheetTasks) + " a worksheet holds";
        return std::nullopt;
    }
    std::vector<WorksheetItem> items;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string which =
            "task " + std::to_string(i + 1) + " of " + std::to_string(written.size()) + ": ";
        std::string why;
        const std::optional<Task> task = ParseTask(written[i], why);
        if (!task) {
            error = which + why;
            return std::nullopt;
        }
        // On paper the picture has to show the hairline set for the learner.
        if (task->kind == TaskKind::Read && task->a.IsZero()) {
            error = which +
                    "a reading task on a worksheet names the value to set, as in "
                    "'Ablesen D 3,47'";
            return std::nullopt;
        }
        items.push_back(MakeWorksheetItem(*task));
    }
    return items;
}

PrintSize WorksheetPrintSize(Program program) {
    return PrintSizeFor(DefaultBox(program).Width, kWorksheetPictureMm, kWorksheetDpi);
}

}  // namespace rechenstab
