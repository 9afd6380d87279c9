// SPDX-License-Identifier: MIT
#include "practice/practice_session.h"

#include <algorithm>

#include "canvas/trim.h"
#include "core/catalogue.h"
#include "practice/answer_check.h"
#include "practice/practice_texts.h"
#include "practice/school_setting.h"
#include "practice/setting_check.h"

namespace rechenstab {
namespace {

// Whole sentences, one after another.
void Append(std::string& words, const std::string& sentence) {
    words += ' ';
    words += sentence;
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
    task_ = SeriesTask(kind_, level_, seed_, number_, *rule_);
    checked_ = false;
    tried_ = false;
    solved_ = false;
}

std::string PracticeSession::Prompt() const {
    const std::string number = std::to_string(number_);
    if (task_.kind != TaskKind::Read)
        return Text("PracticePromptCompute", {{"number", number}, {"task", TaskText(task_)}});
    const TextArg scale{"scale", ScaleName(task_.scale)};
    if (task_.a.exponent == 0)
        return Text("PracticePromptRead", {{"number", number}, scale});
    return Text("PracticePromptReadInRange", {{"number", number},
                                              scale,
                                              {"low", PowerOfTenText(task_.a.exponent)},
                                              {"high", PowerOfTenText(task_.a.exponent + 1)}});
}

std::optional<Setting> PracticeSession::Preset(const RuleMetrics& box) const {
    if (task_.kind != TaskKind::Read)
        return std::nullopt;
    return SolutionSetting(task_, box);
}

PracticeSession::Verdict PracticeSession::Check(const DragState& drag, const RuleMetrics& box,
                                                std::string_view answer) {
    return Check(drag, box, answer, SlideTurned());
}

PracticeSession::Verdict PracticeSession::Check(const DragState& drag, const RuleMetrics& box,
                                                std::string_view answer, bool slideTurned) {
    const std::string_view typed = Trim(answer);
    if (typed.empty())
        return {false, false, Text("PracticeAnswerMissing")};
    const std::optional<TypedAnswer> value = ReadAnswer(typed);
    if (!value)
        return {false, false, Text("PracticeAnswerNotANumber", {{"typed", typed}})};

    const bool reading = task_.kind == TaskKind::Read;
    SettingCheck setting = CheckSetting(task_, drag, box);
    if (slideTurned != SlideTurned())
        setting = {false, Text(slideTurned ? "SettingSlideBackShown" : "SettingSlideFrontShown")};
    const AnswerCheck result = CheckTaskAnswer(task_, *value, drag, box);
    const bool answerRight = result.verdict == AnswerCheck::Verdict::Right;
    const bool right = setting.right && answerRight;

    std::string words = Text(right ? "PracticeRight" : "PracticeNotRight");
    // A reading task was set by the task; only a hairline moved away from there is named.
    if (!setting.right)
        Append(words, Text("PracticeSettingWrong", {{"faults", setting.faults}}));
    else if (!reading)
        Append(words, Text("PracticeSettingRight"));
    if (answerRight && reading)
        Append(words, Text("PracticeReadingRight", {{"reading", ReadingWords(task_, drag, box)}}));
    else if (answerRight)
        Append(words, Text("PracticeResultRight", {{"task", ResultTaskText(task_)},
                                                   {"result", ResultWords(*ExactResult(task_))}}));
    else if (result.verdict == AnswerCheck::Verdict::DecimalPoint)
        Append(words, Text("PracticeDecimalPointWrong", {{"words", result.words}}));
    else
        Append(words, Text("PracticeResultWrong", {{"words", result.words}}));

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
    // Watching the solution ends the run just as a wrong check does, but after solving it costs
    // nothing.
    if (!solved_) {
        tried_ = true;
        score_.inARow = 0;
    }
    return Demonstrate(task_, drag, box);
}

std::string PracticeSession::ScoreText() const {
    return Text("PracticeScore", {{"done", std::to_string(score_.done)},
                                  {"firstTry", std::to_string(score_.firstTry)},
                                  {"inARow", std::to_string(score_.inARow)}});
}

std::string PracticeSession::SpokenScoreText() const {
    return Text("PracticeSpokenScore", {{"done", std::to_string(score_.done)},
                                        {"firstTry", std::to_string(score_.firstTry)},
                                        {"inARow", std::to_string(score_.inARow)}});
}

bool PracticeSession::SlideTurned() const {
    return NeedsTurnedSlide(task_.kind);
}

}  // namespace rechenstab
