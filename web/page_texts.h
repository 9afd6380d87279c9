// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace rechenstab {

// The longest text a page hands the module, in characters: as long as a worksheet's written
// tasks may be (kMaxWorksheetText). TextTooLong refuses a longer one.
inline constexpr int kMaxPageText = 2000;

// The catalogue's sentence `name` as a page shows it, UTF-8, for as long as the module runs;
// null for a name the catalogue lacks and for a sentence with a placeholder only the module
// fills as it runs.
const char* PageText(std::string_view name);

}  // namespace rechenstab
