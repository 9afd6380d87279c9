// SPDX-License-Identifier: MIT
#include "practice/answer_check.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "practice/decimal_argument.h"
#include "practice/decimal_text.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"
#include "practice/setting_check.h"
#include "practice/solution.h"

namespace rechenstab {
namespace {

// Turns what a learner typed into a number and judges it against a task's result. Text runs
// through Compact, WithoutGroupingDots and ParseDecimalArgument; ReadAnswer adds the count of
// significant figures. CheckTaskAnswer works out the limits from the task and the current setting,
// and the CheckAnswer overloads compare the value with them and choose the words. Nothing is kept
// between calls. The share below is used for the tolerance and again in PercentText, so both
// follow one limit.
constexpr double kRelativeTolerance = 0.005;

// Blanks anywhere (a learner may group digits), and the minus sign as the task texts write it.
std::string Compact(std::string_view text) {
    // The blanks beyond ASCII take several bytes in UTF-8, so blanks are matched as prefixes and
    // removed whole, not character by character.
    static constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0", "\u2009", "\u202F"};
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

// True for an empty text as well; Ungrouped checks a group's length before it relies on this.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits grouped by dots, "1.234.567", without them; none unless the first group has one to
// three digits, not beginning with 0, and every other exactly three.
std::optional<std::string> Ungrouped(std::string_view integer) {
    std::string digits;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        // Without a further dot, find gives npos, the largest size, so the minimum makes the last
        // group end with the text.
        const std::size_t dot = std::min(integer.find('.', start), integer.size());
        const std::string_view group = integer.substr(start, dot - start);
        const bool fits =
            first ? !group.empty() && group.size() <= 3 && group[0] != '0' : group.size() == 3;
        if (!fits || !AllDigits(group))
            return std::nullopt;
        digits += group;
        if (dot == integer.size())
            return digits;
        start = dot + 1;
    }
}

// The compact text with its grouping dots taken out; a point that is a decimal point stays.
std::optional<std::string> WithoutGroupingDots(const std::string& text) {
    const auto dots = std::count(text.begin(), text.end(), '.');
    if (dots == 0)
        return text;
    const std::size_t signLength = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t comma = text.find(',');
    // Only the part before the comma is checked for groups. "1.234" is taken as 1234, while in
    // "1234.567" the first group is too long, so its point counts as a decimal point.
    const std::size_t integerEnd = comma == std::string::npos ? text.size() : comma;
    const std::optional<std::string> digits =
        Ungrouped(std::string_view(text).substr(signLength, integerEnd - signLength));
    // A single point is a decimal point unless it stands between groups: "7.82", "0.500".
    if (comma == std::string::npos && dots == 1 && (!digits || text.size() - text.find('.') != 4))
        return text;
    // Dots that are neither grouping nor a lone decimal point, as in "1.23,4" or "1.2.3", make the
    // text no number.
    if (!digits)
        return std::nullopt;
    // The rest is copied unchecked from the comma on; a dot in it, as in "1.234,5.6", makes
    // ParseDecimalArgument refuse the text as having a second separator.
    return text.substr(0, signLength) + *digits + text.substr(integerEnd);
}

// No reading has more figures, and a double holds no more.
constexpr int kMostFigures = 15;

// Writes the value as it was read, not as it was typed: trailing zeros after the decimal separator
// are gone.
std::string GivenText(double value) {
    return GroupedDigits(FiguresText(value, 15));
}

// An answer a million times off or more is absurd: the verdict then only says which way.
constexpr double kAbsurdPowers = 6;

// "78,2 ist zehnmal zu groß": the same digits, `powerOfTen` powers of ten off, 1 … 6.
std::string TimesOff(const std::string& given, int powerOfTen, bool tooLarge) {
    static constexpr const char* kTooLarge[] = {"AnswerTooLarge1", "AnswerTooLarge2",
                                                "AnswerTooLarge3", "AnswerTooLarge4",
                                                "AnswerTooLarge5", "AnswerTooLarge6"};
    static constexpr const char* kTooSmall[] = {"AnswerTooSmall1", "AnswerTooSmall2",
                                                "AnswerTooSmall3", "AnswerTooSmall4",
                                                "AnswerTooSmall5", "AnswerTooSmall6"};
    // CheckAnswer lets through only distances under six powers of ten, which round to 6 at most,
    // and leaves out 0, so the index stays within 0 … 5.
    return Text((tooLarge ? kTooLarge : kTooSmall)[powerOfTen - 1], {{"given", given}});
}

// A per cent figure to the digit that tells it from the limit: 0,52 %, never 0,5 % for an
// answer just beyond 0,5 %.
std::string PercentText(double percent) {
    constexpr double limit = kRelativeTolerance * 100;
    int decimals = percent < 10 ? 1 : 0;
    // The rounded text itself is read back and compared: 0.524 gives 0.5 at one decimal, which is
    // not above the limit, then 0.52, which is. Six decimals end the search in any case.
    while (decimals < 6 && NumberTextToValue(FormatNumber(percent, 1, decimals)) <= limit)
        ++decimals;
    return GroupedDigits(FormatNumber(percent, 1, decimals));
}

AnswerCheck Wrong(const char* id, std::initializer_list<TextArg> args = {}) {
    return {AnswerCheck::Verdict::Wrong, Text(id, args)};
}

AnswerCheck Absurd(bool tooLarge) {
    return Wrong(tooLarge ? "AnswerAbsurdlyLarge" : "AnswerAbsurdlySmall");
}

}  // namespace

std::optional<TypedAnswer> ReadAnswer(std::string_view text) {
    const std::optional<std::string> plain = WithoutGroupingDots(Compact(text));
    if (!plain)
        return std::nullopt;
    const std::optional<DecimalArgument> number = ParseDecimalArgument(*plain);
    if (!number)
        return std::nullopt;
    // Trailing zeros don't count as figures: "12300" has three. Zero has no digits at all and gets
    // 0, which lets CheckAnswer tell a typed zero from a number too small for a double.
    const std::size_t last = number->digits.find_last_not_of('0');
    return TypedAnswer{number->Value(), last == std::string::npos ? 0 : int(last) + 1};
}

std::optional<double> ParseAnswer(std::string_view text) {
    const std::optional<TypedAnswer> answer = ReadAnswer(text);
    // ReadAnswer keeps an overflow as an infinity so that CheckAnswer can still name its
    // direction; callers here get finite values only.
    if (!answer || !std::isfinite(answer->value))
        return std::nullopt;
    return answer->value;
}

bool AnswerLimits::Accepts(double answer) const {
    if (std::fabs(answer - exact) <= tolerance)
        return true;
    // A hair of slack: the readings and the words compute the same place by other roads.
    return shown && std::fabs(answer - shown->Value()) <= shown->HalfDigit() * (1 + 1e-9);
}

AnswerCheck CheckAnswer(const TypedAnswer& answer, const AnswerLimits& limits) {
    // The length of an answer counts against it only when its value is not accepted; a long answer
    // within the limits passes this test.
    if (answer.figures > kMostFigures && !limits.Accepts(answer.value))
        return Wrong("AnswerTooManyDigits");
    // Digits too far below the point for a double to hold.
    if (answer.value == 0 && answer.figures > 0)
        return Absurd(false);
    // A typed zero has no figures and so gets here, to be judged by its value like other answers.
    return CheckAnswer(answer.value, limits);
}

AnswerCheck CheckAnswer(double answer, const AnswerLimits& limits) {
    using Verdict = AnswerCheck::Verdict;
    // Acceptance comes first, so an answer within the tolerance is right even where its sign
    // differs from that of a result near zero.
    if (limits.Accepts(answer))
        return {Verdict::Right, ""};
    // Has to come before GivenText, because FiguresText writes a value that is not finite as "0".
    if (!std::isfinite(answer))
        return Absurd(answer > 0);
    const double exact = limits.exact;
    const std::string given = GivenText(answer);
    // With a result of zero there is no ratio to take, so the verdict gives only the direction.
    if (exact == 0)
        return Wrong(answer > 0 ? "AnswerTooLarge" : "AnswerTooSmall", {{"given", given}});
    // A logarithm below 1 is negative; any other result is positive.
    if (answer <= 0 && exact > 0)
        return Wrong("AnswerTooSmall", {{"given", given}});
    if (answer >= 0 && exact < 0)
        return Wrong("AnswerTooLarge", {{"given", given}});
    // The sign tests above leave two nonzero numbers of the same sign, so the quotient is not
    // negative and the logarithm is meaningful.
    const double powers = std::log10(answer / exact);
    // Negating the comparison also catches a logarithm that is infinite because the quotient
    // overflowed or fell to 0, so lround gets a small finite number.
    if (!(std::fabs(powers) < kAbsurdPowers))
        return Absurd(answer > exact);
    const int power = int(std::lround(powers));
    // Moving the point back must give an accepted answer. For an exact 7.82 with tolerance 0.0391,
    // 78.2 becomes 7.82 and is a wrong decimal point; 80 becomes 8.0, is refused and ends below as
    // 923 % too large.
    if (power != 0 && limits.Accepts(answer * std::pow(10.0, -power)))
        return {Verdict::DecimalPoint, TimesOff(given, std::abs(power), power > 0)};
    const double percent = std::fabs(answer - exact) / std::fabs(exact) * 100;
    return Wrong(answer > exact ? "AnswerPercentTooLarge" : "AnswerPercentTooSmall",
                 {{"given", given}, {"percent", PercentText(percent)}});
}

AnswerCheck CheckAnswer(double answer, double exact, double tolerance) {
    return CheckAnswer(answer, AnswerLimits{exact, tolerance, std::nullopt});
}

double AnswerTolerance(double exact, bool linear, double unitPower) {
    const double relative = kRelativeTolerance * std::fabs(exact);
    if (!linear)
        return relative;
    // The floor matters for small results: with unitPower 0 it is 0.05, so a difference of 4 is
    // allowed 0.05 rather than 0.02. From 10 units on the relative share is the larger one.
    return std::fmax(relative, kRelativeTolerance * 10 * std::pow(10.0, unitPower));
}

double TaskResult(const Task& task, const DragState& drag, const RuleMetrics& box) {
    // There is no fallback here: ExactResult has to hold a value for each kind but Read.
    if (task.kind != TaskKind::Read)
        return *ExactResult(task);
    // Without a value in the task, the learner's own hairline is the reference, so the result
    // changes with the drag state.
    if (task.a.IsZero())
        return ReadingResult(task, drag, box);
    const Setting put = SolutionSetting(task, box);
    return ReadingResult(task, {.SlideOffset = put.slide, .CursorX = put.cursor}, box);
}

std::string ReadingWords(const Task& task, const DragState& drag, const RuleMetrics& box) {
    // Makes the same choice of setting as TaskResult, so the place being read and the number
    // passed along with it belong together.
    const Setting at =
        task.a.IsZero() ? Setting{drag.SlideOffset, drag.CursorX} : SolutionSetting(task, box);
    return GroupedDigits(ShownResultAt(task, at, box, TaskResult(task, drag, box), 0).Text());
}

AnswerCheck CheckTaskAnswer(const Task& task, double answer, const DragState& drag,
                            const RuleMetrics& box) {
    // Zero figures switch off the tests for too many digits and for values lost below a double's
    // range, as a bare number doesn't tell how it was typed.
    return CheckTaskAnswer(task, TypedAnswer{answer, 0}, drag, box);
}

AnswerCheck CheckTaskAnswer(const Task& task, const TypedAnswer& answer, const DragState& drag,
                            const RuleMetrics& box) {
    const double exact = TaskResult(task, drag, box);
    const bool linear = ModeFor(task) == ScaleMode::Linear;
    // School kinds bring their own tolerance. For the others the unit power counts on linear
    // scales alone, hence the 0 elsewhere.
    AnswerLimits limits{exact,
                        IsSchoolKind(task.kind)
                            ? SchoolAnswerTolerance(task, exact)
                            : AnswerTolerance(exact, linear, linear ? TermPower(task) : 0),
                        std::nullopt};
    // At a wrong setting `shown` stays empty, so a number read off correctly from a wrongly set
    // rule gets no extra allowance. The term power found by the check is handed on to the reading.
    if (const SettingCheck setting = CheckSetting(task, drag, box); setting.right)
        limits.shown =
            ShownResultAt(task, {drag.SlideOffset, drag.CursorX}, box, exact, setting.termPower);
    return CheckAnswer(answer, limits);
}

std::string SettingLine(bool right, const std::string& faults) {
    return right ? Text("SettingLineRight") : Text("SettingLineWrong", {{"faults", faults}});
}

std::string AnswerLine(const AnswerCheck& check) {
    switch (check.verdict) {
        case AnswerCheck::Verdict::Right:
            return Text("AnswerLineRight");
        case AnswerCheck::Verdict::DecimalPoint:
            return Text("AnswerLineDecimalPoint", {{"words", check.words}});
        case AnswerCheck::Verdict::Wrong:
            return Text("AnswerLineWrong", {{"words", check.words}});
    }
    return {};
}

std::string ResultText(double value) {
    // Zero is kept away from the logarithm. 12345.6 has magnitude 4, so five figures are asked for
    // and the text is "12346"; four would have turned a unit digit into 0.
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    return FiguresText(value, std::max(4, magnitude + 1));
}

std::string ResultWords(double value) {
    return GroupedDigits(ResultText(value));
}

}  // namespace rechenstab
