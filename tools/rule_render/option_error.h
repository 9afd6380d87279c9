// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rechenstab {

// Why rule-render does not do what its command line asks: one line, printed after
// "rule-render: ", and exit status 2.
struct OptionError {
    std::string message;
};

}  // namespace rechenstab
