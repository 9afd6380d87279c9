// SPDX-License-Identifier: MIT
// How a window program sorts its arguments before the toolkit sees them, and what it answers.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rechenstab/version.h"
#include "ui/command_line.h"

namespace rechenstab::ui {
namespace {

// The brackets make an empty argument list visible in a failure message, as "[]".
std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args)
        text += (text.empty() ? "" : " ") + a;
    return "[" + text + "]";
}

// Each option QGuiApplication, QApplication and the X11 platform document, with a value where
// they take one.
const char kEveryQtOption[] =
    "-style fusion -style=fusion --stylesheet=a.qss -stylesheet b.qss -reverse -qwindowgeometry "
    "100x100+0+0 -qwindowtitle T -qwindowicon i.png -session s1 -platformtheme gtk3 "
    "-platformpluginpath /p -plugin tslib -geometry 10x10 -title T -icon i.png -name n -visual "
    "0x21 -nograb -dograb -widgetcount -testability -qmljsdebugger=port:1234";

// Splits at white space, so no option value in the text above may contain a blank.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Each row lists just the fields that differ from a default CommandLine, and the comparison covers
// those left out too, so a value stored in the wrong field is noticed.
TEST(ReadCommandLine, SortsOwnToolkitAndUnknownArguments) {
    struct Case {
        std::vector<std::string> args;
        CommandLine expected;
    };
    // A repeated option keeps its last value: "-display :1 --display :2" gives ":2", and of the
    // two style sheets in kEveryQtOption b.qss remains. Options without a field of their own, such
    // as -geometry, pass without a fault and leave no trace. "--versio" is a fault by itself but
    // not after -qwindowtitle, which consumes it as its value.
    const Case cases[] = {
        {{}, {}},
        {{"--help"}, {.help = true}},
        {{"-h", "--version"}, {.help = true, .version = true}},
        {{"--version", "-platform", "xcb"}, {.version = true, .platform = "xcb"}},
        // The toolkit takes its options with one dash or two.
        {{"--platform", "offscreen", "-display", ":3"}, {.platform = "offscreen", .display = ":3"}},
        {{"-display", ":1", "--display", ":2"}, {.display = ":2"}},
        {{"-platform", "wayland;xcb:nograb"}, {.platform = "wayland;xcb:nograb"}},
        {Words(kEveryQtOption),
         {.platformPluginPath = "/p", .style = "fusion", .styleSheet = "b.qss", .plugin = "tslib"}},
        {{"-style=windows", "--stylesheet=a.qss"}, {.style = "windows", .styleSheet = "a.qss"}},
        // A value is the toolkit's however it looks, as the toolkit reads it.
        {{"-qwindowtitle", "--versio"}, {}},
        {{"--versio"}, {.fault = "unknown argument '--versio'"}},
        {{"-version"}, {.fault = "unknown argument '-version'"}},
        {{"picture.png"}, {.fault = "unknown argument 'picture.png'"}},
        {{"-"}, {.fault = "unknown argument '-'"}},
        {{"--"}, {.fault = "unknown argument '--'"}},
        // Forms the toolkit does not read are not passed through either.
        {{"-platform=offscreen"}, {.fault = "unknown argument '-platform=offscreen'"}},
        {{"-stylefusion"}, {.fault = "unknown argument '-stylefusion'"}},
        {{"---platform", "xcb"}, {.fault = "unknown argument '---platform'"}},
        {{"-platform"}, {.fault = "'-platform' needs a value"}},
        {{"-display", ":0", "--display"}, {.display = ":0", .fault = "'--display' needs a value"}},
        // The first fault is the one told; later arguments are still read.
        {{"--versio", "-platform", "offscreen", "--bogus", "--version"},
         {.version = true, .platform = "offscreen", .fault = "unknown argument '--versio'"}},
    };
    // Comparing field by field lets a failure name the field that is wrong.
    for (const Case& c : cases) {
        const CommandLine got = ReadCommandLine(c.args);
        const std::string args = Joined(c.args);
        EXPECT_EQ(got.help, c.expected.help) << args;
        EXPECT_EQ(got.version, c.expected.version) << args;
        EXPECT_EQ(got.platform, c.expected.platform) << args;
        EXPECT_EQ(got.display, c.expected.display) << args;
        EXPECT_EQ(got.platformPluginPath, c.expected.platformPluginPath) << args;
        EXPECT_EQ(got.style, c.expected.style) << args;
        EXPECT_EQ(got.styleSheet, c.expected.styleSheet) << args;
        EXPECT_EQ(got.plugin, c.expected.plugin) << args;
        EXPECT_EQ(got.fault, c.expected.fault) << args;
    }
}

