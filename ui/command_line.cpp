// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <algorithm>
#include <string_view>

#include "canvas/printable_text.h"
#include "rechenstab/version.h"

namespace rechenstab::ui {

namespace {

// The toolkit's options, without their dash: Qt 6's QGuiApplication, QApplication and X11
// platform take these and leave every other argument to the program.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual"};
// These take no value, so the argument after one is read on its own.
constexpr std::string_view kQtFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                         "dograb"};
// Matched as beginnings of an argument. The '=' belongs to each entry, so a bare "style" does not
// match here but in the table of options with a value.
constexpr std::string_view kQtOptionsWithJoinedValue[] = {
    "style=", "stylesheet=", "qmljsdebugger="};

// Both rules take these once they have the focus.
const KeyHelp kCommonKeys[] = {
    {"Left, Right", "move the cursor by one pixel, with Shift by ten"},
    {"Ctrl+Left, Ctrl+Right", "move the slide by one pixel, with Shift by ten"},
    {"Up, Down", "as Right and Left, with Ctrl the slide"},
    {"PageUp, PageDown", "as Shift+Right and Shift+Left, with Ctrl the slide"},
    {"Home, End", "put the hairline on the left or right index of D"},
    {"L", "show or hide the loupe (also the button Lupe, Alt+L)"},
    {"0-9, Enter", "put the hairline over the number typed on D"},
    {"0-9, Shift+Enter", "put the hairline over the number typed on C"},
    {"0-9, Ctrl+Enter", "put C's left index over the number typed on D"},
    {"0-9, Ctrl+Shift+Enter", "put C's right index over the number typed on D"}};

// Pads every key name to the longest one plus two spaces. The common keys alone make the width 21,
// so "L" is followed by 22 spaces; a longer name in moreKeys moves the whole second column.
std::string KeyTable(const std::vector<KeyHelp>& moreKeys) {
    std::vector<KeyHelp> keys(std::begin(kCommonKeys), std::end(kCommonKeys));
    keys.insert(keys.end(), moreKeys.begin(), moreKeys.end());
    size_t width = 0;
    for (const KeyHelp& k : keys)
        width = std::max(width, k.keys.size());
    std::string table;
    for (const KeyHelp& k : keys)
        table += "  " + k.keys + std::string(width - k.keys.size() + 2, ' ') + k.does + "\n";
    return table;
}

}  // namespace

// Goes through the arguments once, trying the shared options, then the program's own, then the
// toolkit's; what none of them takes is a fault. The order matters where names meet: an own option
// hides a toolkit option written the same way.
CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            std::span<const ProgramOption> own) {
    CommandLine line;
    // Keeps the first fault only. Reading goes on after it, so a --help further along is still
    // noticed.
    auto refuse = [&](const std::string& fault) {
        if (line.fault.empty())
            line.fault = fault;
    };
    auto among = [](const auto& names, std::string_view name) {
        return std::find(std::begin(names), std::end(names), name) != std::end(names);
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--version") {
            line.version = true;
            continue;
        }
        if (arg == "--practice") {
            line.practice = true;
            continue;
        }
        // Own options need two dashes. Asking for the whole name or the name with '=' keeps an
        // option "mode" from matching "--model".
        if (const auto option = std::find_if(own.begin(), own.end(),
                                             [&](const ProgramOption& o) {
                                                 return arg == "--" + o.name ||
                                                        arg.starts_with("--" + o.name + "=");
                                             });
            option != own.end()) {
            const std::string flag = "--" + option->name;
            std::string value;
            // Only the form with '=' is longer than the flag. For "--mode=x" the flag has 6
            // characters and the value starts at 7; "--mode=" gives an empty value, which must
            // pass the check below like any other.
            if (arg.size() > flag.size()) {
                value = arg.substr(flag.size() + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is the value whatever it looks like: in "--mode --help" the
                // second word is compared with the option's values and does not ask for help.
                value = args[++i];
            } else {
                refuse("'" + flag + "' needs a value");
                continue;
            }
            if (std::find(option->values.begin(), option->values.end(), value) ==
                option->values.end()) {
                std::string values;
                // Joins the values as a sentence would: a, b and c become "a, b or c", and two
                // values "a or b".
                for (size_t v = 0; v < option->values.size(); ++v)
                    values += (v == 0                           ? ""
                               : v + 1 == option->values.size() ? " or "
                                                                : ", ") +
                              option->values[v];
                refuse("'" + flag + "' takes " + values + ", not '" + value + "'");
                continue;
            }
            line.chosen[option->name] = value;
            continue;
        }
        // One or two dashes are taken off, as the toolkit accepts both. An argument without a dash
        // gets an empty name, which matches no table and so ends as unknown.
        std::string_view name = arg;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            name = {};
        if (among(kQtFlags, name))
            continue;
        // The joined forms of style and stylesheet are recorded like the separate ones, so that
        // the named style or sheet can be checked before the toolkit starts.
        if (name.starts_with("style=")) {
            line.style = std::string(name.substr(6));
            continue;
        }
        if (name.starts_with("stylesheet=")) {
            line.styleSheet = std::string(name.substr(11));
            continue;
        }
        // After the two cases above, only "qmljsdebugger=" is left to match here; its value is not
        // kept.
        if (std::any_of(std::begin(kQtOptionsWithJoinedValue), std::end(kQtOptionsWithJoinedValue),
                        [&](std::string_view option) { return name.starts_with(option); }))
            continue;
        if (among(kQtOptionsWithValue, name)) {
            if (i + 1 == args.size()) {
                refuse("'" + arg + "' needs a value");
                continue;
            }
            // The value is stepped over even when no field below keeps it. Otherwise the word
            // after "-title" would be read as an argument of its own and refused.
            const std::string& value = args[++i];
            if (name == "platform")
                line.platform = value;
            else if (name == "display")
                line.display = value;
            else if (name == "platformpluginpath")
                line.platformPluginPath = value;
            else if (name == "style")
                line.style = value;
            else if (name == "stylesheet")
                line.styleSheet = value;
            else if (name == "plugin")
                line.plugin = value;
            continue;
        }
        refuse("unknown argument '" + arg + "'");
    }
    return line;
}

