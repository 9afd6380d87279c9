// SPDX-License-Identifier: MIT
#include "tools/rule_render/calculation_arguments.h"

#include <optional>

#include "practice/decimal_argument.h"

namespace rechenstab {
namespace {

// Turns two command-line operands into a Task, or into one line of refusal. ReadCalculation passes
// them to ReadOperand in turn and stops at the first error, so a complaint about b means that a
// was accepted.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text) += '\'';
    return quoted;
}

std::string ReadOperand(TaskKind kind, std::string_view text, DecimalArgument& operand) {
    const std::optional<DecimalArgument> number = ParseDecimalArgument(text);
    if (!number)
        return Quoted(text) + " is not a number";
    if (kind == TaskKind::Multiply) {
        if (number->IsZero() || number->negative)
            return "cannot multiply " + Quoted(text) + ": the scales hold numbers above zero only";
    } else {
        const double term = number->Value();
        if (!(term >= 0 && term <= 10))
            return "cannot add " + Quoted(text) + ": the scales run from 0 to 10";
    }
    // Stored only after every check, so a refused operand keeps its default.
    operand = *number;
    return "";
}

}  // namespace

std::string ReadCalculation(TaskKind kind, std::string_view a, std::string_view b, Task& task) {
    // Reset first, so that nothing of an earlier task survives in fields not set here.
    task = Task{};
    task.kind = kind;
    std::string error = ReadOperand(kind, a, task.a);
    if (error.empty())
        error = ReadOperand(kind, b, task.b);
    return error;
}

}  // namespace rechenstab
