// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/task.h"

namespace rechenstab {

// A typed result: digits with a decimal comma or point, a sign and blanks anywhere allowed.
std::optional<double> ParseAnswer(std::string_view text);

struct AnswerCheck {
    enum class Verdict { Right, DecimalPoint, Wrong };
    Verdict verdict = Verdict::Wrong;
    // What is wrong, in German, without giving the result away: "78,2 ist zehnmal zu groß",
    // "7,5 ist 4,1 % zu klein". Empty when right.
    std::string words;
};

// The answer against the exact result: right within `tolerance` (a fraction of the result);
// the same digits off by a power of ten is a wrong decimal point; anything else wrong, with
// the distance.
AnswerCheck CheckAnswer(double answer, double exact, double tolerance);

// The tolerance a task's answer is checked with: 0,5 % of the result, and on linear scales at
// least 0,5 % of the scale's ten units (a difference near zero reads to a pixel, not a
// fraction of itself).
double AnswerTolerance(double exact, bool linear, double unitPower);

// A task's answer against its exact result, with the task's tolerance; a reading task's result
// is what the hairline shows at the setting.
AnswerCheck CheckTaskAnswer(const Task& task, double answer, const DragState& drag,
                            const RuleMetrics& box);

// The one-line verdicts of a check, as a script reads them: "Einstellung: richtig",
// "Einstellung: falsch – …", "Ergebnis: richtig", "Ergebnis: Komma falsch – …",
// "Ergebnis: falsch – …".
std::string SettingLine(bool right, const std::string& faults);
std::string AnswerLine(const AnswerCheck& check);

// A result as the words name it: four significant figures, decimal comma.
std::string ResultText(double value);

}  // namespace rechenstab
