// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace rechenstab {

// `text` as a message may quote it and stay one readable line on any terminal: control
// characters (C0, DEL, C1), line and paragraph separators and the marks that reorder text
// written as escapes (\n, \r, \t, \x1b, \u202e), and every byte that is not part of well-formed
// UTF-8 as \xHH.
std::string Printable(std::string_view text);

}  // namespace rechenstab
