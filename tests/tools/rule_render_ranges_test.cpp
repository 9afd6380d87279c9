// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/tools/rule_render_run.h"

namespace rechenstab {
namespace {

using RuleRenderRanges = RuleRenderRun;

// The option's lines in the help, their line breaks and indents read as single spaces.
std::string HelpOf(const std::string& usage, const std::string& option) {
    const std::size_t start = usage.find("\n  " + option + " ");
    if (start == std::string::npos)
        return "";
    const std::size_t end = usage.find("\n  -", start + 1);
    return std::regex_replace(usage.substr(start, end - start), std::regex("\\s+"), " ");
}

// An option's range is one: what the parser takes, what it says when refusing and what the
// help says all agree, at both ends.
TEST_F(RuleRenderRanges, EachEndIsTakenOneStepPastIsRefusedAndHelpAndRefusalNameTheRange) {
    const std::vector<std::string> picture = {"--check", "2 · 3", "--size", "200x150"};
    const std::vector<std::string> series = {"--series", "mul"};
    struct Case {
        std::string option;
        std::vector<std::string> base;
        // As the refusal and, but for --width-mm's, the help write it.
        std::string range;
        std::vector<std::string> ends;
        std::vector<std::string> beyond;
        // How a refusal of the value begins.
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"--size",
         {"--program", "foldedrule", "--out", png_.string()},
         "1 to 16384",
         {"1x1", "16384x1", "1x16384"},
         {"0x1", "1x0", "16385x1", "1x16385"},
         "bad size"},
        {"--dpi", picture, "1 to 2400", {"1", "2400"}, {"0", "2401"}, "bad dpi"},
        {"--scale",
         picture,
         "0.25 to 16",
         {"0.25", "0,25", "16"},
         {"0.2499", "16.001"},
         "bad scale"},
        // Its ends are read; whether the scale they make can be drawn is decided later.
        {"--width-mm", picture, "1 to 10000", {"1", "10000"}, {"0.999", "10000,5"}, "bad width"},
        {"--least-pen", picture, "1 to 64", {"1", "64"}, {"0", "65"}, "bad least pen"},
        {"--level", series, "1 to 3", {"1", "3"}, {"0", "4"}, "bad level"},
        {"--count", series, "1 to 1000", {"1", "1000"}, {"0", "1001"}, "bad count"},
    };
    const std::string usage = Render({"--help"}).out;
    for (const Case& c : cases) {
        if (c.option != "--width-mm")
            EXPECT_NE(std::string::npos, HelpOf(usage, c.option).find(c.range))
                << c.option << ": " << HelpOf(usage, c.option);
        for (const std::string& value : c.ends) {
            std::vector<std::string> args = c.base;
            args.insert(args.end(), {c.option, value});
            const RunResult run = Render(args);
            EXPECT_EQ(std::string::npos, run.err.find(c.refusal)) << c.option << " " << value;
            if (c.option != "--width-mm")
                EXPECT_EQ(0, run.exitCode) << c.option << " " << value << ": " << run.err;
        }
        for (const std::string& value : c.beyond) {
            std::vector<std::string> args = c.base;
            args.insert(args.end(), {c.option, value});
            ExpectRefused(Render(args), c.option + " " + value,
                          c.refusal + " '" + value +
                              "': " + (c.option == "--size" ? "WxH, each " : "") + c.range);
        }
    }
}

}  // namespace
}  // namespace rechenstab
