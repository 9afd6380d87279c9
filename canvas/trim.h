// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace rechenstab {

// `text` without the `blanks` that lead and trail it.
constexpr std::string_view Trim(std::string_view text, std::string_view blanks = " \t") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace rechenstab
