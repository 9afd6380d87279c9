// SPDX-License-Identifier: MIT
#include "tools/rule_render/option_table.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "core/rule_registry.h"
#include "practice/answer_check.h"
#include "practice/decimal_argument.h"
#include "practice/series.h"
#include "tools/rule_render/calculation_arguments.h"
#include "tools/rule_render/input_events.h"
#include "tools/rule_render/task_words.h"
#include "tools/rule_render/whole_number.h"

namespace rechenstab {
namespace {

using Values = std::span<const std::string>;
using Refused = std::optional<OptionError>;

// Describes the command line's options as one table of rows, each with its name, its help and
// refusal texts and, for most, a reader that stores the value. A reader gets its own row and the
// values, writes into the shared OptionReading and returns nothing when it accepts them, else an
// error that Refuse builds from the row's refusal text. FillOptionText puts names, values, limits
// and defaults into those texts, so that the wording follows the row. The table is built once, on
// first use, and FindOption hands out pointers into it.
constexpr std::pair<std::string_view, ScaleMode> kModes[] = {{"log", ScaleMode::Logarithmic},
                                                             {"linear", ScaleMode::Linear}};

// Always returns an error, so a reader can end with it directly. The reason is used only by rows
// whose refusal has a {reason}; for the others it stays empty and unseen.
Refused Refuse(const OptionRow& row, std::string_view value, std::string_view reason = {}) {
    return OptionError{FillOptionText(row.refusal, row, value, reason)};
}

// Compares the names exactly, capitals included, and leaves the target as it was when none
// matches. The array comes by reference so that its length N is deduced and a new choice needs no
// count kept beside it.
template <typename Value, std::size_t N>
Refused ReadChoice(const OptionRow& row, std::string_view text,
                   const std::pair<std::string_view, Value> (&choices)[N], Value& target) {
    for (const auto& [name, choice] : choices) {
        if (name == text) {
            target = choice;
            return std::nullopt;
        }
    }
    return Refuse(row, text);
}

// The range is optional here: --slide and --cursor have none and take whatever 32-bit number
// WholeNumber reads, negative ones included if it does, while --dpi, --level and --count are held
// to their limits. The target is written only after both tests.
template <typename Target>
Refused ReadWhole(const OptionRow& row, std::string_view text, Target& target) {
    const std::optional<std::int32_t> number = WholeNumber(text);
    if (!number || (row.range && !row.range->Holds(*number)))
        return Refuse(row, text);
    target = *number;
    return std::nullopt;
}

// Unlike ReadWhole this reads the range without asking whether there is one, so a row that uses it
// must set .range, as --scale and --width-mm do.
template <typename Target>
Refused ReadDecimal(const OptionRow& row, std::string_view text, Target& target) {
    const std::optional<DecimalArgument> number = ParseDecimalArgument(text);
    if (!number || !row.range->Holds(number->Value()))
        return Refuse(row, text);
    target = number->Value();
    return std::nullopt;
}

// Splits at the first x, so "800x600" gives 800 and 600. The row's one range holds for both sides
// and must be set. Width and height are stored together after all tests, so a good width beside a
// bad height changes nothing.
Refused ReadSize(const OptionRow& row, std::string_view text, RenderOptions& o) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return Refuse(row, text);
    const std::optional<std::int32_t> width = WholeNumber(text.substr(0, x));
    const std::optional<std::int32_t> height = WholeNumber(text.substr(x + 1));
    if (!width || !height || !row.range->Holds(*width) || !row.range->Holds(*height))
        return Refuse(row, text);
    o.width = *width;
    o.height = *height;
    return std::nullopt;
}

// The one calculation the command line asks for.
Refused TakeTask(const OptionRow& row, const Task& task, OptionReading& reading) {
    // The option's name is remembered, not just that there was one: --add followed by --solve is
    // refused, while --add given twice passes here and the later task replaces the earlier one.
    if (!reading.taskOption.empty() && reading.taskOption != row.name)
        return OptionError{"one calculation at a time: --multiply, --add, --solve or --check"};
    reading.taskOption = row.name;
    reading.options.task = task;
    return std::nullopt;
}

// Serves both --multiply and --add and tells them apart by the row's name alone; each other name
// counts as a product. Both rows set .values to 2, which is what makes values[1] readable.
Refused ReadCalculationOption(const OptionRow& row, Values values, OptionReading& reading) {
    const TaskKind kind = row.name == "--add" ? TaskKind::Add : TaskKind::Multiply;
    Task task;
    // The inner message becomes the row's {reason}: for --add with x and 2 it is "'x' is not a
    // number", and the refusal reads "--add: 'x' is not a number". The error's own wording is thus
    // kept and only the option's name put before it.
    if (Refused refused = ReadCalculation(kind, values[0], values[1], task))
        return Refuse(row, values[0], refused->message);
    return TakeTask(row, task, reading);
}

// Shared by --solve and --check, whose rows differ in name and help but read a task alike.
// ReadTask leaves its reason in the error text, which the refusal shows beside the task as typed.
Refused ReadTaskOption(const OptionRow& row, Values values, OptionReading& reading) {
    std::string error;
    const std::optional<Task> task = ReadTask(values[0], error);
    if (!task)
        return Refuse(row, values[0], error);
    return TakeTask(row, *task, reading);
}

// The choices' names, `between` each two: "log|linear", "log or linear".
template <typename Value, std::size_t N>
std::string ChoiceNames(const std::pair<std::string_view, Value> (&choices)[N],
                        std::string_view between) {
    std::string names;
    for (const auto& [name, choice] : choices) {
        // The separator goes before each name but the first, so none is left hanging at the end.
        if (!names.empty())
            names += between;
        names += name;
    }
    return names;
}

// The way back from ReadChoice, used to show the default mode in the help under the name one would
// type. A value missing from the choices gives an empty text, so each mode that can be a default
// needs its entry in kModes.
template <typename Value, std::size_t N>
std::string_view NameOf(const std::pair<std::string_view, Value> (&choices)[N], Value value) {
    for (const auto& [name, choice] : choices) {
        if (choice == value)
            return name;
    }
    return {};
}

// A program by its name, at its first rule, or a rule by its id.
const RuleDescription* ProgramOrRule(std::string_view name) {
    // The empty system stands for the program's first rule. Programs are asked first, so a name
    // that were both a program and a rule id would mean the program; only when both lookups find
    // nothing does --program refuse the value.
    if (const RuleDescription* rule = Rules().FindInProgram(name, {}))
        return rule;
    return FindRule(name);
}

// The designated fields must keep the order in which OptionRow declares them, or the rows do not
// compile. Rows without .values still read v[0], so they count on the default giving them one
// value. The --help and --version rows have no reader and must be handled before one is called.
// The lambdas capture nothing, so the rows stay usable after this function returns. Building the
// table already asks the registry for schoolrule's first rule and dereferences it, so that program
// must be registered.
std::vector<OptionRow> MakeTable() {
    // The limit is taken from the type, 18446744073709551615, which has the 20 digits the text
    // speaks of. Only {value} is left open, to be filled when a seed is refused.
    const std::string seedRefusal = "bad seed '{value}': a whole number from 0 to " +
                                    std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                    ", in 20 digits at most";
    return {
        {.name = "--program",
         .argument = ProgramNames("|"),
         .help = "which rule to draw (required, but for --solve\n"
                 "and --check, whose task picks it)",
         .refusal = "unknown program '{value}' (" + ProgramNames(" or ") + ")",
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // The return type is written out here and in the readers like it because Refuse gives
             // an optional and the last line std::nullopt, two types from which none could be
             // deduced.
             const RuleDescription* rule = ProgramOrRule(v[0]);
             if (!rule)
                 return Refuse(row, v[0]);
             r.options.rule = rule;
             return std::nullopt;
         }},
        {.name = "--system",
         .argument = SystemNames("schoolrule", "|"),
         .help = "schoolrule's rule (default " +
                 std::string(Rules().FindInProgram("schoolrule", {})->System) +
                 "): rietz has\n"
                 "L, K, A | B, CI, C | D, S, ST, T; darmstadt\n"
                 "L, K, A | B, CI, C | D, P, S, T and LL1, LL2,\n"
                 "LL3 on the slide's back",
         .refusal = "--system needs a value",
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // Only an empty value is refused here. The name is kept in the reading, apart from
             // the render options, and is not compared with the systems of a rule, which --program
             // may name later on the command line.
             if (v[0].empty())
                 return Refuse(row, v[0]);
             r.system = v[0];
             return std::nullopt;
         }},
        {.name = "--turn",
         .values = 0,
         .help = "draws the slide turned over, its back up, on\n"
                 "a rule whose slide has one (schoolrule\n"
                 "--system darmstadt); the slide keeps its place",
         .refusal = "{name} takes no value",
         .read = [](const OptionRow&, Values, OptionReading& r) -> Refused {
             // With .values at 0 there is no v[0] to look at: the option's presence is the whole
             // message, and the reader cannot refuse.
             r.options.turned = true;
             return std::nullopt;
         }},
        {.name = "--ticks",
         .values = 0,
         .help = "after the report, every tick drawn, one a\n"
                 "line: \"SCALE VALUE X TOP BOTTOM [NUMBER]\", X\n"
                 "its column, TOP and BOTTOM its first and last\n"
                 "row, NUMBER what is written at it",
         .refusal = "{name} takes no value",
         .read = [](const OptionRow&, Values, OptionReading& r) -> Refused {
             r.options.ticks = true;
             return std::nullopt;
         }},
        {.name = "--out",
         .argument = "FILE.png",
         .help = "the picture to write (required, but for\n"
                 "--check, which draws only when given it)",
         .refusal = "--out needs a file name",
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // An empty name must not get through, since main takes an empty out to mean that no
             // picture is wanted and would write none without a word.
             if (v[0].empty())
                 return Refuse(row, v[0]);
             r.options.out = v[0];
             return std::nullopt;
         }},
        {.name = "--size",
         .argument = "WxH",
         .range = Range{1, kMaxSide},
         .help = "paint-box size in pixels, each {low} to {high}\n"
                 "(default: the program's own layout)",
         .refusal = "bad size '{value}': WxH, each {low} to {high}",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadSize(row, v[0], r.options); }},
        {.name = "--slide",
         .argument = "N",
         .help = "slide offset in pixels (default {default})",
         .refusal = "bad slide offset '{value}'",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadWhole(row, v[0], r.options.slide); },
         .shownDefault = [](const RenderOptions& o) { return std::to_string(o.slide); }},
        {.name = "--cursor",
         .argument = "N",
         .help = "cursor position in pixels (default {default});\n"
                 "the hairline stands at x = N + 60",
         .refusal = "bad cursor position '{value}'",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadWhole(row, v[0], r.options.cursor); },
         .shownDefault = [](const RenderOptions& o) { return std::to_string(o.cursor); }},
        {.name = "--mode",
         .argument = ChoiceNames(kModes, "|"),
         .help = "scale kind, linear for sliderule only\n"
                 "(default {default})",
         .refusal = "unknown mode '{value}' (" + ChoiceNames(kModes, " or ") + ")",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadChoice(row, v[0], kModes, r.options.mode); },
         .shownDefault =
             [](const RenderOptions& o) { return std::string(NameOf(kModes, o.mode)); }},
        {.name = "--multiply",
         .argument = "A B",
         .values = 2,
         .help = "sets A · B: the slide's index over A on D, the\n"
                 "hairline over B on C (on the lower copy where\n"
                 "B lies beyond D's end); A and B above zero,\n"
                 "each brought into 1 … 10 (20 · 0,4 is set\n"
                 "as 2 · 4)",
         .refusal = "{name}: {reason}",
         .read = ReadCalculationOption},
        {.name = "--add",
         .argument = "A B",
         .values = 2,
         .help = "sets A + B on linear scales, sliderule only;\n"
                 "A and B from 0 to 10",
         .refusal = "{name}: {reason}",
         .read = ReadCalculationOption},
        {.name = "--dpi",
         .argument = "N",
         .range = Range{1, kMaxDpi},
         .help = "the screen's dpi the texts are sized for, {low} to\n"
                 "{high} (default {default}): more dpi, larger texts on\n"
                 "the same rule, not a finer picture; with\n"
                 "--width-mm the print resolution (default " +
                 std::to_string(kDefaultPrintDpi) + ")",
         .refusal = "bad dpi '{value}': {low} to {high}",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadWhole(row, v[0], r.options.dpi); },
         .shownDefault = [](const RenderOptions& o) { return std::to_string(o.dpi); }},
        {.name = "--scale",
         .argument = "R",
         .range = Range{kMinScale, kMaxScale},
         .help = "device pixels per pixel, {low} to {high} (default {default}):\n"
                 "the same layout R times as wide and high",
         .refusal = "bad scale '{value}': {low} to {high}",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadDecimal(row, v[0], r.options.scale); },
         .shownDefault = [](const RenderOptions& o) { return OptionNumberText(o.scale); }},
        {.name = "--width-mm",
         .argument = "W",
         .range = Range{kMinWidthMm, kMaxWidthMm},
         .help = "the scale that makes the picture W millimetres\n"
                 "wide at --dpi, recorded in the PNG, with lines\n"
                 "at least 0.2 mm thick: --width-mm 180 fits an\n"
                 "A4 page with margins",
         .refusal = "bad width '{value}': {low} to {high} millimetres",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadDecimal(row, v[0], r.options.widthMm); }},
        {.name = "--least-pen",
         .argument = "P",
         .range = Range{1, kMaxLeastPenPixels},
         .help = "lines at least P device pixels wide, {low} to {high},\n"
                 "as a web page draws a rule shrunk below one\n"
                 "device pixel per pixel: one CSS pixel's worth",
         .refusal = "bad least pen '{value}': {low} to {high} device pixels",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadWhole(row, v[0], r.options.leastPenPixels); }},
        {.name = "--events",
         .argument = "\"down X Y; move X Y; up X Y; key NAME\"",
         .help = "mouse presses, moves and releases and keys\n"
                 "replayed on the paint box, after the start\n"
                 "state above; \"move X Y shift\" and\n"
                 "\"up X Y shift\" hold Shift (a tenth of the\n"
                 "travel), NAME is [Shift+][Ctrl+]Left, Right,\n"
                 "Up, Down, PageUp, PageDown, Home or End",
         .refusal =
             "bad events '{value}': \"down X Y; move X Y [shift]; up X Y [shift]; key NAME\"",
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // Not const, so that the list can be moved into the options below instead of copied.
             // An empty text is accepted and gives an empty list; a list given again replaces the
             // earlier one.
             std::optional<std::vector<InputEvent>> events = ReadInputEvents(v[0]);
             if (!events)
                 return Refuse(row, v[0]);
             r.options.events = std::move(*events);
             return std::nullopt;
         }},
        {.name = "--help",
         .values = 0,
         .help = "show this text and exit",
         .refusal = "{name} takes no value",
         .alias = "-h"},
        // "--version=…" is not the flag, and reads as a name the parser does not know.
        {.name = "--version",
         .values = 0,
         .help = "show the version and exit",
         .refusal = "unknown option {name}"},
        {.name = "--solve",
         .argument = "TASK",
         .help = "sets the rule to the task's solution and draws\n"
                 "it; the task picks program and mode; a last\n"
                 "line \"read 19,5 … 19,6 exact 19,53\" gives\n"
                 "what the practice accepts as read there, at\n"
                 "the readings' precision, and the exact result",
         .refusal = "bad task '{value}': {reason}",
         .read = ReadTaskOption,
         .practice = true},
        {.name = "--check",
         .argument = "TASK",
         .help = "prints whether slide and cursor set the task:\n"
                 "\"Einstellung: richtig\", or \"Einstellung:\n"
                 "falsch – \" and what is off",
         .refusal = "bad task '{value}': {reason}",
         .read = ReadTaskOption,
         .practice = true},
        {.name = "--answer",
         .argument = "RESULT",
         .help = "with --check: also the result read off, one\n"
                 "line \"Ergebnis: richtig\", \"Ergebnis: Komma\n"
                 "falsch – …\" or \"Ergebnis: falsch – …\"",
         .refusal = "bad answer '{value}': a number with a decimal comma or point",
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // Stored first and tested afterwards, so a refused answer leaves the option empty.
             r.options.answer = ParseAnswer(v[0]);
             if (!r.options.answer)
                 return Refuse(row, v[0]);
             return std::nullopt;
         },
         .practice = true},
        {.name = "--series",
         .argument = "KIND",
         .help = "prints a series of tasks, one a line, and\n"
                 "draws nothing; KIND is mul, div, add, sub,\n"
                 "pimul, pidiv or read (reading D; on\n"
                 "foldedrule CF), proportion (sliderule and\n"
                 "schoolrule), or on schoolrule square, root,\n"
                 "cube, cuberoot, reciprocal, sin, tan, log,\n"
                 "circle and on --system darmstadt also\n"
                 "pythagoras and power",
         .refusal = "unknown task kind '{value}' (mul, div, add, sub, pimul, pidiv, read, "
                    "proportion, square, root, cube, cuberoot, reciprocal, sin, tan, log, "
                    "circle, pythagoras or power)",
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // The names KindNamed accepts are also spelled out by hand in this row's help and
             // refusal, so a new kind has to be added to both texts.
             const std::optional<TaskKind> kind = KindNamed(v[0]);
             if (!kind)
                 return Refuse(row, v[0]);
             r.options.series.kind = *kind;
             return std::nullopt;
         },
         .practice = true},
        {.name = "--level",
         .argument = "N",
         .range = Range{kMinLevel, kMaxLevel},
         .help = "the series' level, {low} to {high} (default {default})",
         .refusal = "bad level '{value}': {low} to {high}",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadWhole(row, v[0], r.options.series.level); },
         .shownDefault = [](const RenderOptions& o) { return std::to_string(o.series.level); },
         .practice = true},
        {.name = "--seed",
         .argument = "S",
         .help = "the series' seed, a whole number from 0 to\n"
                 "2^64 - 1 in 20 digits at most (default {default}):\n"
                 "the same seed, the same tasks, as on the\n"
                 "practice and worksheet pages",
         .refusal = seedRefusal,
         .read = [](const OptionRow& row, Values v, OptionReading& r) -> Refused {
             // Does not go through ReadWhole, whose 32-bit number could not hold the larger seeds
             // of the 64-bit range.
             const std::optional<std::uint64_t> seed = ReadSeed(v[0]);
             if (!seed)
                 return Refuse(row, v[0]);
             r.options.series.seed = *seed;
             return std::nullopt;
         },
         .shownDefault = [](const RenderOptions& o) { return std::to_string(o.series.seed); },
         .practice = true},
        {.name = "--count",
         .argument = "K",
         .range = Range{1, kMaxSeriesCount},
         .help = "how many tasks, {low} to {high} (default {default})",
         .refusal = "bad count '{value}': {low} to {high}",
         .read = [](const OptionRow& row, Values v,
                    OptionReading& r) { return ReadWhole(row, v[0], r.options.series.count); },
         .shownDefault = [](const RenderOptions& o) { return std::to_string(o.series.count); },
         .practice = true},
    };
}

}  // namespace

