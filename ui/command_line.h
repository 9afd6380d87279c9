// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/with_practice.h"

namespace rechenstab::ui {

// A window program's arguments, sorted before the toolkit sees them: its own options, the
// toolkit's that decide where the window goes, and the first that is neither.
struct CommandLine {
    bool help = false;
    bool version = false;
    // --practice: the window sets tasks and checks them.
    bool practice = false;
    // The values of the toolkit's -platform and -display as it reads them (the last one given);
    // empty when not given.
    std::string platform;
    std::string display;
    // The same for -platformpluginpath, -style, -stylesheet and -plugin, which name something
    // that must exist.
    std::string platformPluginPath;
    std::string style;
    std::string styleSheet;
    std::string plugin;
    // The values given to the program's own options (ProgramOption), by name, the last one given.
    std::map<std::string, std::string> chosen;
    // What is wrong with the first argument that neither the program nor the toolkit takes,
    // "unknown argument '…'" or "'-opt' needs a value"; empty when there is none.
    std::string fault;
};

// An option of one program that takes one of a few values, as --NAME VALUE or --NAME=VALUE.
struct ProgramOption {
    std::string name;
    // The first is the default.
    std::vector<std::string> values;
    // What it chooses, for the usage text.
    std::string does;
};

// The toolkit's own options, as QGuiApplication, QApplication and the X11 platform take them
// (with one or two dashes, some with a value in the next argument), are passed through.
// A program's `own` options take a value among theirs, or are refused.
CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            std::span<const ProgramOption> own = {});

// Whether a program's arguments (argv after its name) ask for the practice window.
WithPractice PracticeAsked(int argc, char** argv);
// The value a program's arguments give `option`, or its default where they give none or a
// faulty one (which the program refuses before it asks).
std::string OptionValue(int argc, char** argv, const ProgramOption& option);

// One line of the usage text's key table.
struct KeyHelp {
    std::string keys;
    std::string does;
};

// What the usage text says about one program.
struct ProgramHelp {
    std::string program;
    // What the program shows and what the mouse does, a few lines.
    std::string summary;
    // Keys beyond the arrows, Home and End, which both rules take.
    std::vector<KeyHelp> moreKeys;
    std::vector<ProgramOption> options = {};
};

struct Answer {
    std::string text;
    // 0 for --help and --version, printed on standard output; 2 for a faulty argument, printed
    // on standard error.
    int exitCode = 0;
};

// What the program prints instead of opening its window, if anything: the usage for --help or
// -h, else a faulty argument's one line, else "PROGRAM VERSION" for --version.
std::optional<Answer> CommandLineAnswer(const CommandLine& line, const ProgramHelp& help);

}  // namespace rechenstab::ui
