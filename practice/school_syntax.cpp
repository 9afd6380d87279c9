// SPDX-License-Identifier: MIT
#include "practice/school_syntax.h"

#include <cmath>
#include <numbers>

#include "core/catalogue.h"

namespace rechenstab {
namespace {

using Reason = TaskRefusal::Reason;

// A task of one operand: the text before and after it, as TaskSyntax writes it.
struct OneOperandForm {
    TaskKind kind;
    // The blanks inside `before` and `after` serve writing; ParseSchoolTask strips them, so "Kreis
    // d = " is matched as "Kreisd=".
    std::string_view before;
    std::string_view after;
    // Catalogue key that SchoolText looks up, with the operand passed as "x".
    const char* textId;
};

// Where one form's start is another's, the longer first: √(1 − x²) before √ x.
constexpr OneOperandForm kForms[] = {
    {TaskKind::Pythagoras, "\u221A(1 \u2212 ", "\u00B2)", "TaskPythagoras"},
    {TaskKind::Root, "\u221A ", "", "TaskRoot"},
    {TaskKind::CubeRoot, "\u221B ", "", "TaskCubeRoot"},
    {TaskKind::Sine, "sin ", "\u00B0", "TaskSine"},
    {TaskKind::Tangent, "tan ", "\u00B0", "TaskTangent"},
    {TaskKind::Logarithm, "lg ", "", "TaskLogarithm"},
    {TaskKind::Circle, "Kreis d = ", "", "TaskCircle"},
    {TaskKind::Square, "", "\u00B2", "TaskSquare"},
    {TaskKind::Cube, "", "\u00B3", "TaskCube"},
    {TaskKind::Reciprocal, "", "\u207B\u00B9", "TaskReciprocal"},
};

constexpr std::string_view kMinus = "\u2212";
// Between a power's base and exponent, as a class says it: "1,5 hoch 2,4".
constexpr std::string_view kPowerWord = "hoch";

// Null for Power and Proportion, which have more than one operand; SchoolSyntax and SchoolText
// branch on that null. The pointer is into the constant table, so it stays valid.
const OneOperandForm* FormOf(TaskKind kind) {
    for (const OneOperandForm& form : kForms)
        if (form.kind == kind)
            return &form;
    return nullptr;
}

// Without blanks, "-" written as "−" and "sqrt" as "√": the text the forms are matched on.
std::string Compact(std::string_view text) {
    std::string compact;
    // Works byte by byte: no byte of a multi-byte UTF-8 character equals a blank or "-", so signs
    // such as "²" and "°" pass through whole. Blanks inside a number vanish too, "1 000" becoming
    // "1000".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\t')
            continue;
        if (text[i] == '-') {
            compact += kMinus;
        } else if (text.substr(i).starts_with("sqrt")) {
            compact += "\u221A";
            // Together with the loop's own step this passes the four letters of "sqrt".
            i += 3;
        } else {
            compact += text[i];
        }
    }
    return compact;
}

// Brings a form's text to the shape Compact gives the input. The table already holds "−" and "√",
// so dropping blanks is enough.
std::string WithoutBlanks(std::string_view text) {
    std::string plain;
    for (const char c : text)
        if (c != ' ')
            plain += c;
    return plain;
}

// The outer optional is filled and the inner one empty, which tells the caller "a school task, but
// refused"; a plain nullopt would mean "no school task". The text is copied into `refusal` because
// callers pass views into ParseSchoolTask's local string.
std::optional<std::optional<Task>> Refused(TaskRefusal& refusal, Reason reason,
                                           std::string_view text) {
    refusal = {reason, std::string(text)};
    return std::optional<Task>{};
}

std::optional<DecimalArgument> Operand(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    return ParseDecimalArgument(text);
}

// The task read, or refused where the rule cannot set it.
std::optional<std::optional<Task>> Settable(const Task& task, std::string_view text,
                                            TaskRefusal& refusal) {
    // The refusal here quotes the whole text as typed, while an unreadable operand is quoted alone
    // and without blanks.
    if (const std::optional<Reason> why = SchoolUnsettableReason(task))
        return Refused(refusal, *why, text);
    return std::optional<Task>{task};
}

std::string Digits(const DecimalArgument& number) {
    std::string text = DecimalText(number);
    // The syntax keeps its comma whatever the catalogue's separator.
    const std::string_view separator = DecimalSeparator();
    if (const std::size_t at = text.find(separator); at != std::string::npos)
        text.replace(at, separator.size(), ",");
    return text;
}

// The exponent is that of the first digit, so numbers from 10^-15 to just under 10^16 pass. Zero
// passes as well, so that SchoolUnsettableReason can answer it with NotPositive instead of
// OutOfRange.
bool InRange(const DecimalArgument& number) {
    return number.IsZero() || (number.exponent <= 15 && number.exponent >= -15);
}

constexpr long double kDegreeInRadians = std::numbers::pi_v<long double> / 180;

}  // namespace