// Names each program once, in the registry's order, though a program may have several rules:
// schoolrule stands there a single time for its rietz and darmstadt rules.
std::string ProgramNames(std::string_view between) {
    std::string names;
    for (const RuleDescription* rule : Rules()) {
        // Only the rule that the registry gives as the first of its program passes. The comparison
        // is by address, so the walk over the registry and the lookup must yield the same objects.
        if (Rules().FindInProgram(rule->ProgramName(), {}) != rule)
            continue;
        if (!names.empty())
            names += between;
        names += rule->ProgramName();
    }
    return names;
}

// Joins the systems of one program in the registry's order, which for schoolrule puts the
// separator between rietz and darmstadt. Rules without a system are passed over, so a program that
// has none, or an unknown one, gives an empty text.
std::string SystemNames(std::string_view program, std::string_view between) {
    std::string names;
    for (const RuleDescription* rule : Rules()) {
        if (rule->ProgramName() != program || rule->System.empty())
            continue;
        if (!names.empty())
            names += between;
        names += rule->System;
    }
    return names;
}

// Built at the first call and not changed afterwards, so references and row pointers stay good
// until the program ends. MakeTable and what it calls must not come back here or to FindOption,
// because entering a static's initialization again while it runs is undefined.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = MakeTable();
    return table;
}

