// SPDX-License-Identifier: MIT
#include "practice/practice_texts.h"

namespace rechenstab {
namespace {

constexpr NamedRuleText kNamed[] = {
    {"PracticeTitle", kPracticeTitle},
    {"FoldedPracticeTitle", kFoldedPracticeTitle},
    {"PracticeKindLabel", kPracticeKindLabel},
    {"PracticeLevelLabel", kPracticeLevelLabel},
    {"PracticeAnswerLabel", kPracticeAnswerLabel},
    {"PracticeCheckButton", kPracticeCheckButton},
    {"PracticeShowButton", kPracticeShowButton},
    {"PracticeNextButton", kPracticeNextButton},
    {"PracticeHelp", kPracticeHelp},
};

}  // namespace

std::string KindLabel(TaskKind kind, const RuleDescription& rule) {
    switch (kind) {
        case TaskKind::Multiply:
            return "Malnehmen: a · b";
        case TaskKind::Divide:
            return "Teilen: a : b";
        case TaskKind::Add:
            return "Addieren: a + b";
        case TaskKind::Subtract:
            return "Subtrahieren: a − b";
        case TaskKind::PiMultiply:
            return "Mal π: x · π";
        case TaskKind::PiDivide:
            return "Durch π: x : π";
        case TaskKind::Read:
            return "Ablesen auf " + std::string(rule.ReadScale);
    }
    return "";
}

std::string LevelLabel(int level) {
    return "Stufe " + std::to_string(level);
}

std::span<const NamedRuleText> PracticeTexts() {
    return kNamed;
}

const char* PracticeTextNamed(std::string_view name) {
    for (const NamedRuleText& named : kNamed)
        if (named.Name == name)
            return named.Text;
    return nullptr;
}

}  // namespace rechenstab
