// SPDX-License-Identifier: MIT
#include "tools/rule_render/options.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "canvas/printable_text.h"
#include "practice/answer_check.h"
#include "practice/decimal_argument.h"
#include "practice/series.h"
#include "tools/rule_render/calculation_arguments.h"

namespace rechenstab {
namespace {

bool ParseInt(std::string_view text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    std::int32_t w = 0;
    std::int32_t h = 0;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return false;
    width = w;
    height = h;
    return true;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool ParseKey(std::string_view name, KeyPress& key) {
    key = KeyPress{RuleKey::Left};
    for (;;) {
        if (!key.Shift && name.starts_with("Shift+")) {
            key.Shift = true;
            name.remove_prefix(6);
        } else if (!key.Ctrl && name.starts_with("Ctrl+")) {
            key.Ctrl = true;
            name.remove_prefix(5);
        } else {
            break;
        }
    }
    const std::pair<std::string_view, RuleKey> keys[] = {
        {"Left", RuleKey::Left},     {"Right", RuleKey::Right},
        {"Home", RuleKey::Home},     {"End", RuleKey::End},
        {"Up", RuleKey::Up},         {"Down", RuleKey::Down},
        {"PageUp", RuleKey::PageUp}, {"PageDown", RuleKey::PageDown}};
    for (const auto& [text, ruleKey] : keys) {
        if (name == text) {
            key.Key = ruleKey;
            return true;
        }
    }
    return false;
}

bool ParseInputEvent(const std::string& item, InputEvent& event) {
    std::istringstream words{item};
    std::string kind, x, y, modifier, extra;
    if (!(words >> kind))
        return false;
    if (kind == "key") {
        event.kind = InputEvent::Kind::Key;
        std::string name;
        return (words >> name) && !(words >> extra) && ParseKey(name, event.key);
    }
    if (kind == "down")
        event.kind = InputEvent::Kind::Down;
    else if (kind == "move")
        event.kind = InputEvent::Kind::Move;
    else if (kind == "up")
        event.kind = InputEvent::Kind::Up;
    else
        return false;
    if (!(words >> x >> y) || !ParseInt(x, event.x) || !ParseInt(y, event.y))
        return false;
    // A press does not look at Shift; only the travel after it is slowed.
    if (words >> modifier) {
        if (modifier != "shift" || event.kind == InputEvent::Kind::Down)
            return false;
        event.shift = true;
    }
    return !(words >> extra);
}

}  // namespace

bool ParseInputEvents(const std::string& text, std::vector<InputEvent>& events) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view item = Trim(rest.substr(0, semicolon));
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        if (item.empty()) {
            if (rest.empty())
                break;
            return false;
        }
        InputEvent event{};
        if (!ParseInputEvent(std::string(item), event))
            return false;
        events.push_back(event);
    }
    return true;
}

