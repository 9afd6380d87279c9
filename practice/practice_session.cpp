// SPDX-License-Identifier: MIT
#include "practice/practice_session.h"

#include <algorithm>
#include <cmath>

#include "canvas/trim.h"
#include "core/number_text.h"
#include "practice/answer_check.h"
#include "practice/setting_check.h"

namespace rechenstab {
namespace {

std::string PowerText(long long power) {
    return FormatNumber(std::pow(10.0, double(power)), 1, int(std::max(0LL, -power)));
}

}  // namespace

PracticeSession::PracticeSession(const RuleDescription& rule)
    : rule_(&rule), kinds_(KindsOn(rule)), kind_(kinds_.front()) {
    StartTask();
}

void PracticeSession::Choose(TaskKind kind, int level, std::uint64_t seed, int number) {
    const std::vector<TaskKind>& kinds = Kinds();
    kind_ = std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ? kind : kinds.front();
    level_ = std::clamp(level, kMinLevel, kMaxLevel);
    seed_ = seed;
    number_ = std::clamp(number, 1, kMaxTaskNumber);
    StartTask();
}

void PracticeSession::Next() {
    number_ = number_ < kMaxTaskNumber ? number_ + 1 : 1;
    StartTask();
}

void PracticeSession::StartTask() {
    task_ = SeriesTask(kind_, level_, seed_, number_, ReadScaleOn(*rule_));
    checked_ = false;
    tried_ = false;
    solved_ = false;
}

std::string PracticeSession::Prompt() const {
    const std::string number = "Aufgabe " + std::to_string(number_) + ": ";
    if (task_.kind != TaskKind::Read)
        return number + "Berechne " + TaskText(task_);
    std::string prompt =
        number + "Lies ab, was auf " + ScaleName(task_.scale) + " unter dem Läufer steht.";
    if (task_.a.exponent != 0)
        prompt += " Das Ergebnis liegt zwischen " + PowerText(task_.a.exponent) + " und " +
                  PowerText(task_.a.exponent + 1) + ".";
    return prompt;
}

std::optional<Setting> PracticeSession::Preset(const RuleMetrics& box) const {
    if (task_.kind != TaskKind::Read)
        return std::nullopt;
    return SolutionSetting(task_, box);
}

PracticeSession::Verdict PracticeSession::Check(const DragState& drag, const RuleMetrics& box,
                                                std::string_view answer) {
    const std::string_view typed = Trim(answer);
    if (typed.empty())
        return {false, false, "Schreibe zuerst das abgelesene Ergebnis in das Feld „Ergebnis“."};
    const std::optional<TypedAnswer> value = ReadAnswer(typed);
    if (!value)
        return {false, false,
                "„" + std::string(typed) +
                    "“ ist keine Zahl. Schreibe das Ergebnis mit Ziffern und Komma, etwa 12,5."};

    const bool reading = task_.kind == TaskKind::Read;
    const SettingCheck setting = CheckSetting(task_, drag, box);
    const AnswerCheck result = CheckTaskAnswer(task_, *value, drag, box);
    const bool answerRight = result.verdict == AnswerCheck::Verdict::Right;
    const bool right = setting.right && answerRight;

    std::string words = right ? "Richtig." : "Noch nicht richtig.";
    // A reading task was set by the task; only a hairline moved away from there is named.
    if (!setting.right)
        words += " Die Einstellung stimmt nicht: " + setting.faults + ".";
    else if (!reading)
        words += " Die Einstellung stimmt.";
    if (answerRight)
        words += " Das Ergebnis stimmt: " +
                 (reading ? ReadingWords(task_, drag, box)
                          : TaskText(task_) + " = " + ResultWords(*ExactResult(task_))) +
                 ".";
    else if (result.verdict == AnswerCheck::Verdict::DecimalPoint)
        words += " Das Komma stimmt nicht: " + result.words + ".";
    else
        words += " Das Ergebnis stimmt nicht: " + result.words + ".";

    if (!solved_) {
        if (right) {
            ++score_.done;
            if (!tried_) {
                ++score_.firstTry;
                ++score_.inARow;
            }
            solved_ = true;
        } else {
            score_.inARow = 0;
        }
    }
    tried_ = true;
    checked_ = true;
    return {true, right, words};
}

Demonstration PracticeSession::Show(const DragState& drag, const RuleMetrics& box) {
    if (!solved_) {
        tried_ = true;
        score_.inARow = 0;
    }
    return Demonstrate(task_, drag, box);
}

std::string PracticeSession::ScoreText() const {
    return "Gelöst: " + std::to_string(score_.done) +
           " · beim ersten Versuch richtig: " + std::to_string(score_.firstTry) +
           " · in Folge: " + std::to_string(score_.inARow);
}

}  // namespace rechenstab
