// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/shown_result.h"
#include "practice/task.h"

namespace rechenstab {

// A typed result, as German writes numbers: a decimal comma; dots between groups of three
// digits before it ("99.000", "1.234,5"); a single point that does not stand between such
// groups is a decimal point ("7.82", "0.500"). A sign, and blanks anywhere, are allowed.
// Empty for a text that is no such number, or one beyond the range of a double.
std::optional<double> ParseAnswer(std::string_view text);

// A typed result read as ParseAnswer reads it, the value an infinity or 0 where it leaves the
// range of a double, and how many significant figures it was typed with ("0,0500" has one).
struct TypedAnswer {
    double value = 0;
    int figures = 0;
};
std::optional<TypedAnswer> ReadAnswer(std::string_view text);

struct AnswerCheck {
    enum class Verdict { Right, DecimalPoint, Wrong };
    Verdict verdict = Verdict::Wrong;
    // What is wrong, in German, without giving the result away: "78,2 ist zehnmal zu groß",
    // "7,5 ist 4,1 % zu klein". Empty when right.
    std::string words;
};

// What counts as the result: the exact one within `tolerance`, and where the rule is set right
// also what it shows there, to half the last digit its readings write.
struct AnswerLimits {
    double exact = 0;
    double tolerance = 0;
    std::optional<ShownResult> shown;

    bool Accepts(double answer) const;
};

// The answer against its limits: right where they accept it; the same digits off by a power of
// ten is a wrong decimal point; anything else wrong, with the distance. An answer a million
// times off, or typed with more than 15 significant figures, is wrong without being repeated.
AnswerCheck CheckAnswer(const TypedAnswer& answer, const AnswerLimits& limits);
AnswerCheck CheckAnswer(double answer, const AnswerLimits& limits);
AnswerCheck CheckAnswer(double answer, double exact, double tolerance);

// The tolerance a task's answer is checked with: 0,5 % of the result, and on linear scales at
// least 0,5 % of the scale's ten units (a difference near zero reads to a pixel, not a
// fraction of itself).
double AnswerTolerance(double exact, bool linear, double unitPower);

// What a task's answer is checked against: the exact result, or for a reading task what the
// hairline shows where the task put it (where the learner put it, for one without a value).
double TaskResult(const Task& task, const DragState& drag, const RuleMetrics& box);

// A reading task's result as the rule shows it there, the readings' two decimals with the
// decimal point of the task's value: "3,47", "347".
std::string ReadingWords(const Task& task, const DragState& drag, const RuleMetrics& box);

// A task's answer against its result, with the task's tolerance; at a right setting what the
// rule shows there is right as well.
AnswerCheck CheckTaskAnswer(const Task& task, const TypedAnswer& answer, const DragState& drag,
                            const RuleMetrics& box);
AnswerCheck CheckTaskAnswer(const Task& task, double answer, const DragState& drag,
                            const RuleMetrics& box);

// The one-line verdicts of a check, as a script reads them: "Einstellung: richtig",
// "Einstellung: falsch – …", "Ergebnis: richtig", "Ergebnis: Komma falsch – …",
// "Ergebnis: falsch – …".
std::string SettingLine(bool right, const std::string& faults);
std::string AnswerLine(const AnswerCheck& check);

// A result to four significant figures (all of its integer digits), decimal comma, no digit
// grouping: as the worksheet's key prints it and a field takes it back.
std::string ResultText(double value);
// The same as the verdicts and demonstrations say it: grouped by threes from 10 000 on.
std::string ResultWords(double value);

}  // namespace rechenstab
