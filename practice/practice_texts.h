// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/rule_description.h"
#include "practice/task.h"

namespace rechenstab {

// The practice panel's fixed words are the catalogue's PracticeTitle, FoldedPracticeTitle,
// PracticeKindLabel, PracticeLevelLabel, PracticeAnswerLabel, PracticeCheckButton,
// PracticeShowButton, PracticeNextButton and PracticeHelp, the same on the desktop and the web
// pages.

// The chooser's entry for a kind: "Malnehmen: a · b", …, "Ablesen auf D", "Ablesen auf CF".
std::string KindLabel(TaskKind kind, const RuleDescription& rule);
// "Stufe 1" … "Stufe 3".
std::string LevelLabel(int level);

// 10^power as the practice's words write a range's ends: "0,01", "1", "1000".
std::string PowerOfTenText(long long power);

}  // namespace rechenstab
