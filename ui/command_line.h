// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rechenstab::ui {

// What a window program prints instead of opening its window: the usage for --help or -h, else
// "PROGRAM VERSION" for --version; nothing for any other arguments, which are the toolkit's.
// `summary` says in a few lines what the program shows.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args,
                                             const std::string& program,
                                             const std::string& summary);

}  // namespace rechenstab::ui
