// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <algorithm>

#include "rechenstab/version.h"

namespace rechenstab::ui {

std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args,
                                             const std::string& program,
                                             const std::string& summary) {
    auto given = [&](const char* option) {
        return std::find(args.begin(), args.end(), option) != args.end();
    };
    if (given("--help") || given("-h")) {
        return "Usage: " + program + " [--help | --version]\n\n" + summary +
               "\n\n"
               "  -h, --help   show this text and exit\n"
               "  --version    show the version and exit\n\n"
               "Other arguments are left to Qt. More in the manual: man " +
               program + "\n";
    }
    if (given("--version"))
        return program + " " + kVersion + "\n";
    return std::nullopt;
}

}  // namespace rechenstab::ui
