// SPDX-License-Identifier: MIT
// --solve: the task picks the rule and sets it to the solution, which --check of the same task
// then calls right, and which is the setting --multiply and --add draw.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rechenstab {
namespace {

// One row drives two runs: the task goes to --solve, then the checked text and the answer go to
// --check together with the slide and cursor that the first run reported. No row stores a slide or
// cursor position, so a change in how a task is set passes as long as the two commands still
// agree.
struct SolveCase {
    const char* task;
    // The paint box of the rule the task belongs to, at its own layout.
    std::pair<int, int> picture;
    // What --check is given to read the solution back: the task itself, or for a reading task
    // the same reading without its value, and the result read off.
    const char* checked;
    // For "Ablesen D 347" the answer is 3,47, the number as the scale carries it, while the key
    // line of the same row keeps 347.
    const char* answer;
    // Compared with the whole output of the check, so one extra or missing line fails the row.
    const char* verdict;
    // The last line: what the practice accepts as read there at the readings' precision, and
    // the exact result, as a worksheet's key prints them.
    const char* key;
};

// These sizes also serve as the mark of which rule was drawn. They equal the default sizes that
// DefaultsGiveTheLayoutSizeAndStartState expects, so a layout change has to be made in both
// places.
constexpr std::pair<int, int> kSlideRule{1164, 539};
constexpr std::pair<int, int> kFoldedRule{911, 428};
// A calculation is judged on its setting and on its result.
constexpr char kBothRight[] = "Einstellung: richtig\nErgebnis: richtig\n";
// A reading task gets a verdict on the result alone.
constexpr char kAnswerRight[] = "Ergebnis: richtig\n";

// The rows vary the spelling as well as the numbers: · and * and x multiply, : and / divide, and
// "8.1 - 2.6" is typed with points and a hyphen but checked with commas and a minus sign. The
// products 20 and 12 and the quotient 0,25 lie outside 1 to 10, so the power of ten has to come
// out right too. Where the key shows one number instead of a range, as in "read 20,0", the text is
// matched just so.
const SolveCase kSolved[] = {
    {"2 · 4", kSlideRule, "2 · 4", "8", kBothRight, "read 7,97 … 8,04 exact 8\n"},
    {"2,3 · 3,4", kSlideRule, "2,3 · 3,4", "7,82", kBothRight, "read 7,79 … 7,85 exact 7,82\n"},
    {"4 · 5", kSlideRule, "4 · 5", "20", kBothRight, "read 20,0 exact 20\n"},
    {"0,03 * 400", kSlideRule, "0,03 * 400", "12", kBothRight, "read 12,0 exact 12\n"},
    {"7,2 : 2,4", kSlideRule, "7,2 : 2,4", "3", kBothRight, "read 2,99 … 3,01 exact 3\n"},
    {"35 / 7", kSlideRule, "35 / 7", "5", kBothRight, "read 4,98 … 5,02 exact 5\n"},
    {"1,5 : 6", kSlideRule, "1,5 : 6", "0,25", kBothRight, "read 0,249 … 0,251 exact 0,25\n"},
    {"3,5 + 4,2", kSlideRule, "3,5 + 4,2", "7,7", kBothRight, "read 7,65 … 7,75 exact 7,7\n"},
    {"8.1 - 2.6", kSlideRule, "8,1 − 2,6", "5,5", kBothRight, "read 5,45 … 5,55 exact 5,5\n"},
    {"2,5 · π", kFoldedRule, "2,5 · π", "7,854", kBothRight, "read 7,82 … 7,89 exact 7,854\n"},
    {"4 x pi", kFoldedRule, "4 · π", "12,57", kBothRight, "read 12,6 exact 12,57\n"},
    {"7 : π", kFoldedRule, "7 : π", "2,228", kBothRight, "read 2,22 … 2,23 exact 2,228\n"},
    {"Ablesen D 3,47", kSlideRule, "Ablesen D", "3,47", kAnswerRight,
     "read 3,46 … 3,48 exact 3,47\n"},
    {"Ablesen D 347", kSlideRule, "Ablesen D", "3,47", kAnswerRight, "read 346 … 348 exact 347\n"},
    {"Ablesen CF 6,2", kFoldedRule, "Ablesen CF", "6,2", kAnswerRight,
     "read 6,17 … 6,22 exact 6,2\n"},
};

// The base supplies Render, PngSize and png_, and the second parent hands TEST_P its row.
class SolvedTasks : public RuleRenderRun, public testing::WithParamInterface<SolveCase> {};

// The setting travels from the output of the first run into the arguments of the second, which
// makes the two commands test each other.
TEST_P(SolvedTasks, AreCheckedRightAtTheSettingTheyReport) {
    const SolveCase c = GetParam();
    // No --program is given, so the task alone has to pick the rule.
    const RunResult solved = Render({"--solve", c.task, "--out", png_.string()});
    // A failed run leaves no report worth parsing, hence the assertion that ends the test here.
    ASSERT_EQ(0, solved.exitCode) << solved.err;
    EXPECT_EQ("", solved.err);
    // The two rules differ in default size, so a picture of 911 by 428 for "2 · 4" would show that
    // the wrong one was chosen.
    EXPECT_EQ(c.picture, PngSize()) << "drawn on the other rule";
    // The result is empty when no state can be read from the output, so it must be tested before
    // state is dereferenced further down.
    const std::optional<ReportedState> state = ReadReportedState(solved.out);
    ASSERT_TRUE(state) << solved.out;
    // The sliderule's report goes on with its readings and task line.
    const bool slideRule = c.picture == kSlideRule;
    // The sliderule's plain report has six lines, as SliderulePrintsTheGridRowsAndTaskLine checks,
    // and the key makes seven. The other rule prints its state line and the key, which makes two.
    EXPECT_EQ(slideRule ? 7 : 2, std::count(solved.out.begin(), solved.out.end(), '\n'))
        << solved.out;
    // Matching at the end, final line break included, also proves that nothing follows the key.
    EXPECT_TRUE(solved.out.ends_with(c.key)) << solved.out;

    // The numbers are passed on exactly as reported, so any rounding in the report has to be small
    // enough for the check to accept.
    const RunResult checked =
        Render({"--check", c.checked, "--slide", std::to_string(state->slide), "--cursor",
                std::to_string(state->cursor), "--answer", c.answer});
    // Exit code 0 means here that the check ran; whether the setting was right is told by the text
    // compared next.
    ASSERT_EQ(0, checked.exitCode) << checked.err;
    EXPECT_EQ(c.verdict, checked.out) << solved.out;
}

// The lambda replaces gtest's plain numbering, so a failing row can be recognised by its task.
INSTANTIATE_TEST_SUITE_P(RuleRender, SolvedTasks, testing::ValuesIn(kSolved),
                         [](const testing::TestParamInfo<SolveCase>& info) {
                             // The index keeps names distinct when the filtered tasks are alike:
                             // "Ablesen D 3,47" and "Ablesen D 347" both shrink to AblesenD347.
                             std::string name = "Task" + std::to_string(info.index) + "_";
                             // Test names may hold letters, digits and underscores only, so "2,3 ·
                             // 3,4" at index 1 becomes Task1_2334. The cast is needed because the
                             // bytes of · and π can be negative as char, which isalnum must not be
                             // given.
                             for (const char* ch = info.param.task; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch)))
                                     name += *ch;
                             return name;
                         });

