// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "practice/task.h"

namespace rechenstab {

// Reads --multiply's factors or --add's terms as the command line gives them into a task of
// `kind` (Multiply or Add). Empty when the rule can set them, else one line saying why not:
// factors above zero, terms from 0 to 10.
std::string ReadCalculation(TaskKind kind, std::string_view a, std::string_view b, Task& task);

}  // namespace rechenstab
