// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace rechenstab {

// A text the web pages ask for by name.
struct NamedRuleText {
    // The constant's name without its k, as the web pages ask for the text.
    std::string_view Name;
    const char* Text;
};

}  // namespace rechenstab
