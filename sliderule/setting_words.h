// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "sliderule/readings_grid.h"

namespace rechenstab {

// The setting as a screen reader says it, from the readings the grid shows and the task line:
// "Zunge: 1 über 2 auf D. Läufer: 4 auf C, 8 auf D. Aufgabe: 2 · 4 = 8"; without the task's
// clause where the task line is empty.
std::string SettingInWords(const ReadingsGrid& readings, const std::string& taskLine);

}  // namespace rechenstab
