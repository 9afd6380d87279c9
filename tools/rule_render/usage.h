// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rechenstab {

// What --help prints: the synopsis and every option with its default.
std::string RenderUsage();

}  // namespace rechenstab
