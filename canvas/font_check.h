// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace rechenstab {

// The line `program` prints and exits on when the system has no font for the rule's numbers
// (a rule drawn without them would only look right); none when there is one.
std::optional<std::string> NoFontMessage(const std::string& program);

}  // namespace rechenstab