using RuleRenderSolve = RuleRenderRun;

// Both commands write to the same path in turn, and the test compares the reports as well as the
// bytes of the two pictures.
TEST_F(RuleRenderSolve, DrawsWhatMultiplyAndAddDraw) {
    struct Case {
        std::vector<std::string> solve;
        std::vector<std::string> calculation;
    };
    // The solving side mostly leaves out the program, while the row "7,5 + 2,5" names a program
    // and a mode that agree with its task and must therefore be accepted. Sizes and events are
    // given to both sides alike.
    const std::vector<Case> cases = {
        {{"--solve", "2 · 4"}, {"--program", "sliderule", "--multiply", "2", "4"}},
        {{"--solve", "20 * 0,4"}, {"--program", "sliderule", "--multiply", "20", "0,4"}},
        {{"--solve", "4 · 5", "--size", "600x300"},
         {"--program", "sliderule", "--multiply", "4", "5", "--size", "600x300"}},
        {{"--solve", "9 · 9", "--size", "2000x300"},
         {"--program", "sliderule", "--multiply", "9", "9", "--size", "2000x300"}},
        {{"--solve", "3 + 4"}, {"--program", "sliderule", "--add", "3", "4"}},
        {{"--solve", "7,5 + 2,5", "--program", "sliderule", "--mode", "linear"},
         {"--program", "sliderule", "--add", "7,5", "2,5"}},
        {{"--solve", "2 · 4", "--events", "key Right"},
         {"--program", "sliderule", "--multiply", "2", "4", "--events", "key Right"}},
    };
    // Taken by value because the output option is appended to both argument lists below.
    for (Case c : cases) {
        std::string shown;
        // Built before the output path is appended, so messages show the bare task and options.
        for (const std::string& arg : c.solve)
            shown += arg + ' ';
        c.solve.insert(c.solve.end(), {"--out", png_.string()});
        c.calculation.insert(c.calculation.end(), {"--out", png_.string()});
        const RunResult calculated = Render(c.calculation);
        ASSERT_EQ(0, calculated.exitCode) << shown << calculated.err;
        // The picture has to be read now, since the next run writes over the same file.
        const std::string calculatedPng = ReadFile(png_);
        const RunResult solved = Render(c.solve);
        ASSERT_EQ(0, solved.exitCode) << shown << solved.err;
        // The same report, and the key's line after it.
        EXPECT_EQ(calculated.out, solved.out.substr(0, calculated.out.size())) << shown;
        EXPECT_TRUE(solved.out.substr(calculated.out.size()).starts_with("read ")) << solved.out;
        // Comparing inside EXPECT_TRUE keeps the raw PNG bytes out of a failure message.
        EXPECT_TRUE(ReadFile(png_) == calculatedPng) << shown << ": the pictures differ";
    }
}

