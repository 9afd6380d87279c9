// SPDX-License-Identifier: MIT
#include "practice/task.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "canvas/trim.h"
#include "core/catalogue.h"
#include "core/rule_registry.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"

namespace rechenstab {
namespace {

// Read in both directions by KindName and KindNamed. RuleFor and KindsOn match these names against
// a rule's PracticeKinds, so a renamed entry must be renamed there too, and a kind without a row
// gets an empty name.
constexpr std::array<std::pair<TaskKind, std::string_view>, 19> kKindNames{{
    {TaskKind::Multiply, "mul"},
    {TaskKind::Divide, "div"},
    {TaskKind::Add, "add"},
    {TaskKind::Subtract, "sub"},
    {TaskKind::PiMultiply, "pimul"},
    {TaskKind::PiDivide, "pidiv"},
    {TaskKind::Read, "read"},
    {TaskKind::Square, "square"},
    {TaskKind::Root, "root"},
    {TaskKind::Cube, "cube"},
    {TaskKind::CubeRoot, "cuberoot"},
    {TaskKind::Reciprocal, "reciprocal"},
    {TaskKind::Sine, "sin"},
    {TaskKind::Tangent, "tan"},
    {TaskKind::Logarithm, "log"},
    {TaskKind::Circle, "circle"},
    {TaskKind::Proportion, "proportion"},
    {TaskKind::Pythagoras, "pythagoras"},
    {TaskKind::Power, "power"},
}};

// What the parser takes a reading task by, and TaskSyntax writes.
constexpr std::string_view kReadKeyword = "Ablesen";

// These signs take several bytes in UTF-8, so they are kept as strings and matched by prefix, not
// character by character. TaskSyntax writes them and the parser accepts them.
constexpr char kMinus[] = "\u2212";
constexpr char kDot[] = "\u00B7";
constexpr char kPi[] = "\u03C0";

struct Operator {
    std::string_view text;
    TaskKind kind;
};

// Longest spellings first where one begins another; "x" only between two numbers.
constexpr Operator kOperators[] = {
    {kDot, TaskKind::Multiply}, {"*", TaskKind::Multiply},    {"\u00D7", TaskKind::Multiply},
    {"x", TaskKind::Multiply},  {":", TaskKind::Divide},      {"/", TaskKind::Divide},
    {"+", TaskKind::Add},       {kMinus, TaskKind::Subtract}, {"-", TaskKind::Subtract},
};

// A sign is not a number character, so in ParseTask's own scan "-3 + 4" stops at once and is
// refused with NoNumberFirst.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

using Reason = TaskRefusal::Reason;

// `refusal` is written only on failure, with its own copy of the text, since `text` is merely a
// view into the caller's string.
std::optional<DecimalArgument> ReadOperand(std::string_view text, TaskRefusal& refusal) {
    const std::optional<DecimalArgument> number = ParseDecimalArgument(text);
    if (!number)
        refusal = {Reason::NotANumber, std::string(text)};
    return number;
}

// The task read, or none with the reason the rule cannot set it.
std::optional<Task> Settable(const Task& task, std::string_view text, TaskRefusal& refusal) {
    if (const std::optional<Reason> why = UnsettableReason(task)) {
        refusal = {*why, std::string(text)};
        return std::nullopt;
    }
    return task;
}

bool IsPi(std::string_view text) {
    return text == kPi || text == "pi" || text == "PI" || text == "Pi";
}

// Widens the value so that the comparisons, sums and products below are worked in long double.
long double Exact(const DecimalArgument& number) {
    return number.Value();
}

// `rest` is what follows the keyword, while `text` is the whole input, kept for a refusal. Spaces
// around the scale's name are optional: "Ablesen CF2,5" reads like "Ablesen CF 2,5".
std::optional<Task> ParseReading(std::string_view text, std::string_view rest,
                                 TaskRefusal& refusal) {
    Task task;
    task.kind = TaskKind::Read;
    rest = Trim(rest);
    if (rest.starts_with("CF")) {
        task.scale = ReadScale::CF;
        rest.remove_prefix(2);
    } else if (rest.starts_with("D")) {
        rest.remove_prefix(1);
    } else {
        refusal = {Reason::NoReadScale, {}};
        return std::nullopt;
    }
    rest = Trim(rest);
    // No value is a complete task too: `a` stays zero, which marks a reading whose setting is left
    // to the learner.
    if (rest.empty())
        return task;
    const std::optional<DecimalArgument> value = ReadOperand(rest, refusal);
    if (!value)
        return std::nullopt;
    // A typed zero has to be refused here, or it would be indistinguishable from a reading without
    // a value.
    if (value->IsZero()) {
        refusal = {Reason::ReadAtZero, {}};
        return std::nullopt;
    }
    task.a = *value;
    return Settable(task, text, refusal);
}

// Far beyond any task, and it keeps the powers of ten a term is brought down by finite.
constexpr long long kMaxExponent = 15;

// The exponent is that of the first digit. At the upper bound the digits after it must all be
// zero, so 10^15 passes and 1,1 · 10^15 does not; at the lower bound, −15, any digits pass. Zero
// passes whatever its exponent.
bool InRange(const DecimalArgument& number) {
    if (number.IsZero())
        return true;
    if (number.exponent == kMaxExponent)
        return number.digits.find_first_not_of('0', 1) == std::string::npos;
    return number.exponent < kMaxExponent && number.exponent >= -kMaxExponent;
}

}  // namespace

// Range is judged before sign and zero, so a number that is both too large and negative is
// reported as OutOfRange. The parser's Settable relies on this for its refusals.
std::optional<TaskRefusal::Reason> UnsettableReason(const Task& task) {
    if (IsSchoolKind(task.kind))
        return SchoolUnsettableReason(task);
    // Both operands are checked for every kind here; a second one left at zero passes.
    for (const DecimalArgument* operand : {&task.a, &task.b})
        if (!InRange(*operand))
            return Reason::OutOfRange;
    const bool piTask = task.kind == TaskKind::PiMultiply || task.kind == TaskKind::PiDivide;
    const bool negative = task.a.negative || task.b.negative;
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Divide:
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide:
        case TaskKind::Read:
            // Zero is let through in two cases: for a reading, where it means that no value was
            // given, and as `b` of a π task, which has no second operand.
            if (negative ||
                (task.kind != TaskKind::Read && (task.a.IsZero() || (!piTask && task.b.IsZero()))))
                return Reason::NotPositive;
            return std::nullopt;
        case TaskKind::Add:
        case TaskKind::Subtract:
            if (negative)
                return Reason::NegativeTerm;
            // Equal terms are allowed: 5 − 5 has the result 0, at the left end of D.
            if (task.kind == TaskKind::Subtract && Exact(task.a) < Exact(task.b))
                return Reason::SmallerMinuend;
            return std::nullopt;
        default:
            break;
    }
    return std::nullopt;
}

