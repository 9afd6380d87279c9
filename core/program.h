// SPDX-License-Identifier: MIT
#pragma once

namespace rechenstab {

// The two rules: C and D with a continued copy, or CF, DF, C and D.
enum class Program { SlideRule, FoldedRule };

}  // namespace rechenstab