// The rows fall into groups: a program or mode that does not fit the task, a slide or cursor given
// although the task sets them, a task that is incomplete or unreadable, a second calculation
// beside the first, and a picture too narrow for a scale. "Ablesen D" without a value is refused
// here although --check takes it, because there is nothing to set the hairline to.
TEST_F(RuleRenderSolve, RefusesWhatContradictsTheTaskWithTwoAndOneLine) {
    const std::string out = png_.string();
    ExpectAllRefused({
        {{"--solve", "2,5 · π", "--program", "sliderule", "--out", out}, "foldedrule"},
        {{"--solve", "Ablesen CF 2", "--program", "sliderule", "--out", out}, "foldedrule"},
        {{"--solve", "2 · 4", "--program", "foldedrule", "--out", out}, "sliderule"},
        {{"--solve", "3 + 4", "--mode", "log", "--out", out}, "linear"},
        {{"--solve", "2 · 4", "--mode", "linear", "--out", out}, "logarithmic"},
        {{"--solve", "2 · 4", "--slide", "3", "--out", out}, "--slide"},
        {{"--solve", "2 · 4", "--cursor", "3", "--out", out}, "--cursor"},
        {{"--solve", "Ablesen D", "--out", out}, "no value"},
        {{"--solve", "Ablesen CF", "--out", out}, "no value"},
        {{"--solve", "2 · 4"}, "--out"},
        {{"--solve", "2 ·", "--out", out}, "bad task"},
        {{"--solve", "0 · 4", "--out", out}, "bad task"},
        {{"--solve", "", "--out", out}, "bad task"},
        {{"--solve", "2 · 4", "--multiply", "2", "4", "--out", out}, "one calculation"},
        {{"--solve", "2 · 4", "--check", "2 · 4", "--out", out}, "one calculation"},
        {{"--solve", "2 · 4", "--answer", "8", "--out", out}, "--answer"},
        {{"--solve", "2 · 4", "--size", "80x300", "--out", out}, "no scale"},
    });
}

}  // namespace
}  // namespace rechenstab
