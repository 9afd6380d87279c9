// SPDX-License-Identifier: MIT
// --program schoolrule: the system chosen with --system, the slide's back with --turn, and the
// readings of every scale after the setting.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <sstream>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

using RuleRenderSchool = RuleRenderRun;

// The report's readings: each row's letters, in order.
std::vector<std::string> ReadScales(const std::string& out) {
    std::vector<std::string> scales;
    std::istringstream lines(out);
    std::string line;
    // Drops the first line, which holds the setting "slide N cursor N" and no reading.
    std::getline(lines, line);
    // A line without a tab is kept whole, as find then gives npos. So the closing "read … exact …"
    // line of a solved task appears as the last entry of the list.
    while (std::getline(lines, line))
        scales.push_back(line.substr(0, line.find('\t')));
    return scales;
}

// The whole row of one scale, or an empty string when the report has none. The tab belongs to what
// is compared, so that "C" does not find the row of "CI", nor "S" that of "ST".
std::string RowOf(const std::string& out, const std::string& scale) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with(scale + "\t"))
            return line;
    }
    return {};
}

TEST_F(RuleRenderSchool, TheSystemAndTheSideChooseTheScalesRead) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> scales;
    };
    // The order matters: the turned darmstadt case is compared with the report of the unturned
    // one, which must have run before it. The first two cases expect the same scales, so leaving
    // out --system means rietz. Turning replaces B, CI and C, the slide's scales, by LL1, LL2 and
    // LL3.
    const std::vector<Case> cases = {
        {{}, {"L", "K", "A", "B", "CI", "C", "D", "S", "ST", "T"}},
        {{"--system", "rietz"}, {"L", "K", "A", "B", "CI", "C", "D", "S", "ST", "T"}},
        {{"--system", "darmstadt"}, {"L", "K", "A", "B", "CI", "C", "D", "P", "S", "T"}},
        {{"--system", "darmstadt", "--turn"},
         {"L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T"}},
        {{"--program", "schoolrule-darmstadt"},
         {"L", "K", "A", "B", "CI", "C", "D", "P", "S", "T"}},
    };
    std::string front;
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--program", "schoolrule", "--slide", "120",
                                         "--cursor",  "400",        "--out",   png_.string()};
        // "schoolrule-darmstadt" names rule and system in one, so it takes the place of the
        // program's name; the other cases add their options after it.
        if (!c.args.empty() && c.args[0] == "--program")
            args[1] = c.args[1];
        else
            args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult run = Render(args);
        ASSERT_EQ(0, run.exitCode) << run.err;
        EXPECT_TRUE(run.out.starts_with("slide 120 cursor 400\n")) << run.out;
        EXPECT_EQ(ReadScales(run.out), c.scales) << run.out;
        // Keeps the unturned darmstadt report as the measure for the turned case.
        if (c.args == std::vector<std::string>{"--system", "darmstadt"})
            front = run.out;
        // Of the cases, only "--system darmstadt --turn" has three arguments. The list check above
        // has already asked for each of these stator rows, so two missing rows that compare equal
        // would not go unnoticed.
        if (c.args.size() == 3) {
            // Turned over, the slide keeps its place: the stators read as before.
            for (const char* stator : {"L", "K", "A", "D", "P", "S", "T"})
                EXPECT_EQ(RowOf(run.out, stator), RowOf(front, stator)) << stator;
        }
    }
}

// A power is solved on the slide's back, and the picture shows it there: its LL2 reads the power.
TEST_F(RuleRenderSchool, APowerIsSolvedOnTheTurnedSlide) {
    // Neither --system nor --turn is given: solving a power has to choose the rule and turn its
    // slide by itself.
    const RunResult run = Render({"--solve", "1,5 hoch 2,4", "--out", png_.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    // The scales are those of the turned darmstadt rule. 1,5 to the power of 2,4 is 2,6462, which
    // the last line gives as 2,646, between the readings 2,64 and 2,65.
    EXPECT_EQ(ReadScales(run.out),
              (std::vector<std::string>{"L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T",
                                        "read 2,64 … 2,65 exact 2,646"}))
        << run.out;
    // The row itself carries the rounded reading, 2,65, and not the exact value.
    EXPECT_EQ(RowOf(run.out, "LL2"), "LL2\t2,65");
}

// Each refusal must contain the words given here. Without --system the schoolrule is the rietz
// one, so --turn alone is refused for want of a back. An option that is a mere switch is refused
// when written with a value, "--turn=yes" or "--ticks=1", instead of being taken as set.
TEST_F(RuleRenderSchool, RefusesASystemOrATurnTheRuleHasNot) {
    ExpectAllRefused({
        {{"--program", "schoolrule", "--system", "napier", "--out", png_.string()},
         "unknown system 'napier' of schoolrule (rietz or darmstadt)"},
        {{"--program", "sliderule", "--system", "rietz", "--out", png_.string()},
         "sliderule has one rule only; leave out --system"},
        {{"--system", "rietz", "--out", png_.string()}, "--system goes with --program"},
        {{"--program", "schoolrule", "--turn", "--out", png_.string()},
         "--turn needs a slide with a back"},
        {{"--program", "foldedrule", "--turn", "--out", png_.string()}, "foldedrule has none"},
        {{"--program", "schoolrule", "--system", "darmstadt", "--turn=yes", "--out", png_.string()},
         "--turn takes no value"},
        {{"--program", "schoolrule", "--ticks=1", "--out", png_.string()},
         "--ticks takes no value"},
        {{"--series", "mul", "--ticks"}, "leave out --ticks"},
        {{"--program", "abacus", "--out", png_.string()},
         "unknown program 'abacus' (sliderule or foldedrule or schoolrule)"},
    });
}

}  // namespace
}  // namespace rechenstab