// --practice is the windows' own, spelled out in full; it leaves the toolkit's options and the
// refusal of anything else as they are.
TEST(ReadCommandLine, TakesPracticeAsTheProgramsOwn) {
    struct Case {
        std::vector<std::string> args;
        bool practice;
        std::string fault;
    };
    // Giving the option twice changes nothing, whereas one dash, another spelling or an attached
    // value makes it an unknown argument.
    const Case cases[] = {
        {{}, false, ""},
        {{"--practice"}, true, ""},
        {{"-platform", "offscreen", "--practice", "-style", "fusion"}, true, ""},
        {{"--practice", "--practice"}, true, ""},
        {{"-practice"}, false, "unknown argument '-practice'"},
        {{"--practise"}, false, "unknown argument '--practise'"},
        {{"--practice=1"}, false, "unknown argument '--practice=1'"},
        // A value is the toolkit's however it looks.
        {{"-qwindowtitle", "--practice"}, false, ""},
    };
    for (const Case& c : cases) {
        const CommandLine got = ReadCommandLine(c.args);
        EXPECT_EQ(got.practice, c.practice) << Joined(c.args);
        EXPECT_EQ(got.fault, c.fault) << Joined(c.args);
    }
    // No answer means the window opens, so --practice alone must not print anything and end the
    // program.
    EXPECT_FALSE(CommandLineAnswer(ReadCommandLine({"--practice"}), {"sliderule", "", {}}));
}

// A program's own option takes one of its values, after a blank or an equals sign; anything
// else is refused, and other programs refuse the option altogether.
TEST(ReadCommandLine, TakesAProgramsOwnOptionWithOneOfItsValues) {
    // Holds the name without dashes, the accepted values and the text that the usage shows.
    const ProgramOption system{"system", {"rietz", "darmstadt"}, "the rule"};
    struct Case {
        std::vector<std::string> args;
        std::string chosen;
        std::string fault;
    };
    // The last of two choices wins, and values are compared with their case, so "Rietz" is
    // refused. In "--system --practice" the second word is taken as the value and refused as such,
    // rather than reported as a missing value. Where a row has a fault, no choice is recorded.
    const Case cases[] = {
        {{}, "", ""},
        {{"--system", "darmstadt"}, "darmstadt", ""},
        {{"--system=rietz", "--practice"}, "rietz", ""},
        {{"--system", "rietz", "--system", "darmstadt"}, "darmstadt", ""},
        {{"--system", "abacus"}, "", "'--system' takes rietz or darmstadt, not 'abacus'"},
        {{"--system=Rietz"}, "", "'--system' takes rietz or darmstadt, not 'Rietz'"},
        {{"--system"}, "", "'--system' needs a value"},
        {{"--system", "--practice"}, "", "'--system' takes rietz or darmstadt, not '--practice'"},
        {{"-system", "rietz"}, "", "unknown argument '-system'"},
        {{"--systems", "rietz"}, "", "unknown argument '--systems'"},
    };
    for (const Case& c : cases) {
        // The program's options are handed over as a pointer and a count, here for the single one
        // above.
        const CommandLine got = ReadCommandLine(c.args, {&system, 1});
        // Choices are filed under the name without dashes. An option that was not given has no
        // entry, which the next line treats as an empty choice.
        const auto chosen = got.chosen.find("system");
        EXPECT_EQ(chosen == got.chosen.end() ? "" : chosen->second, c.chosen) << Joined(c.args);
        EXPECT_EQ(got.fault, c.fault) << Joined(c.args);
    }
    // The same words are a fault when the program does not declare the option.
    EXPECT_EQ(ReadCommandLine({"--system", "rietz"}).fault, "unknown argument '--system'");

    const ProgramHelp help{"schoolrule", "Shows a rule.", {}, {system}};
    // Asking for help gives an answer, so its text can be taken directly.
    const std::string usage = CommandLineAnswer(ReadCommandLine({"--help"}), help)->text;
    EXPECT_TRUE(
        usage.starts_with("Usage: schoolrule [--help | --version]\n"
                          "       schoolrule [--practice] [--system rietz|darmstadt]\n"))
        << usage;
    // The table's texts start after 15 characters. "--system rietz|darmstadt" takes 26 with its
    // indent, so its text moves to a line of its own, indented by those 15 blanks.
    EXPECT_NE(usage.find("\n  --system rietz|darmstadt\n               the rule\n"),
              std::string::npos)
        << usage;
}

// Has no keys or options of its own, so the usage tests below see just what the programs share.
const ProgramHelp kHelp{"sliderule", "Shows a rule.", {}};