// Returns an empty view for a kind missing from the table. Otherwise the view points to a string
// literal and stays valid for the whole run.
std::string_view KindName(TaskKind kind) {
    for (const auto& [named, name] : kKindNames)
        if (named == kind)
            return name;
    return {};
}

std::optional<TaskKind> KindNamed(std::string_view name) {
    for (const auto& [kind, named] : kKindNames)
        if (named == name)
            return kind;
    return std::nullopt;
}

// Any rule that does not name CF exactly counts as reading on D.
ReadScale ReadScaleOn(const RuleDescription& rule) {
    return rule.ReadScale == ScaleName(ReadScale::CF) ? ReadScale::CF : ReadScale::D;
}

const char* ScaleName(ReadScale scale) {
    return scale == ReadScale::CF ? "CF" : "D";
}

// The first match in the registry's order wins, so that order decides between rules that offer the
// same kind. A reading must also find its own scale, and a school kind a rule that carries this
// very task. Without a match the registry's first rule is returned, which requires that Rules() is
// not empty.
const RuleDescription& RuleFor(const Task& task) {
    const std::string_view kind = KindName(task.kind);
    for (const RuleDescription* rule : Rules()) {
        const auto& kinds = rule->PracticeKinds;
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end() &&
            (task.kind != TaskKind::Read || ReadScaleOn(*rule) == task.scale) &&
            (!IsSchoolKind(task.kind) || RuleCarries(task, *rule)))
            return *rule;
    }
    return **Rules().begin();
}

// Everything but sums and differences is logarithmic. OnScale depends on this choice: a
// logarithmic scale ignores an operand's power of ten, a linear one does not.
ScaleMode ModeFor(const Task& task) {
    const bool linear = task.kind == TaskKind::Add || task.kind == TaskKind::Subtract;
    return linear ? ScaleMode::Linear : ScaleMode::Logarithmic;
}

// Keeps the rule's own order and passes over names the table does not know.
std::vector<TaskKind> KindsOn(const RuleDescription& rule) {
    std::vector<TaskKind> kinds;
    for (const std::string_view name : rule.PracticeKinds)
        if (const std::optional<TaskKind> kind = KindNamed(name))
            kinds.push_back(*kind);
    return kinds;
}

