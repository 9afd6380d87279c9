// SPDX-License-Identifier: MIT
#include "practice/answer_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/number_text.h"
#include "practice/decimal_argument.h"
#include "practice/solution.h"

namespace rechenstab {
namespace {

constexpr double kRelativeTolerance = 0.005;

// Blanks anywhere (a learner may group digits), and the minus sign as the task texts write it.
std::string Compact(std::string_view text) {
    static constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0", "\u202F"};
    constexpr std::string_view kMinus = "\u2212";
    std::string compact;
    while (!text.empty()) {
        const auto blank = std::find_if(std::begin(kBlanks), std::end(kBlanks),
                                        [&](std::string_view b) { return text.starts_with(b); });
        if (blank != std::end(kBlanks)) {
            text.remove_prefix(blank->size());
        } else if (text.starts_with(kMinus)) {
            compact += '-';
            text.remove_prefix(kMinus.size());
        } else {
            compact += text.front();
            text.remove_prefix(1);
        }
    }
    return compact;
}

std::string NumberText(double value) {
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    return FormatNumber(value, 1, std::max(0, 5 - magnitude));
}

std::string TimesWord(int powerOfTen) {
    switch (powerOfTen) {
        case 1:
            return "zehnmal";
        case 2:
            return "hundertmal";
        case 3:
            return "tausendmal";
        default:
            return FormatNumber(std::pow(10.0, powerOfTen), 1, 0) + "-mal";
    }
}

}  // namespace

std::optional<double> ParseAnswer(std::string_view text) {
    const std::optional<DecimalArgument> number = ParseDecimalArgument(Compact(text));
    if (!number)
        return std::nullopt;
    const double value = number->Value();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

AnswerCheck CheckAnswer(double answer, double exact, double tolerance) {
    if (std::fabs(answer - exact) <= tolerance)
        return {AnswerCheck::Verdict::Right, ""};
    const std::string given = NumberText(answer);
    if (answer > 0 && exact > 0) {
        const int power = int(std::lround(std::log10(answer / exact)));
        if (power != 0 &&
            std::fabs(answer * std::pow(10.0, -power) - exact) <= tolerance) {
            return {AnswerCheck::Verdict::DecimalPoint,
                    given + " ist " + TimesWord(std::abs(power)) +
                        (power > 0 ? " zu groß" : " zu klein")};
        }
    }
    if (answer <= 0 || exact == 0)
        return {AnswerCheck::Verdict::Wrong, given + " ist zu klein"};
    const double percent = std::fabs(answer - exact) / exact * 100;
    return {AnswerCheck::Verdict::Wrong,
            given + " ist " + FormatNumber(percent, 1, percent < 10 ? 1 : 0) + " % " +
                (answer > exact ? "zu groß" : "zu klein")};
}

double AnswerTolerance(double exact, bool linear, double unitPower) {
    const double relative = kRelativeTolerance * std::fabs(exact);
    if (!linear)
        return relative;
    return std::fmax(relative, kRelativeTolerance * 10 * std::pow(10.0, unitPower));
}

AnswerCheck CheckTaskAnswer(const Task& task, double answer, const DragState& drag,
                            const RuleMetrics& box) {
    const double exact =
        task.kind == TaskKind::Read ? ReadingResult(task, drag, box) : *ExactResult(task);
    const bool linear = ModeFor(task) == ScaleMode::Linear;
    return CheckAnswer(answer, exact,
                       AnswerTolerance(exact, linear, linear ? TermPower(task) : 0));
}

namespace {

std::string VerdictLine(const char* label, const char* verdict, const std::string& words) {
    std::string line = std::string(label) + ": " + verdict;
    return words.empty() ? line : line + " – " + words;
}

}  // namespace

std::string SettingLine(bool right, const std::string& faults) {
    return VerdictLine("Einstellung", right ? "richtig" : "falsch", faults);
}

std::string AnswerLine(const AnswerCheck& check) {
    const char* verdict = check.verdict == AnswerCheck::Verdict::Right          ? "richtig"
                          : check.verdict == AnswerCheck::Verdict::DecimalPoint ? "Komma falsch"
                                                                                : "falsch";
    return VerdictLine("Ergebnis", verdict, check.words);
}

std::string ResultText(double value) {
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    return FormatNumber(value, 1, std::max(0, 3 - magnitude));
}

}  // namespace rechenstab
