// SPDX-License-Identifier: MIT
#include "tools/rule_render/practice_report.h"

#include "practice/answer_check.h"
#include "practice/practice_texts.h"
#include "practice/series.h"
#include "practice/setting_check.h"
#include "practice/solution.h"

namespace rechenstab {
namespace {

constexpr char kSeparator[] = " – ";

std::string VerdictLine(const std::string& label, const char* verdict, const std::string& words) {
    std::string line = label + ": " + verdict;
    if (!words.empty())
        line += kSeparator + words;
    return line + "\n";
}

}  // namespace

std::string SeriesListing(const SeriesChoice& series) {
    std::string text;
    for (const Task& task :
         MakeSeries(series.kind, series.level, series.seed, series.count, series.scale))
        text += TaskText(task) + "\n";
    return text;
}

std::string CheckReport(const Task& task, std::optional<double> answer, const DragState& drag,
                        const RuleMetrics& box) {
    std::string text;
    const bool reading = task.kind == TaskKind::Read;
    if (!reading) {
        const SettingCheck setting = CheckSetting(task, drag, box);
        text += VerdictLine("Einstellung", setting.right ? "richtig" : "falsch", setting.faults);
    }
    if (!answer)
        return text;
    const double exact = reading ? ReadingResult(task, drag, box) : *ExactResult(task);
    // A linear scale's ten units are the terms' power of ten.
    const bool linear = ModeFor(task) == ScaleMode::Linear;
    const AnswerCheck check =
        CheckAnswer(*answer, exact, AnswerTolerance(exact, linear, linear ? TermPower(task) : 0));
    const char* verdict = check.verdict == AnswerCheck::Verdict::Right          ? "richtig"
                          : check.verdict == AnswerCheck::Verdict::DecimalPoint ? "Komma falsch"
                                                                                : "falsch";
    return text + VerdictLine(kPracticeAnswerLabel, verdict, check.words);
}

}  // namespace rechenstab
