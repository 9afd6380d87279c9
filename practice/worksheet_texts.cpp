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

std::string Quoted(std::string_view text) {
    std::string quoted = "„";
    quoted.append(text) += "“";
    return quoted;
}

}  // namespace

std::string RefusalWords(const TaskRefusal& refusal) {
    using Reason = TaskRefusal::Reason;
    const std::string cannotSet = Quoted(refusal.text) + " lässt sich nicht einstellen: ";
    switch (refusal.reason) {
        case Reason::NoNumberFirst:
            return "Eine Aufgabe beginnt mit einer Zahl: „2,3 · 3,4“, „7 : π“ oder „Ablesen D "
                   "3,47“";
        case Reason::NotANumber:
            return Quoted(refusal.text) + " ist keine Zahl";
        case Reason::NoOperation:
            return "In " + Quoted(refusal.text) + " fehlt die Rechenart: eine von · * x : / + − -";
        case Reason::PiWithSum:
            return "π steht nur bei · oder :";
        case Reason::NoReadScale:
            return "Eine Ableseaufgabe nennt ihre Skala: „Ablesen D“ oder „Ablesen CF“";
        case Reason::ReadAtZero:
            return "Auf einer logarithmischen Skala kann der Läuferstrich nicht über 0 stehen";
        case Reason::OutOfRange:
            return cannotSet + "nur Zahlen von 0,000000000000001 bis 1000000000000000";
        case Reason::NotPositive:
            return cannotSet + "die logarithmischen Skalen tragen nur Zahlen über null";
        case Reason::NegativeTerm:
            return cannotSet +
                   "die linearen Skalen beginnen bei 0 und tragen keine negativen Zahlen";
        case Reason::SmallerMinuend:
            return cannotSet + "der Stab zieht nur eine kleinere Zahl von einer größeren ab";
    }
    return {};
}

std::string RefusalWords(const WorksheetRefusal& refusal) {
    using Reason = WorksheetRefusal::Reason;
    const std::string which =
        "Aufgabe " + std::to_string(refusal.task) + " von " + std::to_string(refusal.count) + ": ";
    switch (refusal.reason) {
        case Reason::NoTasks:
            return "Keine Aufgaben: mit ; getrennt schreiben, etwa „2,3 · 3,4; 7,2 : 2,4“";
        case Reason::TooManyTasks:
            return std::to_string(refusal.count) + " Aufgaben, mehr als die " +
                   std::to_string(kMaxWorksheetTasks) + ", die ein Blatt fasst";
        case Reason::TooLong:
            return "Mehr als " + std::to_string(kMaxWorksheetText) +
                   " Zeichen: so lang sind die Aufgaben eines Blatts nie";
        case Reason::ReadWithoutValue:
            return which +
                   "Eine Ableseaufgabe auf dem Blatt nennt den Wert zum Einstellen, etwa „Ablesen "
                   "D 3,47“";
        case Reason::Task:
            return which + RefusalWords(refusal.refusal);
    }
    return {};
}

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
