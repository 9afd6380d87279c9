// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/rule_texts.h"
#include "practice/task.h"

namespace rechenstab {

// The practice panel's words, the same on the desktop and the web pages. UTF-8, NUL-ended.
inline constexpr char kPracticeTitle[] = "Rechenstab – Üben";
inline constexpr char kFoldedPracticeTitle[] = "Rechenstab mit CF/DF-Skalen – Üben";
inline constexpr char kPracticeKindLabel[] = "Aufgabenart";
inline constexpr char kPracticeLevelLabel[] = "Stufe";
inline constexpr char kPracticeAnswerLabel[] = "Ergebnis";
inline constexpr char kPracticeCheckButton[] = "Prüfen";
inline constexpr char kPracticeShowButton[] = "Zeigen";
inline constexpr char kPracticeNextButton[] = "Nächste Aufgabe";
inline constexpr char kPracticeHelp[] =
    "Stelle die Aufgabe auf dem Stab ein, lies das Ergebnis ab und schreibe es in das Feld "
    "„Ergebnis“. „Prüfen“ (auch die Eingabetaste im Feld) prüft Einstellung und Ergebnis, "
    "„Zeigen“ führt die Lösung vor.";

// The chooser's entry for a kind: "a · b", "a : b", "a + b", "a − b", "x · π", "x : π",
// "Ablesen D", "Ablesen CF".
std::string KindLabel(TaskKind kind, const RuleDescription& rule);
// "Stufe 1" … "Stufe 3".
std::string LevelLabel(int level);

// Every text above, by the constant's name without its k, for the web pages.
std::span<const NamedRuleText> PracticeTexts();
const char* PracticeTextNamed(std::string_view name);

}  // namespace rechenstab
