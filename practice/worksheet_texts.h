// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "practice/task.h"
#include "practice/worksheet.h"

namespace rechenstab {

// The worksheet's fixed words, printed and on the screen, are the catalogue's Worksheet…
// sentences: WorksheetTitle, WorksheetNameLine, WorksheetAnswerLine,
// WorksheetKeyTitle, WorksheetStartPicture,
// WorksheetSolutionPicture, WorksheetKindLabel, WorksheetLevelLabel, WorksheetSeedLabel,
// WorksheetCountLabel, WorksheetTasksLabel, WorksheetMakeButton, WorksheetPrintButton and
// WorksheetHelp.

// Item `number`'s heading, from 1: on the sheet what it asks ("Aufgabe 2: Ablesen D, zwischen 10
// und 100"), in the key the task ("Aufgabe 2: Ablesen D 34,7").
std::string ItemHeading(int number, const WorksheetItem& item, bool inKey);
// The key's line under an item: "abgelesen 15,6 … 15,7 · genau 15,64".
std::string KeyLine(const WorksheetItem& item);

// Why a task or a sheet of written tasks is refused, in one line of the pages' German: "„:2,4“
// ist keine Zahl", "Aufgabe 2 von 3: „2 : -3“ lässt sich nicht einstellen: …".
std::string RefusalWords(const TaskRefusal& refusal);
std::string RefusalWords(const WorksheetRefusal& refusal);

}  // namespace rechenstab