// Rests on the order of TaskKind: the school kinds must stand from Square on, and the other kinds
// before it.
bool IsSchoolKind(TaskKind kind) {
    return kind >= TaskKind::Square;
}

std::string SchoolSyntax(const Task& task) {
    if (const OneOperandForm* form = FormOf(task.kind))
        return std::string(form->before) + Digits(task.a) + std::string(form->after);
    if (task.kind == TaskKind::Power)
        return Digits(task.a) + " " + std::string(kPowerWord) + " " + Digits(task.b);
    // Whatever is neither in the table nor a power is written as a proportion, so callers must
    // pass a school kind.
    return Digits(task.a) + " : " + Digits(task.b) + " = " + Digits(task.c) + " : x";
}

// Numbers keep the catalogue's decimal separator here, whereas SchoolSyntax forces the comma that
// is to be read back.
std::string SchoolText(const Task& task) {
    if (const OneOperandForm* form = FormOf(task.kind))
        return Text(form->textId, {{"x", DecimalText(task.a)}});
    if (task.kind == TaskKind::Power)
        return Text("TaskPower", {{"a", DecimalText(task.a)}, {"x", DecimalText(task.b)}});
    return Text(
        "TaskProportion",
        {{"a", DecimalText(task.a)}, {"b", DecimalText(task.b)}, {"c", DecimalText(task.c)}});
}

// Tries the one-operand forms first, then the power, then the proportion. The order matters:
// "Kreis d = 5" also holds an equals sign, and the forms claim it before the proportion is looked
// for.
std::optional<std::optional<Task>> ParseSchoolTask(std::string_view text, TaskRefusal& refusal) {
    const std::string compact = Compact(text);
    const std::string_view whole = compact;
    for (const OneOperandForm& form : kForms) {
        const std::string before = WithoutBlanks(form.before);
        const std::string after = WithoutBlanks(form.after);
        // The length test keeps start and end from sharing characters, so the operand cut out
        // between them cannot have a negative length.
        if (!whole.starts_with(before) || whole.size() < before.size() + after.size())
            continue;
        std::string_view operand = whole.substr(before.size());
        const bool angle = form.kind == TaskKind::Sine || form.kind == TaskKind::Tangent;
        // An empty `after` fits any ending. A missing "°" is let through for sine and tangent,
        // while the other forms pass the text on to the next one.
        if (operand.ends_with(after))
            operand.remove_suffix(after.size());
        else if (!angle)
            continue;
        // From here the form is settled: an operand that cannot be read is refused, and no later
        // form is tried.
        const std::optional<DecimalArgument> a = Operand(operand);
        if (!a)
            return Refused(refusal, Reason::NotANumber, operand);
        Task task;
        task.kind = form.kind;
        task.a = *a;
        return Settable(task, text, refusal);
    }
    if (const std::size_t word = whole.find(kPowerWord); word != std::string_view::npos) {
        const std::optional<DecimalArgument> a = Operand(whole.substr(0, word));
        if (!a)
            return Refused(refusal, Reason::NotANumber, whole.substr(0, word));
        const std::string_view exponent = whole.substr(word + kPowerWord.size());
        const std::optional<DecimalArgument> x = Operand(exponent);
        if (!x)
            return Refused(refusal, Reason::NotANumber, exponent);
        Task task;
        task.kind = TaskKind::Power;
        task.a = *a;
        task.b = *x;
        return Settable(task, text, refusal);
    }
    const std::size_t equals = whole.find('=');
    // Without both "=" and a closing ":x" the text is no school task, and `refusal` stays as it
    // was.
    if (equals == std::string_view::npos || !whole.ends_with(":x"))
        return std::nullopt;
    const std::string_view left = whole.substr(0, equals);
    // The 3 stands for "=" and ":x". In "2:3=4:x" the equals sign is at 3 of 7 characters, leaving
    // 7 − 3 − 3 = 1 character, "4". As ":x" ends the text and holds no "=", the length cannot fall
    // below 0.
    const std::string_view right = whole.substr(equals + 1, whole.size() - equals - 3);
    const std::size_t colon = left.find(':');
    if (colon == std::string_view::npos)
        return Refused(refusal, Reason::NoOperation, text);
    Task task;
    task.kind = TaskKind::Proportion;
    // Read from left to right, so the first unreadable part is the one reported.
    for (const auto& [part, operand] :
         {std::pair{left.substr(0, colon), &task.a}, std::pair{left.substr(colon + 1), &task.b},
          std::pair{right, &task.c}}) {
        const std::optional<DecimalArgument> number = Operand(part);
        if (!number)
            return Refused(refusal, Reason::NotANumber, part);
        *operand = *number;
    }
    return Settable(task, text, refusal);
}

