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

// The longest text a page hands the module, in characters: as long as a worksheet's written
// tasks may be (kMaxWorksheetText). The words refusing a longer one.
inline constexpr int kMaxPageText = 2000;
inline constexpr char kTextTooLong[] =
    "Die Eingabe ist zu lang: höchstens 2000 Zeichen. Sie wurde nicht übernommen.";
// A NUL would end the text early in the module.
inline constexpr char kTextControlRefused[] =
    "Die Eingabe enthält ein Steuerzeichen und wurde nicht übernommen.";
// Why a page does not follow its address.
inline constexpr char kAddressSeedRefused[] =
    "Die Startzahl in der Adresse gilt nicht: erlaubt sind ganze Zahlen von 0 bis "
    "18446744073709551615, nur mit Ziffern geschrieben.";
inline constexpr char kAddressTaskRefused[] =
    "Die Aufgabennummer in der Adresse gilt nicht: erlaubt sind ganze Zahlen von 1 bis 100000.";
inline constexpr char kAddressControlRefused[] =
    "Die Adresse enthält ein Steuerzeichen (etwa %00) und wird darum nicht befolgt.";

// The words above, and the readings table's name that the windows give their grid, named as
// their constant without its k; null for a name there is none of.
const char* PageTextNamed(std::string_view name);

}  // namespace rechenstab
