// SPDX-License-Identifier: MIT
#include "tools/rule_render/options.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <sstream>
#include <string_view>
#include <utility>

#include "practice/decimal_argument.h"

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
    if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide)
        return false;
    width = w;
    height = h;
    return true;
}

// Error messages quote what was given; control characters in it are written as escapes, so
// that a message stays one line whatever the argument held.
std::string OneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F) {
            line += char(c);
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += "\\x";
            line += kHex[c >> 4];
            line += kHex[c & 15];
        }
    }
    return line;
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
    const std::pair<std::string_view, RuleKey> keys[] = {{"Left", RuleKey::Left},
                                                         {"Right", RuleKey::Right},
                                                         {"Home", RuleKey::Home},
                                                         {"End", RuleKey::End}};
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

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    RenderOptions& o = parsed.options;
    auto fail = [&](const std::string& message) {
        parsed.error = OneLine(message);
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
    bool slideGiven = false;
    bool cursorGiven = false;
    bool modeGiven = false;
    bool programGiven = false;
    // --multiply or --add, once one has been given.
    std::string calculationOption;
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
            const Operation operation = option == "--add" ? Operation::Add : Operation::Multiply;
            Calculation calculation;
            const std::string error =
                ReadCalculation(operation, args[i + 1], args[i + 2], calculation);
            if (!error.empty())
                return fail(option + ": " + error);
            if (!calculationOption.empty() && calculationOption != option)
                return fail("one calculation at a time: --multiply or --add");
            calculationOption = option;
            o.calculation = calculation;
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
            if (value == "sliderule")
                o.program = Program::SlideRule;
            else if (value == "foldedrule")
                o.program = Program::FoldedRule;
            else
                return fail("unknown program '" + value + "' (sliderule or foldedrule)");
            programGiven = true;
        } else if (option == "--size") {
            if (!ParseSize(value, o.width, o.height))
                return fail("bad size '" + value + "': WxH, each 0 to " + std::to_string(kMaxSide));
        } else if (option == "--slide") {
            if (!ParseInt(value, o.slide))
                return fail("bad slide offset '" + value + "'");
            slideGiven = true;
        } else if (option == "--cursor") {
            if (!ParseInt(value, o.cursor))
                return fail("bad cursor position '" + value + "'");
            cursorGiven = true;
        } else if (option == "--mode") {
            if (value == "log")
                o.mode = ScaleMode::Logarithmic;
            else if (value == "linear")
                o.mode = ScaleMode::Linear;
            else
                return fail("unknown mode '" + value + "' (log or linear)");
            modeGiven = true;
        } else if (option == "--dpi") {
            if (!ParseInt(value, number) || number < 1 || number > kMaxDpi)
                return fail("bad dpi '" + value + "': 1 to " + std::to_string(kMaxDpi));
            o.dpi = number;
        } else if (option == "--scale") {
            const std::optional<DecimalArgument> scale = ParseDecimalArgument(value);
            if (!scale || !(scale->Value() >= kMinScale && scale->Value() <= kMaxScale))
                return fail("bad scale '" + value + "': 0.25 to 16");
            o.scale = scale->Value();
        } else if (option == "--events") {
            if (!ParseInputEvents(value, o.events))
                return fail("bad events '" + value +
                            "': \"down X Y; move X Y [shift]; up X Y [shift]; key NAME\"");
        } else if (option == "--out") {
            if (value.empty())
                return fail("--out needs a file name");
            o.out = value;
        } else {
            return fail("unknown option " + option);
        }
    }
    if (!programGiven)
        return fail("--program sliderule|foldedrule is required");
    if (o.out.empty())
        return fail("--out FILE.png is required");
    if (modeGiven && o.program == Program::FoldedRule && o.mode == ScaleMode::Linear)
        return fail("foldedrule has logarithmic scales only");
    if (o.calculation) {
        for (const auto& [given, name] :
             {std::pair{slideGiven, "--slide"}, {cursorGiven, "--cursor"}, {modeGiven, "--mode"}}) {
            if (given)
                return fail(calculationOption + " sets slide, cursor and mode; leave out " + name);
        }
        const bool sum = o.calculation->operation == Operation::Add;
        if (sum && o.program == Program::FoldedRule)
            return fail("--add needs linear scales, and foldedrule has logarithmic ones only");
        o.mode = sum ? ScaleMode::Linear : ScaleMode::Logarithmic;
    }
    return parsed;
}

std::string RenderUsage() {
    const RenderOptions defaults;
    return "Usage: rule-render --program sliderule|foldedrule --out FILE.png [OPTION]...\n"
           "\n"
           "Draws a program's rule without a window, exactly as its window shows it, writes\n"
           "it as a PNG and prints the slide offset and cursor position; for sliderule also\n"
           "the readings table and the task line.\n"
           "\n"
           "  --program sliderule|foldedrule  which rule to draw (required)\n"
           "  --out FILE.png                  the picture to write (required)\n"
           "  --size WxH                      paint-box size in pixels, each 0 to " +
           std::to_string(kMaxSide) +
           "\n"
           "                                  (default: the program's own layout)\n"
           "  --slide N                       slide offset in pixels (default " +
           std::to_string(defaults.slide) +
           ")\n"
           "  --cursor N                      cursor position in pixels (default " +
           std::to_string(defaults.cursor) +
           ");\n"
           "                                  the hairline stands at x = N + 60\n"
           "  --mode log|linear               scale kind, linear for sliderule only\n"
           "                                  (default log)\n"
           "  --multiply A B                  sets A · B: the slide's index over A on D, the\n"
           "                                  hairline over B on C (on the lower copy where\n"
           "                                  B lies beyond D's end); A and B above zero,\n"
           "                                  each brought into 1 … 10 (20 · 0,4 is set\n"
           "                                  as 2 · 4)\n"
           "  --add A B                       sets A + B on linear scales, sliderule only;\n"
           "                                  A and B from 0 to 10\n"
           "  --dpi N                         screen dpi the texts are sized for, 1 to " +
           std::to_string(kMaxDpi) + " (default " + std::to_string(defaults.dpi) +
           ")\n"
           "  --scale R                       device pixels per pixel, 0.25 to 16 (default 1):\n"
           "                                  the same layout R times as wide and high\n"
           "  --events \"down X Y; move X Y; up X Y; key NAME\"\n"
           "                                  mouse presses, moves and releases and keys\n"
           "                                  replayed on the paint box, after the start\n"
           "                                  state above; \"move X Y shift\" and\n"
           "                                  \"up X Y shift\" hold Shift (a tenth of the\n"
           "                                  travel), NAME is [Shift+][Ctrl+]Left, Right,\n"
           "                                  Home or End\n"
           "  -h, --help                      show this text and exit\n"
           "  --version                       show the version and exit\n"
           "\n"
           "Positions are paint-box pixels, x from the left edge. --multiply and --add set\n"
           "slide, cursor and mode themselves and go with none of those options.\n"
           "A, B and R take a decimal comma or point. An option with one value may also be\n"
           "written with '=', as in --dpi=300; --multiply and --add take two arguments.\n"
           "The PNG records dpi × R as its print resolution: --scale 3.125 prints the rule\n"
           "at its screen size in 300 dpi.\n"
           "\n"
           "Exit status: 0 when done (a picture 0 pixels wide or high is reported but not\n"
           "written), 1 when the PNG cannot be written, 2 for bad arguments, among them a\n"
           "picture more than " +
           std::to_string(kMaxSide) + " device pixels wide or high.\n";
}

}  // namespace rechenstab
