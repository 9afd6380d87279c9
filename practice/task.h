// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rule_description.h"
#include "core/scale_mode.h"
#include "practice/decimal_argument.h"

namespace rechenstab {

// What a learner is asked to do, and on which rule: a · b and a : b on C and D, a + b and a − b
// on linear C and D, x · π and x : π between CF and D of the folded rule, and reading the
// scale under the hairline; on the school rules squares and roots (A), cubes and cube roots
// (K), reciprocals (CI), sines and tangents (S, T, ST), logarithms (L), circle areas (the
// cursor's side line) and on Darmstadt's rule √(1 − x²) (P) and powers (LL1 … LL3); the rule
// of three a : b = c : x on C and D of the school rules and the C/D rule.
enum class TaskKind {
    Multiply,
    Divide,
    Add,
    Subtract,
    PiMultiply,
    PiDivide,
    Read,
    Square,
    Root,
    Cube,
    CubeRoot,
    Reciprocal,
    Sine,
    Tangent,
    Logarithm,
    Circle,
    Proportion,
    Pythagoras,
    Power,
};

// The scale a reading task asks for: D of the C/D rule, CF of the folded rule.
enum class ReadScale { D, CF };

struct Task {
    TaskKind kind = TaskKind::Multiply;
    // The operands as written; x of the π tasks is `a`. A reading task's `a` is the value the
    // hairline is put over, its power of ten the one the answer is to have; zero when the task
    // leaves the setting to the learner ("Ablesen D").
    DecimalArgument a;
    DecimalArgument b;
    ReadScale scale = ReadScale::D;
    // The third term of a : b = c : x.
    DecimalArgument c;
};

// Each rule reads its own scale: D on the C/D rule, CF on the folded one.
ReadScale ReadScaleOn(const RuleDescription& rule);
// "D" or "CF".
const char* ScaleName(ReadScale scale);

// The kinds' short names, as a command line or an address writes them: mul, div, add, sub,
// pimul, pidiv, read, square, root, cube, cuberoot, reciprocal, sin, tan, log, circle,
// proportion, pythagoras, power.
std::string_view KindName(TaskKind kind);
std::optional<TaskKind> KindNamed(std::string_view name);

// The rule that offers the task's kind and, for a reading task, reads its scale.
const RuleDescription& RuleFor(const Task& task);
ScaleMode ModeFor(const Task& task);
// The kinds a rule offers, in the order its chooser lists them.
std::vector<TaskKind> KindsOn(const RuleDescription& rule);

// The task as ParseTask reads it back, whatever the language of the words around it: the form
// rule-render lists and takes, "2,3 · 3,4", "7,2 : 2,4", "3,5 + 4,2", "8,1 − 2,6", "2,5 · π",
// "7 : π", "Ablesen D 3,47", "Ablesen CF", "2,5²", "√ 6,25", "2³", "∛ 27", "4⁻¹", "sin 30°",
// "tan 20°", "lg 2", "Kreis d = 2", "2 : 3 = 4 : x", "√(1 − 0,6²)", "1,5 hoch 2,4". Numbers with a
// decimal comma and no thousands separator.
std::string TaskSyntax(const Task& task);
// The task as a learner reads it, in the catalogue's words and number texts: in German the
// same as its syntax.
std::string TaskText(const Task& task);

// The left side of the result's equation, "2,3 · 3,4" in "2,3 · 3,4 = 7,82": the task text,
// but a circle's area as "π · 2² : 4" and the rule of three's unknown as "x".
std::string ResultTaskText(const Task& task);

// Why a task text is refused: a code and the text it names, worded where it is shown (the
// pages' German in RefusalWords, rule-render's English lines in its own table).
struct TaskRefusal {
    enum class Reason {
        NoNumberFirst,
        NotANumber,
        NoOperation,
        PiWithSum,
        NoReadScale,
        ReadAtZero,
        // The rule cannot set the task: UnsettableReason's.
        OutOfRange,
        NotPositive,
        NegativeTerm,
        SmallerMinuend,
        // A school scale does not hold the number: an angle beyond S or T, a diameter whose
        // circle's area lies left of A, a power beyond LL3.
        OffScale,
    };
    Reason reason = Reason::NoNumberFirst;
    // The text the reason names: the part that is no number, the task without an operation or
    // the task the rule cannot set.
    std::string text;
};

// Reads TaskSyntax back, also with "*", "x", "/", "-", "pi", a decimal point and any blanks
// around the parts. Empty on a malformed text or a task the rule cannot set (UnsettableReason);
// `refusal` then says why. Every front end and rule-render take tasks through here.
std::optional<Task> ParseTask(std::string_view text, TaskRefusal& refusal);

// Why the rule cannot set a task, none when it can: a number outside 10^-15 … 10^15, zero or a
// negative number on a logarithmic scale, a negative term, a minuend smaller than the
// subtrahend, a number the school scale it goes on does not hold.
std::optional<TaskRefusal::Reason> UnsettableReason(const Task& task);

// The power of ten a sum's or difference's terms are set in: 0 where they fit the linear scales
// as written (each term up to 10, a minuend up to 20 on the lower copy's D), else the least that
// makes them fit (23 + 45 is set as 2,3 + 4,5).
int TermPower(const Task& task);

// Every power of ten a sum's or difference's terms may be set in, least first: the least that
// brings the second term onto C and the first and the end of the calculation (the sum, the
// minuend) onto D, the lower copy's 10 … 20 included, and each higher one that still puts the
// end at 1 or more (1270 − 980 is set as 12,7 − 9,8 or as 1,27 − 0,98, 130 + 50 as 13 + 5 or
// as 1,3 + 0,5). TermPower is among them. Only 0 for the other kinds.
std::vector<int> TermPowers(const Task& task);

// An operand as the scales write it: a factor's digits brought into 1 … 10 (0,023 is set as
// 2,3), a term in the units of its TermPower (23 as 2,3) or of the power given.
DecimalArgument OnScale(const DecimalArgument& operand, const Task& task);
DecimalArgument OnScale(const DecimalArgument& operand, const Task& task, int termPower);

// The result a computing task asks for; none for reading, whose result lies in the setting.
std::optional<double> ExactResult(const Task& task);

// A number's text with the catalogue's decimal separator, no thousands separator and no
// trailing zeros.
std::string DecimalText(const DecimalArgument& number);

}  // namespace rechenstab
