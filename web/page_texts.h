// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace rechenstab {

// Words only the web pages show: their buttons for what the windows do otherwise.
inline constexpr char kPanelButton[] = "Tafel";
inline constexpr char kLoupeButton[] = "Lupe";
inline constexpr char kZoomInButton[] = "Größer";
inline constexpr char kZoomOutButton[] = "Kleiner";
// The group of those buttons, and the label of the loupe's choice of 2× to 8×.
inline constexpr char kViewTools[] = "Ansicht";
inline constexpr char kMagnificationLabel[] = "Vergrößerung";

// The words above, and the readings table's name that the windows give their grid, named as
// their constant without its k; null for a name there is none of.
const char* PageTextNamed(std::string_view name);

}  // namespace rechenstab