namespace {

// The digits with `separator` before the fraction, no thousands separator, no trailing zeros.
std::string Digits(const DecimalArgument& number, std::string_view separator) {
    std::string digits = number.digits;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // Nothing but zeros was stored, so the answer is a plain "0", without a sign.
    if (digits.empty())
        return "0";
    std::string text = number.negative ? kMinus : "";
    const long long e = number.exponent;
    // Below 1 the zeros after the separator come from the exponent: digits "156" with exponent −2
    // give one zero and so "0,0156".
    if (e < 0)
        return text + "0" + std::string(separator) + std::string(std::size_t(-e - 1), '0') + digits;
    // Exponent e means e + 1 integer digits: "156" with exponent 1 splits into "15,6", and "5"
    // with exponent 2 is filled up to "500".
    const std::size_t integerDigits = std::size_t(e) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + std::string(separator) +
           digits.substr(integerDigits);
}

}  // namespace

std::string DecimalText(const DecimalArgument& number) {
    return Digits(number, DecimalSeparator());
}

// Uses a fixed comma where DecimalText asks the catalogue for its separator, so the notation does
// not vary with the catalogue.
std::string TaskSyntax(const Task& task) {
    if (IsSchoolKind(task.kind))
        return SchoolSyntax(task);
    const std::string a = Digits(task.a, ",");
    const std::string b = Digits(task.b, ",");
    switch (task.kind) {
        case TaskKind::Multiply:
            return a + " " + kDot + " " + b;
        case TaskKind::Divide:
            return a + " : " + b;
        case TaskKind::Add:
            return a + " + " + b;
        case TaskKind::Subtract:
            return a + " " + kMinus + " " + b;
        case TaskKind::PiMultiply:
            return a + " " + kDot + " " + kPi;
        case TaskKind::PiDivide:
            return a + " : " + kPi;
        case TaskKind::Read: {
            const std::string text = std::string(kReadKeyword) + " " + ScaleName(task.scale);
            return task.a.IsZero() ? text : text + " " + a;
        }
        default:
            break;
    }
    return a;
}

// For display, worded by the catalogue's templates; TaskSyntax gives the form to be parsed.
std::string TaskText(const Task& task) {
    if (IsSchoolKind(task.kind))
        return SchoolText(task);
    const std::string a = DecimalText(task.a);
    const std::string b = DecimalText(task.b);
    switch (task.kind) {
        case TaskKind::Multiply:
            return Text("TaskMultiply", {{"a", a}, {"b", b}});
        case TaskKind::Divide:
            return Text("TaskDivide", {{"a", a}, {"b", b}});
        case TaskKind::Add:
            return Text("TaskAdd", {{"a", a}, {"b", b}});
        case TaskKind::Subtract:
            return Text("TaskSubtract", {{"a", a}, {"b", b}});
        case TaskKind::PiMultiply:
            return Text("TaskPiMultiply", {{"x", a}});
        case TaskKind::PiDivide:
            return Text("TaskPiDivide", {{"x", a}});
        case TaskKind::Read:
            if (task.a.IsZero())
                return Text("TaskRead", {{"scale", ScaleName(task.scale)}});
            return Text("TaskReadAt", {{"scale", ScaleName(task.scale)}, {"value", a}});
        default:
            break;
    }
    return a;
}

// Names the quantity the result stands for where that differs from the task: a circle is narrowed
// to its area and a proportion to its unknown.
std::string ResultTaskText(const Task& task) {
    if (task.kind == TaskKind::Circle)
        return Text("TaskCircleArea", {{"x", DecimalText(task.a)}});
    if (task.kind == TaskKind::Proportion)
        return "x";
    return TaskText(task);
}

