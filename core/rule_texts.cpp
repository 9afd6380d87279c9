// SPDX-License-Identifier: MIT
#include "core/rule_texts.h"

namespace rechenstab {

namespace {

// One fixed table pairs each text's name with its constant, and the two functions below read
// nothing else: one hands out the whole table, the other searches it.
constexpr NamedRuleText kNamed[] = {
    {"SlideRuleName", kSlideRuleName},
    {"FoldedRuleName", kFoldedRuleName},
    {"RuleKeysHelp", kRuleKeysHelp},
    {"SlideRuleMouseHelp", kSlideRuleMouseHelp},
    {"FoldedRuleMouseHelp", kFoldedRuleMouseHelp},
    {"FineDragHelp", kFineDragHelp},
    {"PanelToggleHelp", kPanelToggleHelp},
    {"SlideRuleTouchHelp", kSlideRuleTouchHelp},
    {"FineDragTouchHelp", kFineDragTouchHelp},
    {"PanelToggleTouchHelp", kPanelToggleTouchHelp},
    {"LoupeName", kLoupeName},
    {"LoupeHelp", kLoupeHelp},
    {"LoupeKeyHelp", kLoupeKeyHelp},
    {"ValueKeyHelp", kValueKeyHelp},
    {"ValueEntryName", kValueEntryName},
    {"ValueEntryHelp", kValueEntryHelp},
    {"PanelKeyHelp", kPanelKeyHelp},
    {"BackToStartPageHelp", kBackToStartPageHelp},
};

}  // namespace

// The span views static storage, so it stays valid after the call.
std::span<const NamedRuleText> RuleTexts() {
    return kNamed;
}

// Names match exactly, case included: "LoupeName" finds its text, while "kLoupeName" gets a null
// pointer.
const char* RuleTextNamed(std::string_view name) {
    for (const NamedRuleText& named : kNamed)
        if (named.Name == name)
            return named.Text;
    return nullptr;
}

}  // namespace rechenstab