// Arguments may come in any order: help wins over a fault even when it stands after it, and a
// fault wins over a version request.
TEST(CommandLineAnswer, HelpBeforeFaultsBeforeVersion) {
    const std::string usage = "Usage: sliderule [--help | --version]\n";
    const std::string refusal = "sliderule: unknown argument '--versio'; see sliderule --help\n";
    const std::string version = std::string("sliderule ") + kVersion + "\n";
    struct Case {
        std::vector<std::string> args;
        // Empty when the window opens.
        std::string startsWith;
        int exitCode;
    };
    // Toolkit options alone give no answer, and neither does an empty command line. Help and
    // version end with 0, a refusal with 2.
    const Case cases[] = {
        {{}, "", 0},
        {{"-platform", "offscreen", "-reverse"}, "", 0},
        {{"--help", "--versio"}, usage, 0},
        {{"--versio", "-h"}, usage, 0},
        {{"--version", "--versio"}, refusal, 2},
        {{"--versio"}, refusal, 2},
        {{"-platform", "xcb", "--version"}, version, 0},
    };
    for (const Case& c : cases) {
        const auto answer = CommandLineAnswer(ReadCommandLine(c.args), kHelp);
        const std::string args = Joined(c.args);
        // An empty text would match any answer as a prefix, so these rows need their own test that
        // there is no answer at all.
        if (c.startsWith.empty()) {
            EXPECT_FALSE(answer.has_value()) << args << ": " << answer->text;
            continue;
        }
        // Guards the three uses of answer below.
        ASSERT_TRUE(answer.has_value()) << args;
        EXPECT_EQ(answer->exitCode, c.exitCode) << args;
        EXPECT_EQ(answer->text.substr(0, c.startsWith.size()), c.startsWith) << args;
        // The usage goes on after its first line, so a prefix has to do there. The refusal and the
        // version must match to the last character.
        if (c.startsWith != usage) {
            EXPECT_EQ(answer->text, c.startsWith) << args;
        }
    }
}

// Reads the table back from the printed text, so the keys, their order and the alignment are
// tested as a user sees them.
TEST(CommandLineAnswer, UsageListsEveryKeyInOneAlignedTable) {
    const ProgramHelp help{"foldedrule", "Shows a rule.", {{"Esc", "close the window"}}};
    const std::string usage = CommandLineAnswer(ReadCommandLine({"--help"}), help)->text;
    // Lines of the key table begin with two spaces and a key name; their texts start in one
    // column.
    std::istringstream lines(usage);
    std::string line;
    std::vector<std::string> keys;
    std::vector<size_t> columns;
    bool inTable = false;
    while (std::getline(lines, line)) {
        // Applies to the whole usage and not just to the table, since it stands before the lines
        // are sorted out.
        EXPECT_LE(line.size(), 80u) << line;
        // The heading switches the table on and the first empty line after it ends the loop, so
        // rewording the heading would leave the lists empty.
        if (line.starts_with("With the focus on the rule")) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line.empty())
            break;
        ASSERT_TRUE(line.starts_with("  ")) << line;
        // Two blanks in a row separate key and text, because a key name such as "Left, Right"
        // holds single ones. The search starts at 2 to pass over the indent.
        const size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << line;
        keys.push_back(line.substr(2, gap - 2));
        // The width of the gap varies with the length of the key name, so the column of the first
        // character after it is what must agree.
        columns.push_back(line.find_first_not_of(' ', gap));
    }
    // The program's own key, Esc, comes after those shared by the programs.
    EXPECT_EQ(keys, (std::vector<std::string>{"Left, Right", "Ctrl+Left, Ctrl+Right", "Up, Down",
                                              "PageUp, PageDown", "Home, End", "L", "0-9, Enter",
                                              "0-9, Shift+Enter", "0-9, Ctrl+Enter",
                                              "0-9, Ctrl+Shift+Enter", "Esc"}));
    for (size_t column : columns)
        EXPECT_EQ(column, columns.front()) << usage;
    // The indent takes 2 characters and "Esc" 3, so column - 5 blanks remain. A text starting in
    // column 26 would need 21.
    EXPECT_NE(usage.find("Esc" + std::string(columns.front() - 5, ' ') + "close the window\n"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("man foldedrule\n"), std::string::npos) << usage;
}

// Practice is offered although kHelp does not declare it, and giving it along with --help does not
// keep the usage from being printed.
TEST(CommandLineAnswer, UsageNamesThePractice) {
    const std::string usage =
        CommandLineAnswer(ReadCommandLine({"--help", "--practice"}), kHelp)->text;
    EXPECT_TRUE(
        usage.starts_with("Usage: sliderule [--help | --version]\n"
                          "       sliderule [--practice]\n"))
        << usage;
    // The indent, the 10 characters of the option and three blanks add up to the same 15 columns
    // that the --system text is indented by.
    EXPECT_NE(usage.find("\n  --practice   "), std::string::npos) << usage;
}

}  // namespace
}  // namespace rechenstab::ui