// Reads the arguments without the program's own options, so those count as faults here; the fault
// is ignored and a later --practice still found, as in "--mode x --practice".
WithPractice PracticeAsked(int argc, char** argv) {
    return ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc)).practice
               ? WithPractice::Yes
               : WithPractice::No;
}

// Knows only the one option, so the program's others leave a fault that is ignored here. The
// option needs at least one value, since the first is returned when none was chosen.
std::string OptionValue(int argc, char** argv, const ProgramOption& option) {
    const CommandLine line =
        ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), {&option, 1});
    const auto chosen = line.chosen.find(option.name);
    return chosen != line.chosen.end() ? chosen->second : option.values.front();
}

std::optional<Answer> CommandLineAnswer(const CommandLine& line, const ProgramHelp& help) {
    const std::string& program = help.program;
    // Help goes before a fault and a fault before the version: "--help --bogus" prints the usage
    // with exit code 0, "--version --bogus" the fault with 2.
    if (line.help) {
        std::string choices;
        std::string optionLines;
        // Each option is written twice, in the synopsis and in the list below it. One named "mode"
        // with values a and b gives " [--mode a|b]" and then a line of its own with what it
        // chooses.
        for (const ProgramOption& option : help.options) {
            std::string values;
            for (const std::string& value : option.values)
                values += (values.empty() ? "" : "|") + value;
            choices += " [--" + option.name + " " + values + "]";
            optionLines +=
                "  --" + option.name + " " + values + "\n               " + option.does + "\n";
        }
        return Answer{"Usage: " + program + " [--help | --version]\n       " + program +
                          " [--practice]" + choices + "\n\n" + help.summary +
                          "\n\n"
                          "With the focus on the rule (Tab or a click) and the mouse not "
                          "dragging:\n" +
                          KeyTable(help.moreKeys) +
                          "\n"
                          "  --practice   practise with tasks: the window checks setting and "
                          "result\n" +
                          optionLines +
                          "  -h, --help   show this text and exit\n"
                          "  --version    show the version and exit\n\n"
                          "Qt's own options, such as -platform, -display or -style, are passed "
                          "on to Qt;\n"
                          "any other argument is refused. More in the manual: man " +
                          program + "\n",
                      0};
    }
    // The fault quotes the argument as it was typed, so it passes through Printable before it is
    // printed.
    if (!line.fault.empty())
        return Answer{program + ": " + Printable(line.fault) + "; see " + program + " --help\n", 2};
    if (line.version)
        return Answer{program + " " + kVersion + "\n", 0};
    // No answer means that the caller goes on to open the window.
    return std::nullopt;
}

}  // namespace rechenstab::ui