// Takes the full name with its dashes, or the alias, such as -h for --help. Null means there is no
// such option.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : OptionTable()) {
        // Most rows have no alias; without the test for an empty one, an empty name would match
        // the first of them.
        if (row.name == name || (!row.alias.empty() && row.alias == name))
            return &row;
    }
    return nullptr;
}

// Gives the option as the user would write it, "--out FILE.png". The name must be one in the
// table, as the row is dereferenced at once, and it should be an option with an argument, since
// the space is added in any case.
std::string WrittenOption(std::string_view name) {
    const OptionRow& row = *FindOption(name);
    return std::string(row.name) + " " + row.argument;
}

OptionError Required(std::string_view name) {
    return OptionError{WrittenOption(name) + " is required"};
}

// Copies the text and replaces each {placeholder} from the row or the arguments: "{name} takes no
// value" on the --turn row becomes "--turn takes no value". An unknown placeholder is copied with
// its braces. Text put in is not searched again, so a typed value containing "{low}" appears as
// typed. A text with {low} or {high} needs a row with a range, and one with {default} a row with
// shownDefault, as neither is tested.
std::string FillOptionText(std::string_view text, const OptionRow& row, std::string_view value,
                           std::string_view reason) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // When there is no opening brace the search starts past the end and finds nothing, so
        // plain text and an unclosed brace both end in the branch below.
        const std::size_t close = text.find('}', open);
        filled += text.substr(0, open);
        if (close == std::string_view::npos) {
            // Without an opening brace the whole text has just been added, and open is npos, from
            // which substr would throw; the minimum turns it into the text's end and adds nothing.
            // With an unclosed brace the rest is copied from that brace on.
            filled += text.substr(std::min(open, text.size()));
            break;
        }
        // The name between the braces: in "bad '{value}'" they stand at 5 and 11, which leaves 11
        // - 5 - 1 = 5 characters from position 6. The {default} branch then asks a freshly made
        // RenderOptions, so the help shows the defaults actually in force and not the values read
        // so far.
        const std::string_view placeholder = text.substr(open + 1, close - open - 1);
        if (placeholder == "name")
            filled += row.name;
        else if (placeholder == "value")
            filled += value;
        else if (placeholder == "reason")
            filled += reason;
        else if (placeholder == "low")
            filled += OptionNumberText(row.range->low);
        else if (placeholder == "high")
            filled += OptionNumberText(row.range->high);
        else if (placeholder == "default")
            filled += row.shownDefault(RenderOptions{});
        else
            filled += text.substr(open, close - open + 1);
        // Drops everything up to and including the closing brace, so each round shortens the text
        // and the loop ends.
        text.remove_prefix(close + 1);
    }
    return filled;
}

}  // namespace rechenstab
