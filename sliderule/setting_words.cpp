// SPDX-License-Identifier: MIT
#include "sliderule/setting_words.h"

namespace rechenstab {

std::string SettingInWords(const ReadingsGrid& readings, const std::string& taskLine) {
    // The slide's index (1 or 0) stands over the lower scale's reading at that index.
    const std::string read = "Zunge: " + readings.Cell(1, 1) + " über " + readings.Cell(2, 1) +
                             " auf D. " + "Läufer: " + readings.Cell(1, 3) + " auf C, " +
                             readings.Cell(2, 3) + " auf D";
    return taskLine.empty() ? read : read + ". Aufgabe: " + taskLine;
}

}  // namespace rechenstab
