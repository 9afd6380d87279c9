// SPDX-License-Identifier: MIT
#include "tools/rule_render/options.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "canvas/printable_text.h"
#include "practice/school_setting.h"
#include "practice/school_syntax.h"
#include "tools/rule_render/option_table.h"

namespace rechenstab {
namespace {

using Refused = std::optional<OptionError>;

// Refusals name rules through this, so that two rules of one program can be told apart: the system
// is part of the words wherever the rule has one.
std::string ProgramName(const RuleDescription& rule) {
    return RuleOnCommandLine(rule);
}

bool SlideHasBack(const RuleDescription& rule) {
    return std::any_of(rule.Bands.begin(), rule.Bands.end(),
                       [](const BandDescription& band) { return band.OnBack; });
}

// --system picks among the rules of the program --program named.
Refused ChooseSystem(OptionReading& reading) {
    // Finish runs this before its other steps because they read o.rule, which may change here.
    // Waiting until every argument has been read also lets --system stand before --program.
    if (!reading.Given("--system"))
        return std::nullopt;
    RenderOptions& o = reading.options;
    // o.rule points at the registry's first rule from the start, so only Given tells whether a
    // program was named.
    if (!reading.Given("--program"))
        return OptionError{"--system goes with --program"};
    const std::string_view program = o.rule->ProgramName();
    const std::string systems = SystemNames(program, " or ");
    if (systems.empty())
        return OptionError{std::string(program) + " has one rule only; leave out --system"};
    const RuleDescription* rule = Rules().FindInProgram(program, reading.system);
    if (!rule)
        return OptionError{"unknown system '" + reading.system + "' of " + std::string(program) +
                           " (" + systems + ")"};
    o.rule = rule;
    return std::nullopt;
}

std::string ModeWords(ScaleMode mode) {
    return mode == ScaleMode::Linear ? "linear scales" : "logarithmic scales";
}

Refused FinishSeries(OptionReading& reading) {
    RenderOptions& o = reading.options;
    if (!reading.taskOption.empty())
        return OptionError{"--series prints tasks and draws no rule; leave out " +
                           std::string(reading.taskOption)};
    // --system and --program may stay, since they pick the rule the series is for. With several of
    // these options present, the refusal names the first in this list, not the first typed.
    for (const std::string_view name :
         {"--size", "--slide", "--cursor", "--mode", "--dpi", "--scale", "--width-mm",
          "--least-pen", "--events", "--turn", "--ticks", "--out"}) {
        if (reading.Given(name))
            return OptionError{"--series prints tasks and draws no rule; leave out " +
                               std::string(name)};
    }
    SeriesChoice& series = o.series;
    // Without --program, o.rule is only the default and must not narrow the series: the kind goes
    // unchecked and series.rule stays null, which makes SeriesListing go by series.scale.
    if (reading.Given("--program")) {
        const std::vector<TaskKind> offered = KindsOn(*o.rule);
        if (std::find(offered.begin(), offered.end(), series.kind) == offered.end()) {
            // A task with nothing but its kind set is enough to ask RuleFor which rule the refusal
            // should point to.
            Task task;
            task.kind = series.kind;
            return OptionError{std::string(KindName(series.kind)) + " tasks are for " +
                               ProgramName(RuleFor(task)) + ", not " + ProgramName(*o.rule)};
        }
        series.scale = ReadScaleOn(*o.rule);
        series.rule = o.rule;
    }
    o.request = Request::Series;
    return std::nullopt;
}

// --solve and --check: the task picks the rule and its scales.
Refused FinishTask(OptionReading& reading) {
    RenderOptions& o = reading.options;
    // Finish comes here only for --solve or --check, and o.task must hold a task by then.
    const Task& task = *o.task;
    const bool solve = reading.taskOption == "--solve";
    const std::string quoted = "the task '" + TaskSyntax(task) + "'";
    // A kind several rules offer is set on the one named, else on the first that offers it.
    const std::vector<TaskKind> named = KindsOn(*o.rule);
    // The named rule is kept only if all four conditions hold. A kind that is not a school kind
    // goes to RuleFor's choice even when the named rule lists it, and the next test refuses if
    // that is another rule.
    const bool offered = reading.Given("--program") &&
                         std::find(named.begin(), named.end(), task.kind) != named.end() &&
                         IsSchoolKind(task.kind) && RuleCarries(task, *o.rule);
    const RuleDescription& rule = offered ? *o.rule : RuleFor(task);
    // Rules are compared by address. A named rule that was kept above is the same object and
    // passes.
    if (reading.Given("--program") && o.rule != &rule)
        return OptionError{quoted + " is one for " + ProgramName(rule) + ", not " +
                           ProgramName(*o.rule)};
    const ScaleMode mode = ModeFor(task);
    // The mode starts as logarithmic, so a mismatch counts only if --mode was typed; otherwise the
    // task's own mode quietly replaces the default.
    if (reading.Given("--mode") && o.mode != mode)
        return OptionError{quoted + " is set on " + ModeWords(mode) + ", not on " +
                           ModeWords(o.mode)};
    o.rule = &rule;
    o.mode = mode;
    const bool readingTask = task.kind == TaskKind::Read;
    // A reading task with a value puts the hairline over it itself; without one the learner
    // has set the rule, and there is nothing to solve.
    if (solve && readingTask && task.a.IsZero())
        return OptionError{quoted + " gives no value to put the hairline over, as '" +
                           TaskSyntax(task) + " 3,47' does"};
    // With --check, 'Ablesen D 3,47' is solved and starts at its solution, while 'Ablesen D' keeps
    // --slide and --cursor. Other checked tasks also stay unsolved, because the setting given is
    // the very thing to be judged.
    o.solved = solve || (readingTask && !task.a.IsZero());
    if (o.solved) {
        // Under --check it is the task's value that fixes the setting, so the refusal names the
        // task and not the option.
        const std::string setter = solve ? "--solve" : quoted;
        for (const std::string_view name : {"--slide", "--cursor"}) {
            if (reading.Given(name))
                return OptionError{setter + " sets slide and cursor; leave out " +
                                   std::string(name)};
        }
    }
    if (solve) {
        o.request = Request::Solve;
        if (o.out.empty())
            return Required("--out");
        return std::nullopt;
    }
    // CheckReport writes no setting line for a reading task, so without an answer its text would
    // be empty.
    if (readingTask && !reading.Given("--answer"))
        return OptionError{
            "--check of a reading task needs --answer: the reading is all there is to check"};
    o.request = Request::Check;
    return std::nullopt;
}

// A picture of the rule as the options set it, or as --multiply or --add does.
Refused FinishPicture(OptionReading& reading) {
    RenderOptions& o = reading.options;
    if (!reading.Given("--program"))
        return Required("--program");
    if (o.out.empty())
        return Required("--out");
    // --mode linear is refused here only when typed, before a task is looked at; --add on such a
    // rule gets its own refusal below.
    if (reading.Given("--mode") && !o.rule->OffersLinear && o.mode == ScaleMode::Linear)
        return OptionError{ProgramName(*o.rule) + " has logarithmic scales only"};
    // A plain picture keeps Request::Picture and the slide, cursor and mode from the options.
    // --multiply and --add keep the same request and change only mode and solved.
    if (!o.task)
        return std::nullopt;
    for (const std::string_view name : {"--slide", "--cursor", "--mode"}) {
        if (reading.Given(name))
            return OptionError{std::string(reading.taskOption) +
                               " sets slide, cursor and mode; leave out " + std::string(name)};
    }
    const bool sum = o.task->kind == TaskKind::Add;
    if (sum && !o.rule->OffersLinear)
        return OptionError{"--add needs linear scales, and " + ProgramName(*o.rule) +
                           " has logarithmic ones only"};
    o.mode = sum ? ScaleMode::Linear : ScaleMode::Logarithmic;
    // This makes RenderSession::Run take slide and cursor from the task's solution instead of from
    // the options.
    o.solved = true;
    return std::nullopt;
}

// How the options go together, once each has been read on its own.
Refused Finish(OptionReading& reading) {
    RenderOptions& o = reading.options;
    if (Refused refused = ChooseSystem(reading))
        return refused;
    const bool series = reading.Given("--series");
    // These options matter to a series alone, so elsewhere they are refused and not silently
    // ignored.
    if (!series) {
        for (const std::string_view name : {"--level", "--seed", "--count"}) {
            if (reading.Given(name))
                return OptionError{std::string(name) + " goes with --series KIND"};
        }
    }
    if (reading.Given("--answer") && reading.taskOption != "--check")
        return OptionError{"--answer goes with --check TASK"};
    const bool widthMm = reading.Given("--width-mm");
    if (widthMm && reading.Given("--scale"))
        return OptionError{"--width-mm sets the scale; leave out --scale"};
    if (widthMm && reading.Given("--least-pen"))
        return OptionError{"--width-mm sets the least pen; leave out --least-pen"};
    // '--width-mm 150 --dpi 600' gives printDpi 600 and puts dpi back to 96; without --dpi,
    // printDpi is 300. A series skips this, as FinishSeries refuses --width-mm anyway.
    if (widthMm && !series) {
        // --dpi is then the paper's resolution; the screen's stays the texts'.
        o.printDpi = reading.Given("--dpi") ? o.dpi : kDefaultPrintDpi;
        o.dpi = RenderOptions{}.dpi;
    }
    if (series)
        return FinishSeries(reading);
    Refused refused = reading.taskOption == "--solve" || reading.taskOption == "--check"
                          ? FinishTask(reading)
                          : FinishPicture(reading);
    // This has to follow FinishTask, which may have replaced o.rule with the task's rule. An
    // earlier refusal takes precedence.
    if (!refused && o.turned && !SlideHasBack(*o.rule))
        return OptionError{
            "--turn needs a slide with a back, as schoolrule --system darmstadt "
            "has; " +
            ProgramName(*o.rule) + " has none"};
    return refused;
}

// Reads each argument into `reading` by its row in the table.
Refused ReadArguments(const std::vector<std::string>& args, OptionReading& reading) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        // Only arguments in an option's place are tested. Values are skipped by the step at the
        // end of the loop, so one that begins with "--" is still taken as a value.
        if (!argument.starts_with("--"))
            return OptionError{"unexpected argument '" + argument + "'"};
        const std::size_t equals = argument.find('=');
        // The split is at the first '=', so '--out=a=b.png' has the value 'a=b.png'. Without '=',
        // find gives npos and substr returns the whole argument.
        const std::string name = argument.substr(0, equals);
        const OptionRow* row = FindOption(name);
        // An unknown name counts as taking one value. Standing last it is told that it needs a
        // value; with a value after it or after '=' it is reported as unknown.
        const int count = row ? row->values : 1;
        // A flag with a reader is read; one written with '=' or without a reader is refused.
        if (count == 0 && (!row->read || equals != std::string::npos))
            return OptionError{FillOptionText(row->refusal, *row)};
        std::vector<std::string> values;
        if (equals != std::string::npos) {
            if (count > 1)
                return OptionError{name + " takes its two values as two arguments: " + name + " " +
                                   row->argument};
            values.push_back(argument.substr(equals + 1));
        } else {
            // i is below args.size(), so the subtraction cannot wrap. With three arguments and i
            // at 1, one is left, too few for an option of two values.
            if (args.size() - i - 1 < std::size_t(count))
                return OptionError{"option " + name +
                                   (count > 1 ? " needs two values" : " needs a value")};
            values.assign(args.begin() + i + 1, args.begin() + i + 1 + count);
            // The loop's own ++i then steps past the last value: from i = 0 with two values, the
            // next option is looked for at 3.
            i += count;
        }
        if (!row)
            return OptionError{"unknown option " + name};
        // Flags without a reader were refused above, but a row that takes values is called
        // untested, so each such row in the table needs a reader.
        if (Refused refused = row->read(*row, values, reading))
            return refused;
        // Each option says one thing; a second one would silently overrule the first.
        if (!reading.given.insert(row->name).second)
            return OptionError{name + " is given twice: give it once"};
    }
    return std::nullopt;
}

}  // namespace

