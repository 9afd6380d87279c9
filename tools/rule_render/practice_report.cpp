// SPDX-License-Identifier: MIT
#include "tools/rule_render/practice_report.h"

#include "practice/answer_check.h"
#include "practice/series.h"
#include "practice/setting_check.h"
#include "practice/solution.h"
#include "practice/worksheet.h"

namespace rechenstab {

std::string SeriesListing(const SeriesChoice& series) {
    std::string text;
    // A named rule takes precedence over series.scale; FinishSeries sets series.rule only when
    // --program was given.
    const std::vector<Task> tasks =
        series.rule
            ? MakeSeries(series.kind, series.level, series.seed, series.count, *series.rule)
            : MakeSeries(series.kind, series.level, series.seed, series.count, series.scale);
    for (const Task& task : tasks)
        text += TaskSyntax(task) + "\n";
    return text;
}

std::string CheckReport(const Task& task, std::optional<double> answer, const DragState& drag,
                        const RuleMetrics& box) {
    std::string text;
    // A reading task has no setting to judge, so its report consists of the answer line alone.
    if (task.kind != TaskKind::Read) {
        const SettingCheck setting = CheckSetting(task, drag, box);
        text += SettingLine(setting.right, setting.faults) + "\n";
    }
    if (!answer)
        return text;
    return text + AnswerLine(CheckTaskAnswer(task, *answer, drag, box)) + "\n";
}

std::string SolveReport(const Task& task, const DragState& drag, const RuleMetrics& box) {
    // The accepted range follows from where slide and cursor stand now, so replayed events that
    // moved them change it. The exact result depends on the task alone.
    const AcceptedReadings read = AcceptedAt(task, {drag.SlideOffset, drag.CursorX}, box);
    return "read " + RangeText(read) + " exact " + ExactText(task) + "\n";
}

}  // namespace rechenstab
