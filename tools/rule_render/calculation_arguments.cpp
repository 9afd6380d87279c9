// SPDX-License-Identifier: MIT
#include "tools/rule_render/calculation_arguments.h"

#include <string>

#include "practice/decimal_argument.h"
#include "tools/rule_render/task_words.h"

namespace rechenstab {

std::optional<OptionError> ReadCalculation(TaskKind kind, std::string_view a, std::string_view b,
                                           Task& task) {
    // Each value on its own first: joined, "2 + 3" and "4" would read as one more term.
    for (const std::string_view operand : {a, b}) {
        if (!ParseDecimalArgument(operand))
            return OptionError{(std::string(1, '\'').append(operand) += '\'') + " is not a number"};
    }
    const char* operation = kind == TaskKind::Add ? " + " : " * ";
    const std::string text = std::string(a) + operation + std::string(b);
    std::string error;
    const std::optional<Task> read = ReadTask(text, error);
    if (!read)
        return OptionError{error};
    task = *read;
    return std::nullopt;
}

}  // namespace rechenstab