std::optional<TaskRefusal::Reason> SchoolUnsettableReason(const Task& task) {
    // All three operands are checked whatever the kind, so the value an unused one has by default
    // must pass InRange as well.
    for (const DecimalArgument* operand : {&task.a, &task.b, &task.c})
        if (!InRange(*operand))
            return Reason::OutOfRange;
    const bool twoOperands = task.kind == TaskKind::Power || task.kind == TaskKind::Proportion;
    // Zero is sorted out before the switch, since the cases below take logarithms and
    // SchoolExactResult divides by `a`.
    if (task.a.IsZero() || (twoOperands && task.b.IsZero()) ||
        (task.kind == TaskKind::Proportion && task.c.IsZero()))
        return Reason::NotPositive;
    const long double x = task.a.Value();
    switch (task.kind) {
        case TaskKind::Sine:
            return x <= 90 ? std::nullopt : std::optional(Reason::OffScale);
        case TaskKind::Tangent:
            return x <= 45 ? std::nullopt : std::optional(Reason::OffScale);
        // The limit is √(4/π), about 1,128: a diameter of 1,13 passes and 1,12 is refused. Just
        // the digits count, so 11,2 is refused too.
        case TaskKind::Circle:
            // The area is read under the hairline, the side line's distance left of the
            // diameter: a diameter whose digits lie closer to D's left index has none.
            return std::log10(task.a.Mantissa()) >= std::log10(4 / std::numbers::pi) / 2
                       ? std::nullopt
                       : std::optional(Reason::OffScale);
        // 0,994 squared is 0,988 and passes; 0,995 squared is 0,990025 and does not. The limit
        // also keeps the root in SchoolExactResult real.
        case TaskKind::Pythagoras:
            // P ends where √(1 − x²) reaches 0,1.
            return x * x <= 0.99L ? std::nullopt : std::optional(Reason::OffScale);
        case TaskKind::Power: {
            // Base and power both on LL1 … LL3: e^0,01 … e^10.
            const long double lnA = std::log(x);
            // The logarithm of a power is the exponent times that of the base. For "1,5 hoch 2,4"
            // that is 0,405 · 2,4 = 0,973, so both are held; with exponent 30 it is 12,2 and off
            // the scale. A base of 1 or less has no positive logarithm and fails the first test.
            const long double lnPower = lnA * task.b.Value();
            const bool held = lnA >= 0.01L && lnA <= 10 && lnPower >= 0.01L && lnPower <= 10;
            return held ? std::nullopt : std::optional(Reason::OffScale);
        }
        default:
            return std::nullopt;
    }
}

// Reckons in long double and rounds once on return. It checks no operand itself, so a task should
// have passed SchoolUnsettableReason first; kinds outside the school rules give none.
std::optional<double> SchoolExactResult(const Task& task) {
    const long double x = task.a.Value();
    switch (task.kind) {
        case TaskKind::Square:
            return double(x * x);
        case TaskKind::Root:
            return double(std::sqrt(x));
        case TaskKind::Cube:
            return double(x * x * x);
        case TaskKind::CubeRoot:
            return double(std::cbrt(x));
        case TaskKind::Reciprocal:
            return double(1 / x);
        case TaskKind::Sine:
            return double(std::sin(x * kDegreeInRadians));
        case TaskKind::Tangent:
            return double(std::tan(x * kDegreeInRadians));
        case TaskKind::Logarithm:
            // Negative for operands below 1: lg 0,5 is about −0,301.
            return double(std::log10(x));
        case TaskKind::Circle:
            return double(std::numbers::pi_v<long double> * x * x / 4);
        case TaskKind::Proportion:
            // From a : b = c : x follows x = b · c / a; "2 : 3 = 4 : x" gives 3 · 4 / 2 = 6.
            return double(task.b.Value() * task.c.Value() / x);
        case TaskKind::Pythagoras:
            return double(std::sqrt(1 - x * x));
        case TaskKind::Power:
            return double(std::pow(x, task.b.Value()));
        default:
            return std::nullopt;
    }
}

}  // namespace rechenstab
