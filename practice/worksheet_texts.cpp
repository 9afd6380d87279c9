// SPDX-License-Identifier: MIT
#include "practice/worksheet_texts.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace rechenstab {
namespace {

constexpr NamedRuleText kNamed[] = {
    {"WorksheetTitle", kWorksheetTitle},
    {"WorksheetNameLine", kWorksheetNameLine},
    {"WorksheetTaskLabel", kWorksheetTaskLabel},
    {"WorksheetAnswerLine", kWorksheetAnswerLine},
    {"WorksheetKeyTitle", kWorksheetKeyTitle},
    {"WorksheetRead", kWorksheetRead},
    {"WorksheetExact", kWorksheetExact},
    {"WorksheetStartPicture", kWorksheetStartPicture},
    {"WorksheetSolutionPicture", kWorksheetSolutionPicture},
    {"WorksheetKindLabel", kWorksheetKindLabel},
    {"WorksheetLevelLabel", kWorksheetLevelLabel},
    {"WorksheetSeedLabel", kWorksheetSeedLabel},
    {"WorksheetCountLabel", kWorksheetCountLabel},
    {"WorksheetTasksLabel", kWorksheetTasksLabel},
    {"WorksheetMakeButton", kWorksheetMakeButton},
    {"WorksheetPrintButton", kWorksheetPrintButton},
    {"WorksheetHelp", kWorksheetHelp},
};

std::string PowerText(long long power) {
    return FormatNumber(std::pow(10.0, double(power)), 1, int(std::max(0LL, -power)));
}

}  // namespace

std::string RangeWords(long long power) {
    return "zwischen " + PowerText(power) + " und " + PowerText(power + 1);
}

std::span<const NamedRuleText> WorksheetTexts() {
    return kNamed;
}

const char* WorksheetTextNamed(std::string_view name) {
    for (const NamedRuleText& named : kNamed)
        if (named.Name == name)
            return named.Text;
    return nullptr;
}

}  // namespace rechenstab
