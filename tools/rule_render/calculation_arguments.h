// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "practice/task.h"
#include "tools/rule_render/option_error.h"

namespace rechenstab {

// Reads --multiply's factors or --add's terms as the command line gives them into a task of
// `kind` (Multiply or Add), as --solve would read "A * B" or "A + B": the same tasks are
// accepted and refused for the same reason.
std::optional<OptionError> ReadCalculation(TaskKind kind, std::string_view a, std::string_view b,
                                           Task& task);

}  // namespace rechenstab