namespace {

std::string ProgramName(const RuleDescription& rule) {
    return std::string(rule.Id);
}

// The rules' ids, `between` each two.
std::string RuleIds(const std::string& between) {
    std::string ids;
    for (const RuleDescription* rule : Rules()) {
        if (!ids.empty())
            ids += between;
        ids += rule->Id;
    }
    return ids;
}

std::string ModeWords(ScaleMode mode) {
    return mode == ScaleMode::Linear ? "linear scales" : "logarithmic scales";
}

bool ParseBounded(std::string_view text, int low, int high, int& value) {
    std::int32_t number = 0;
    if (!ParseInt(text, number) || number < low || number > high)
        return false;
    value = number;
    return true;
}

// Which options were on the command line, for the checks once all are read.
struct Given {
    bool program = false;
    bool size = false;
    bool slide = false;
    bool cursor = false;
    bool mode = false;
    bool dpi = false;
    bool scale = false;
    bool widthMm = false;
    bool leastPen = false;
    bool events = false;
    bool level = false;
    bool seed = false;
    bool count = false;
    bool answer = false;
    bool series = false;
    // --multiply, --add, --solve or --check, once one has been given.
    std::string taskOption;
};

std::string FinishSeries(RenderOptions& o, const Given& given) {
    if (!given.taskOption.empty())
        return "--series prints tasks and draws no rule; leave out " + given.taskOption;
    for (const auto& [set, name] : {std::pair{given.size, "--size"},
                                    {given.slide, "--slide"},
                                    {given.cursor, "--cursor"},
                                    {given.mode, "--mode"},
                                    {given.dpi, "--dpi"},
                                    {given.scale, "--scale"},
                                    {given.widthMm, "--width-mm"},
                                    {given.leastPen, "--least-pen"},
                                    {given.events, "--events"},
                                    {!o.out.empty(), "--out"}}) {
        if (set)
            return std::string("--series prints tasks and draws no rule; leave out ") + name;
    }
    SeriesChoice& series = o.series;
    if (given.program) {
        const std::vector<TaskKind> offered = KindsOn(*o.rule);
        if (std::find(offered.begin(), offered.end(), series.kind) == offered.end()) {
            Task task;
            task.kind = series.kind;
            return std::string(KindName(series.kind)) + " tasks are for " +
                   ProgramName(RuleFor(task)) + ", not " + ProgramName(*o.rule);
        }
        series.scale = ReadScaleOn(*o.rule);
    }
    o.request = Request::Series;
    return "";
}

// --solve and --check: the task picks the rule and its scales.
std::string FinishTask(RenderOptions& o, const Given& given) {
    const Task& task = *o.task;
    const bool solve = given.taskOption == "--solve";
    const std::string quoted = "the task '" + TaskText(task) + "'";
    const RuleDescription& rule = RuleFor(task);
    if (given.program && o.rule != &rule)
        return quoted + " is one for " + ProgramName(rule) + ", not " + ProgramName(*o.rule);
    const ScaleMode mode = ModeFor(task);
    if (given.mode && o.mode != mode)
        return quoted + " is set on " + ModeWords(mode) + ", not on " + ModeWords(o.mode);
    o.rule = &rule;
    o.mode = mode;
    const bool reading = task.kind == TaskKind::Read;
    // A reading task with a value puts the hairline over it itself; without one the learner
    // has set the rule, and there is nothing to solve.
    if (solve && reading && task.a.IsZero())
        return quoted + " gives no value to put the hairline over, as '" + TaskText(task) +
               " 3,47' does";
    o.solved = solve || (reading && !task.a.IsZero());
    if (o.solved) {
        const std::string setter = solve ? "--solve" : quoted;
        for (const auto& [set, name] :
             {std::pair{given.slide, "--slide"}, {given.cursor, "--cursor"}}) {
            if (set)
                return setter + " sets slide and cursor; leave out " + name;
        }
    }
    if (solve) {
        o.request = Request::Solve;
        return o.out.empty() ? "--out FILE.png is required" : "";
    }
    if (reading && !given.answer)
        return "--check of a reading task needs --answer: the reading is all there is to check";
    o.request = Request::Check;
    return "";
}

// A picture of the rule as the options set it, or as --multiply or --add does.
std::string FinishPicture(RenderOptions& o, const Given& given) {
    if (!given.program)
        return "--program " + RuleIds("|") + " is required";
    if (o.out.empty())
        return "--out FILE.png is required";
    if (given.mode && !o.rule->OffersLinear && o.mode == ScaleMode::Linear)
        return ProgramName(*o.rule) + " has logarithmic scales only";
    if (!o.task)
        return "";
    for (const auto& [set, name] :
         {std::pair{given.slide, "--slide"}, {given.cursor, "--cursor"}, {given.mode, "--mode"}}) {
        if (set)
            return given.taskOption + " sets slide, cursor and mode; leave out " + name;
    }
    const bool sum = o.task->kind == TaskKind::Add;
    if (sum && !o.rule->OffersLinear)
        return "--add needs linear scales, and " + ProgramName(*o.rule) +
               " has logarithmic ones only";
    o.mode = sum ? ScaleMode::Linear : ScaleMode::Logarithmic;
    o.solved = true;
    return "";
}

}  // namespace

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    RenderOptions& o = parsed.options;
    auto fail = [&](const std::string& message) {
        parsed.error = Printable(message);
        return parsed;
    };
    // Help wins wherever it stands, so that a half-typed command line can still ask for it.
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        parsed.help = true;
        return parsed;
    }
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        parsed.version = true;
        return parsed;
    }
    Given given;
    // Each option says one thing; a second one would silently overrule the first.
    std::set<std::string> seen;
    auto once = [&](const std::string& option) { return seen.insert(option).second; };
    auto takeTask = [&](const std::string& option, const Task& task) {
        if (!given.taskOption.empty() && given.taskOption != option)
            return false;
        given.taskOption = option;
        o.task = task;
        return true;
    };
    constexpr char kTwice[] = " is given twice: give it once";
    constexpr char kOneTask[] = "one calculation at a time: --multiply, --add, --solve or --check";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (argument.rfind("--", 0) != 0)
            return fail("unexpected argument '" + argument + "'");
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        if (option == "--multiply" || option == "--add") {
            if (equals != std::string::npos)
                return fail(option + " takes its two values as two arguments: " + option + " A B");
            if (i + 2 >= args.size())
                return fail("option " + option + " needs two values");
            const TaskKind kind = option == "--add" ? TaskKind::Add : TaskKind::Multiply;
            Task task;
            const std::string error = ReadCalculation(kind, args[i + 1], args[i + 2], task);
            if (!error.empty())
                return fail(option + ": " + error);
            if (!once(option))
                return fail(option + kTwice);
            if (!takeTask(option, task))
                return fail(kOneTask);
            i += 2;
            continue;
        }
        if (option == "--help")
            return fail("--help takes no value");
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else {
            if (i + 1 >= args.size())
                return fail("option " + option + " needs a value");
            value = args[++i];
        }
        std::int32_t number = 0;
        if (option == "--program") {
            const RuleDescription* rule = FindRule(value);
            if (!rule)
                return fail("unknown program '" + value + "' (" + RuleIds(" or ") + ")");
            o.rule = rule;
            given.program = true;
        } else if (option == "--size") {
            if (!ParseSize(value, o.width, o.height))
                return fail("bad size '" + value + "': WxH, each 1 to " + std::to_string(kMaxSide));
            given.size = true;
        } else if (option == "--slide") {
            if (!ParseInt(value, o.slide))
                return fail("bad slide offset '" + value + "'");
            given.slide = true;
        } else if (option == "--cursor") {
            if (!ParseInt(value, o.cursor))
                return fail("bad cursor position '" + value + "'");
            given.cursor = true;
        } else if (option == "--mode") {
            if (value == "log")
                o.mode = ScaleMode::Logarithmic;
            else if (value == "linear")
                o.mode = ScaleMode::Linear;
            else
                return fail("unknown mode '" + value + "' (log or linear)");
            given.mode = true;
        } else if (option == "--dpi") {
            if (!ParseInt(value, number) || number < 1 || number > kMaxDpi)
                return fail("bad dpi '" + value + "': 1 to " + std::to_string(kMaxDpi));
            o.dpi = number;
            given.dpi = true;
        } else if (option == "--scale") {
            const std::optional<DecimalArgument> scale = ParseDecimalArgument(value);
            if (!scale || !(scale->Value() >= kMinScale && scale->Value() <= kMaxScale))
                return fail("bad scale '" + value + "': 0.25 to 16");
            o.scale = scale->Value();
            given.scale = true;
        } else if (option == "--width-mm") {
            const std::optional<DecimalArgument> width = ParseDecimalArgument(value);
            if (!width || !(width->Value() >= kMinWidthMm && width->Value() <= kMaxWidthMm))
                return fail("bad width '" + value + "': 1 to 10000 millimetres");
            o.widthMm = width->Value();
            given.widthMm = true;
        } else if (option == "--least-pen") {
            if (!ParseBounded(value, 1, kMaxLeastPenPixels, o.leastPenPixels))
                return fail("bad least pen '" + value + "': 1 to " +
                            std::to_string(kMaxLeastPenPixels) + " device pixels");
            given.leastPen = true;
        } else if (option == "--events") {
            if (!ParseInputEvents(value, o.events))
                return fail("bad events '" + value +
                            "': \"down X Y; move X Y [shift]; up X Y [shift]; key NAME\"");
            given.events = true;
        } else if (option == "--out") {
            if (value.empty())
                return fail("--out needs a file name");
            o.out = value;
        } else if (option == "--solve" || option == "--check") {
            std::string error;
            const std::optional<Task> task = ParseTask(value, error);
            if (!task)
                return fail("bad task '" + value + "': " + error);
            if (!takeTask(option, *task))
                return fail(kOneTask);
        } else if (option == "--answer") {
            o.answer = ParseAnswer(value);
            if (!o.answer)
                return fail("bad answer '" + value + "': a number with a decimal comma or point");
            given.answer = true;
        } else if (option == "--series") {
            const std::optional<TaskKind> kind = KindNamed(value);
            if (!kind)
                return fail("unknown task kind '" + value +
                            "' (mul, div, add, sub, pimul, pidiv or read)");
            o.series.kind = *kind;
            given.series = true;
        } else if (option == "--level") {
            if (!ParseBounded(value, kMinLevel, kMaxLevel, o.series.level))
                return fail("bad level '" + value + "': " + std::to_string(kMinLevel) + " to " +
                            std::to_string(kMaxLevel));
            given.level = true;
        } else if (option == "--seed") {
            const std::optional<std::uint64_t> seed = ReadSeed(value);
            if (!seed)
                return fail("bad seed '" + value + "': a whole number from 0 to " +
                            std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                            ", in 20 digits at most");
            o.series.seed = *seed;
            given.seed = true;
        } else if (option == "--count") {
            if (!ParseBounded(value, 1, kMaxSeriesCount, o.series.count))
                return fail("bad count '" + value + "': 1 to " + std::to_string(kMaxSeriesCount));
            given.count = true;
        } else {
            return fail("unknown option " + option);
        }
        if (!once(option))
            return fail(option + kTwice);
    }
    if (!given.series) {
        for (const auto& [set, name] : {std::pair{given.level, "--level"},
                                        {given.seed, "--seed"},
                                        {given.count, "--count"}}) {
            if (set)
                return fail(std::string(name) + " goes with --series KIND");
        }
    }
    if (given.answer && given.taskOption != "--check")
        return fail("--answer goes with --check TASK");
    if (given.widthMm && given.scale)
        return fail("--width-mm sets the scale; leave out --scale");
    if (given.widthMm && given.leastPen)
        return fail("--width-mm sets the least pen; leave out --least-pen");
    if (given.widthMm && !given.series) {
        // --dpi is then the paper's resolution; the screen's stays the texts'.
        o.printDpi = given.dpi ? o.dpi : kDefaultPrintDpi;
        o.dpi = RenderOptions{}.dpi;
    }
    std::string error;
    if (given.series)
        error = FinishSeries(o, given);
    else if (given.taskOption == "--solve" || given.taskOption == "--check")
        error = FinishTask(o, given);
    else
        error = FinishPicture(o, given);
    if (!error.empty())
        return fail(error);
    return parsed;
}

}  // namespace rechenstab
