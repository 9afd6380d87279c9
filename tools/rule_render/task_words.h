// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "practice/task.h"

namespace rechenstab {

// rule-render's English line for a refused task: "'x' is not a number", "cannot set '2 * -3':
// the logarithmic scales hold numbers above zero only".
std::string EnglishWords(const TaskRefusal& refusal);

// ParseTask, with the refusal's English line in `error`.
std::optional<Task> ReadTask(std::string_view text, std::string& error);

}  // namespace rechenstab
