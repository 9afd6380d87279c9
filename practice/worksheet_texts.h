// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/rule_texts.h"
#include "practice/task.h"
#include "practice/worksheet.h"

namespace rechenstab {

// The worksheet's words, printed and on the screen. UTF-8, NUL-ended.
inline constexpr char kWorksheetTitle[] = "Arbeitsblatt: Rechenstab";
inline constexpr char kWorksheetNameLine[] = "Name:";
inline constexpr char kWorksheetTaskLabel[] = "Aufgabe";
inline constexpr char kWorksheetAnswerLine[] = "Ergebnis:";
inline constexpr char kWorksheetKeyTitle[] = "Lösungen";
inline constexpr char kWorksheetRead[] = "abgelesen";
inline constexpr char kWorksheetExact[] = "genau";
inline constexpr char kWorksheetStartPicture[] = "Der Stab zum Einstellen";
inline constexpr char kWorksheetSolutionPicture[] = "Der Stab in der Einstellung der Lösung";
inline constexpr char kWorksheetKindLabel[] = "Aufgabenart";
inline constexpr char kWorksheetLevelLabel[] = "Stufe";
inline constexpr char kWorksheetSeedLabel[] = "Startzahl";
inline constexpr char kWorksheetCountLabel[] = "Anzahl";
inline constexpr char kWorksheetTasksLabel[] = "Eigene Aufgaben, mit ; getrennt";
inline constexpr char kWorksheetMakeButton[] = "Blatt erstellen";
inline constexpr char kWorksheetPrintButton[] = "Drucken";
inline constexpr char kWorksheetHelp[] =
    "Eine Aufgabenreihe wählen oder eigene Aufgaben schreiben, etwa „2,3 · 3,4; 7,2 : 2,4“. "
    "„Drucken“ druckt das Blatt auf A4, danach auf eigenen Seiten die Lösungen. Die Adresse "
    "der Seite nennt die Aufgaben, so druckt man dasselbe Blatt wieder.";

// What a reading task's prompt adds where its value is not in 1 … 10: "zwischen 10 und 100".
std::string RangeWords(long long power);

// Why a task or a sheet of written tasks is refused, in one line: "„:2,4“ ist keine Zahl",
// "Aufgabe 2 von 3: „2 : -3“ lässt sich nicht einstellen: …".
std::string RefusalWords(const TaskRefusal& refusal);
std::string RefusalWords(const WorksheetRefusal& refusal);

// Every text above, by the constant's name without its k, for the web page.
std::span<const NamedRuleText> WorksheetTexts();
const char* WorksheetTextNamed(std::string_view name);

}  // namespace rechenstab
