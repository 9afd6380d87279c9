// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "practice/task.h"
#include "practice/worksheet.h"

namespace rechenstab {

// The worksheet's fixed words, printed and on the screen, are the catalogue's Worksheet…
// sentences: WorksheetTitle, WorksheetNameLine, WorksheetTaskLabel, WorksheetAnswerLine,
// WorksheetKeyTitle, WorksheetRead, WorksheetExact, WorksheetStartPicture,
// WorksheetSolutionPicture, WorksheetKindLabel, WorksheetLevelLabel, WorksheetSeedLabel,
// WorksheetCountLabel, WorksheetTasksLabel, WorksheetMakeButton, WorksheetPrintButton and
// WorksheetHelp.

// Why a task or a sheet of written tasks is refused, in one line of the pages' German: "„:2,4“
// ist keine Zahl", "Aufgabe 2 von 3: „2 : -3“ lässt sich nicht einstellen: …".
std::string RefusalWords(const TaskRefusal& refusal);
std::string RefusalWords(const WorksheetRefusal& refusal);

}  // namespace rechenstab