std::string RuleOnCommandLine(const RuleDescription& rule) {
    std::string words(rule.ProgramName());
    if (!rule.System.empty())
        words.append(" --system ").append(rule.System);
    return words;
}

std::string OptionNumberText(double number) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 0.25 gives "0.25" and 10000 gives
    // "10000", but 1000000 would give "1e+06".
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    const auto given = [&](std::string_view name) {
        // Whole arguments are compared, whatever their place: '--help' counts even where a value
        // is expected, while '--help=x' does not and goes on to ReadArguments.
        return std::find(args.begin(), args.end(), name) != args.end();
    };
    // Help wins wherever it stands, so that a half-typed command line can still ask for it.
    const OptionRow& help = *FindOption("--help");
    if (given(help.name) || given(help.alias)) {
        parsed.help = true;
        return parsed;
    }
    if (given("--version")) {
        parsed.version = true;
        return parsed;
    }
    OptionReading reading;
    Refused refused = ReadArguments(args, reading);
    if (!refused)
        refused = Finish(reading);
    // Refusals can quote what was typed, hence Printable. After a refusal parsed.options keeps its
    // defaults, and nothing half-read reaches the caller.
    if (refused)
        parsed.error = OptionError{Printable(refused->message)};
    else
        parsed.options = std::move(reading.options);
    return parsed;
}

}  // namespace rechenstab