// Tries the forms in turn: the reading keyword, the school kinds, then number, operator, number or
// π. On refusal the result is empty and `refusal` holds the reason.
std::optional<Task> ParseTask(std::string_view text, TaskRefusal& refusal) {
    text = Trim(text);
    if (text.starts_with(kReadKeyword))
        return ParseReading(text, text.substr(kReadKeyword.size()), refusal);
    // The outer optional says whether the text is a school task at all, the inner one whether it
    // could be set. A recognised but refused one therefore ends the parse here and keeps its
    // reason.
    if (std::optional<std::optional<Task>> school = ParseSchoolTask(text, refusal))
        return *school;
    // Takes the longest run of number characters without judging it; a run such as "1,2,3" is left
    // to ReadOperand.
    std::size_t end = 0;
    while (end < text.size() && IsNumberChar(text[end]))
        ++end;
    if (end == 0) {
        refusal = {Reason::NoNumberFirst, {}};
        return std::nullopt;
    }
    const std::string_view rest = Trim(text.substr(end));
    const Operator* found = nullptr;
    // The first operator that matches wins, so the order of kOperators matters.
    for (const Operator& op : kOperators) {
        if (rest.starts_with(op.text)) {
            found = &op;
            break;
        }
    }
    if (!found) {
        refusal = {Reason::NoOperation, std::string(text)};
        return std::nullopt;
    }
    Task task;
    task.kind = found->kind;
    const std::optional<DecimalArgument> a = ReadOperand(text.substr(0, end), refusal);
    if (!a)
        return std::nullopt;
    task.a = *a;
    // All that follows the operator is the second operand, so a further operator is not split off
    // but goes to ReadOperand as part of the number.
    const std::string_view second = Trim(rest.substr(found->text.size()));
    if (IsPi(second)) {
        // π is offered only on the logarithmic side, as a product or quotient.
        if (task.kind != TaskKind::Multiply && task.kind != TaskKind::Divide) {
            refusal = {Reason::PiWithSum, {}};
            return std::nullopt;
        }
        task.kind = task.kind == TaskKind::Multiply ? TaskKind::PiMultiply : TaskKind::PiDivide;
    } else {
        const std::optional<DecimalArgument> b = ReadOperand(second, refusal);
        if (!b)
            return std::nullopt;
        task.b = *b;
    }
    return Settable(task, text, refusal);
}

// The least power that brings both terms within ten units, or a minuend within twenty, since it
// may stand on the lower copy. 34 + 5 gives 1, set as 3,4 + 0,5; 15 − 8 gives 0. The limit is
// scaled up instead of the terms being divided, so no rounding enters the comparison.
int TermPower(const Task& task) {
    const long double minuendLimit = task.kind == TaskKind::Subtract ? 20 : 10;
    int power = 0;
    long double scale = 1;
    while (Exact(task.a) > minuendLimit * scale || Exact(task.b) > 10 * scale) {
        ++power;
        scale *= 10;
    }
    return power;
}

// Lists the powers a learner may choose, least first and never empty; CheckSetting falls back on
// the first. The least can lie below TermPower, as D is used up to 20 here: 12 + 5 yields 0 and 1,
// while TermPower gives 1.
std::vector<int> TermPowers(const Task& task) {
    if (ModeFor(task) != ScaleMode::Linear)
        return {0};
    const long double a = Exact(task.a);
    const long double b = Exact(task.b);
    // The furthest point reached on D: the sum, or for a difference the minuend, as the result
    // lies left of it.
    const long double end = task.kind == TaskKind::Subtract ? a : a + b;
    // The least: the second term on C, the first and the end on D up to the lower copy's 20.
    int least = 0;
    long double scale = 1;
    while (a > 20 * scale || b > 10 * scale || end > 20 * scale) {
        ++least;
        scale *= 10;
    }
    std::vector<int> powers{least};
    scale *= 10;
    // Goes on while the end still measures at least one unit: 17 adds power 1, where it stands at
    // 1,7, but not power 2, where it would be 0,17.
    while (end >= scale) {
        powers.push_back(powers.back() + 1);
        scale *= 10;
    }
    return powers;
}

// Uses the single power SolutionSetting works with; a check that tries several calls the overload
// below.
DecimalArgument OnScale(const DecimalArgument& operand, const Task& task) {
    return OnScale(operand, task, ModeFor(task) == ScaleMode::Linear ? TermPower(task) : 0);
}

DecimalArgument OnScale(const DecimalArgument& operand, const Task& task, int termPower) {
    DecimalArgument units = operand;
    // On a logarithmic scale only the figures count, so 340 and 0,034 both become 3,4. On a linear
    // one 34 at power 1 becomes 3,4, while 5 becomes 0,5.
    units.exponent = ModeFor(task) == ScaleMode::Logarithmic ? 0 : operand.exponent - termPower;
    return units;
}

// Expects a task that UnsettableReason accepts, which rules out a zero divisor. Results are
// rounded to double once, at the end.
std::optional<double> ExactResult(const Task& task) {
    if (IsSchoolKind(task.kind))
        return SchoolExactResult(task);
    const long double a = Exact(task.a);
    const long double b = Exact(task.b);
    constexpr long double pi = std::numbers::pi_v<long double>;
    switch (task.kind) {
        case TaskKind::Multiply:
            return double(a * b);
        case TaskKind::Divide:
            return double(a / b);
        case TaskKind::Add:
            return double(a + b);
        case TaskKind::Subtract:
            return double(a - b);
        case TaskKind::PiMultiply:
            return double(a * pi);
        case TaskKind::PiDivide:
            return double(a / pi);
        default:
            break;
    }
    // A reading has no result of its own: its answer depends on where the hairline stands, which
    // ReadingResult works out.
    return std::nullopt;
}

}  // namespace rechenstab
