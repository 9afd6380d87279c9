// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "practice/task.h"

namespace rechenstab {

// Reads --multiply's factors or --add's terms as the command line gives them into a task of
// `kind` (Multiply or Add), as --solve would read "A * B" or "A + B": the same tasks are
// accepted and refused for the same reason. Empty when read, else one line saying why not.
std::string ReadCalculation(TaskKind kind, std::string_view a, std::string_view b, Task& task);

}  // namespace rechenstab
