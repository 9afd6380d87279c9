// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rule_render/option_error.h"
#include "tools/rule_render/options.h"

namespace rechenstab {

// The command line as read so far.
struct OptionReading {
    RenderOptions options;
    // The options read, each by its name in the table.
    std::set<std::string_view> given;
    // --multiply, --add, --solve or --check, once one has been read.
    std::string_view taskOption;
    // --system's value, which picks among --program's rules once all is read.
    std::string system;

    bool Given(std::string_view name) const { return given.contains(name); }
};

struct OptionRow;
using OptionReader = std::optional<OptionError> (*)(const OptionRow& row,
                                                    std::span<const std::string> values,
                                                    OptionReading& reading);

// One option: how it is written, what it takes, how its values are read and refused, and what
// the help says of it.
struct OptionRow {
    std::string_view name{};
    // The help's name for its values, after the option's own.
    std::string argument{};
    // How many arguments follow the name: none for a flag, two for --multiply A B.
    int values = 1;
    std::optional<Range> range{};
    // The help's lines beside the name, "\n" between them, with {low}, {high} and {default}.
    std::string help{};
    // Why a value is refused, with {name}, {value}, {low}, {high} and the reader's {reason};
    // for a flag, what a value written after '=' gets.
    std::string refusal{};
    OptionReader read = nullptr;
    // What the help gives as the default, from the options as they start.
    std::string (*shownDefault)(const RenderOptions&) = nullptr;
    // A second, short name, for a flag.
    std::string_view alias{};
    // Listed in the help's "Practice:" part.
    bool practice = false;
};

// The programs' names, `between` each two, in the registry's order: "sliderule|foldedrule".
std::string ProgramNames(std::string_view between);
// The systems of `program`'s rules, `between` each two; empty for a program of one rule.
std::string SystemNames(std::string_view program, std::string_view between);

// Every option rule-render takes, in the help's order.
const std::vector<OptionRow>& OptionTable();

// The row named `name` or its alias, or none.
const OptionRow* FindOption(std::string_view name);

// The option with its values as the help writes them: "--out FILE.png".
std::string WrittenOption(std::string_view name);

// "--out FILE.png is required".
OptionError Required(std::string_view name);

// `text` with the row's {name}, {low}, {high} and {default}, and `value` and `reason` for
// {value} and {reason}.
std::string FillOptionText(std::string_view text, const OptionRow& row, std::string_view value = {},
                           std::string_view reason = {});

}  // namespace rechenstab
