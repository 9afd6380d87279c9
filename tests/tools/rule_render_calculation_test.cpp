// SPDX-License-Identifier: MIT
// --multiply and --add: the task line the picture's readings give back is the proof that slide
// and cursor set the calculation.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

// Runs the rule-render program and checks the calculation options by what it prints and draws. A
// successful run reports the slide and cursor positions, which ReportedPosition parses; for the
// sliderule program the task read back from the picture follows, and LastLine picks it out. The
// tests go from exact calculations over the switch to the lower copy and the folded rule's
// positions to refused arguments, agreement with --solve and mouse events after the setting. They
// check the exit code before relying on a report.
std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return "";
    // The search starts at the last character that is no newline, so trailing newlines do not
    // count. With a single line, start is npos and end - start wraps round to end + 1, the full
    // length: for "b\n" that is 0 - npos = 1.
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// Positions in pixels as the report gives them, not places on a scale: the tests add 60 to the
// cursor for the hairline and 40 to the slide for its left index.
struct Position {
    long long slide = 0;
    long long cursor = 0;
};

// Reads "slide 250 cursor 730" as word, number, word, number without checking the words. A report
// that is empty or shaped differently leaves zeros instead of failing, so callers assert the exit
// code first.
Position ReportedPosition(const std::string& report) {
    std::istringstream words(report);
    std::string slideWord, cursorWord;
    Position position;
    words >> slideWord >> position.slide >> cursorWord >> position.cursor;
    return position;
}

// One calculation, the picture width it is set at and the line it must read back as. Values may
// use a comma or a point, the line has commas. Multiplication loses powers of ten, as on a real
// rule: 0,0125 and 800 come back as 1,25 · 8 = 10.
struct TaskCase {
    const char* option;
    const char* a;
    const char* b;
    int width;
    const char* taskLine;
};

// Widths at which the readings' two decimals show each calculation exactly.
const TaskCase kExactTasks[] = {
    {"--multiply", "2", "4", 1164, "2 · 4 = 8"},
    {"--multiply", "4", "5", 1164, "4 · 5 = 20"},
    {"--multiply", "1,5", "3", 1164, "1,5 · 3 = 4,5"},
    {"--multiply", "7", "8", 1164, "7 · 8 = 56"},
    {"--multiply", "3,14", "2", 1164, "3,14 · 2 = 6,28"},
    {"--multiply", "1.1", "1.1", 1164, "1,1 · 1,1 = 1,21"},
    {"--multiply", "20", "0,4", 1164, "2 · 4 = 8"},
    {"--multiply", "0,0125", "800", 1164, "1,25 · 8 = 10"},
    {"--multiply", "2", "5", 1164, "2 · 5 = 10"},
    {"--multiply", "2,5", "2,5", 600, "2,5 · 2,5 = 6,25"},
    {"--multiply", "9", "9", 2000, "9 · 9 = 81"},
    {"--multiply", "3", "3", 2000, "3 · 3 = 9"},
    {"--multiply", "6", "7", 2000, "6 · 7 = 42"},
    {"--add", "3", "4", 1164, "3+4 = 7"},
    {"--add", "7", "8", 1164, "7+8 = 15"},
    {"--add", "7", "8", 300, "7+8 = 15"},
    {"--add", "7", "8", 600, "7+8 = 15"},
    {"--add", "7", "8", 2000, "7+8 = 15"},
    {"--add", "2,5", "2.5", 1164, "2,5+2,5 = 5"},
    {"--add", "6,6", "3,3", 1164, "6,6+3,3 = 9,9"},
    {"--add", "1,23", "4,56", 2000, "1,23+4,56 = 5,79"},
    {"--add", "0", "10", 1164, "0+10 = 10"},
    // Terms beyond the scales are set a power of ten lower, as --solve sets them.
    {"--add", "23", "45", 1164, "2,3+4,5 = 6,8"},
};

class TaskLines : public RuleRenderRun, public testing::WithParamInterface<TaskCase> {};

TEST_P(TaskLines, ReadBackAsTheCalculationWithTheHairlineOnD) {
    const TaskCase c = GetParam();
    const std::vector<std::string> args = {
        "--program", "sliderule", "--size",     std::to_string(c.width) + "x300", c.option, c.a,
        c.b,         "--out",     png_.string()};
    const RunResult run = Render(args);
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ(c.taskLine, LastLine(run.out)) << run.out;
    // The hairline stands between D's indices, where its reading belongs to the picture.
    const long long hairline = ReportedPosition(run.out).cursor + 60;
    // The indices are 40 pixels in from both edges: 40 and 1124 at width 1164, 40 and 260 at width
    // 300.
    EXPECT_GE(hairline, 40) << run.out;
    EXPECT_LE(hairline, c.width - 40) << run.out;
    EXPECT_EQ(std::make_pair(c.width, 300), PngSize());
}

INSTANTIATE_TEST_SUITE_P(RuleRender, TaskLines, testing::ValuesIn(kExactTasks),
                         [](const testing::TestParamInfo<TaskCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // option loses its two dashes and separators become p: --multiply 1,5
                             // 3 at 1164 is named multiply_1p5_3_1164. Names must be unique, so
                             // two cases may not differ only in comma against point.
                             std::string name = std::string(info.param.option + 2) + "_" +
                                                info.param.a + "_" + info.param.b + "_" +
                                                std::to_string(info.param.width);
                             for (char& ch : name)
                                 if (ch == ',' || ch == '.')
                                     ch = 'p';
                             return name;
                         });

using RuleRenderCalculation = RuleRenderRun;

TEST_F(RuleRenderCalculation, AProductBeyondTheStatorIsReadOnTheLowerCopy) {
    const RunResult run =
        Render({"--program", "sliderule", "--multiply", "4", "5", "--out", png_.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    // lg 4 + lg 5 is about 1,30 scale lengths, more than the one the stator has. One length lower,
    // the hairline stands at about 0,30, left of the slide's index at about 0,60.
    const Position position = ReportedPosition(run.out);
    // Left of the slide's index: on the copy that continues the slide to the left.
    EXPECT_LT(position.cursor + 60, position.slide + 40) << run.out;
    EXPECT_EQ("4 · 5 = 20", LastLine(run.out));
}

TEST_F(RuleRenderCalculation, FoldedRuleSetsTheProductAtItsOwnScaleLength) {
    // s = 911 - 80 = 831: 831 · lg 2 = 250,2 and 831 · lg 4 = 500,3 (+ 250 = 750,3);
    // 831 · lg 5 = 580,8, and 250 + 581 beyond 831 goes to the lower copy.
    struct Case {
        const char* a;
        const char* b;
        const char* report;
    };
    // The reported cursor is 20 less than the distance along the scale: 250 + 500 - 20 = 730, and
    // 500 + 581 - 831 - 20 = 230. Factors 0,2 and 40 set the same positions as 2 and 4, since only
    // their digits matter. The whole output is compared, so no task line may follow here.
    for (const Case& c :
         {Case{"2", "4", "slide 250 cursor 730\n"}, Case{"4", "5", "slide 500 cursor 230\n"},
          Case{"0,2", "40", "slide 250 cursor 730\n"}}) {
        const RunResult run =
            Render({"--program", "foldedrule", "--multiply", c.a, c.b, "--out", png_.string()});
        ASSERT_EQ(0, run.exitCode) << run.err;
        EXPECT_EQ(c.report, run.out) << c.a << " · " << c.b;
    }
}

TEST_F(RuleRenderCalculation, ValuesTheRuleCannotSetAndConflictsExitWithTwoAndOneLine) {
    const std::string out = png_.string();
    struct Case {
        // The arguments without --out, which the loop puts in, and a fragment that tells the
        // expected reason from other refusals.
        std::vector<std::string> args;
        const char* why;
    };
    // Spellings that common number parsers accept, such as nan, inf, 1e3 and a leading space, must
    // be refused too, and 0,000 counts as zero. Options that would set the slide, cursor or mode
    // clash on either side of the calculation. At width 80 the two margins of 40 leave a scale of
    // no length.
    const std::vector<Case> cases = {
        {{"--program", "sliderule", "--multiply", "0", "3"}, "above zero"},
        {{"--program", "sliderule", "--multiply", "3", "0,000"}, "above zero"},
        {{"--program", "sliderule", "--multiply", "abc", "3"}, "not a number"},
        {{"--program", "sliderule", "--multiply", "2", "nan"}, "not a number"},
        {{"--program", "sliderule", "--multiply", "1e3", "2"}, "not a number"},
        {{"--program", "sliderule", "--multiply", "2,5,1", "2"}, "not a number"},
        {{"--program", "sliderule", "--multiply", "", "2"}, "not a number"},
        {{"--program", "sliderule", "--multiply", "2", " 3"}, "not a number"},
        {{"--program", "sliderule", "--add", "99999999999999999999", "1"}, "1000000000000000 only"},
        {{"--program", "sliderule", "--multiply", "2", "0,0000000000000001"},
         "0,000000000000001 to"},
        {{"--program", "sliderule", "--add", "inf", "1"}, "not a number"},
        {{"--program", "sliderule", "--multiply", "2"}, "two values"},
        {{"--program", "sliderule", "--multiply", "2", "4", "--add", "3", "4"}, "one calculation"},
        {{"--program", "sliderule", "--multiply", "2", "4", "--multiply", "3", "4"}, "twice"},
        {{"--program", "sliderule", "--add", "3", "4", "--multiply", "2", "4"}, "one calculation"},
        {{"--program", "sliderule", "--multiply", "2", "4", "--slide", "0"}, "--slide"},
        {{"--program", "sliderule", "--cursor", "9", "--multiply", "2", "4"}, "--cursor"},
        {{"--program", "sliderule", "--add", "3", "4", "--mode", "linear"}, "--mode"},
        {{"--program", "sliderule", "--mode", "log", "--multiply", "2", "4"}, "--mode"},
        {{"--program", "foldedrule", "--add", "3", "4"}, "logarithmic"},
        {{"--program", "sliderule", "--size", "80x300", "--multiply", "2", "4"}, "no scale"},
    };
    // A copy, because the list is const and the insertion changes the arguments. Position 2 is
    // just behind --program and its value.
    for (Case c : cases) {
        // In front, so that the calculation's values are the last arguments.
        c.args.insert(c.args.begin() + 2, {"--out", out});
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg + ' ';
        ExpectRefused(Render(c.args), shown, c.why);
    }
}

// The part of a refusal after its option's own words: what is wrong with the task.
std::string Reason(const std::string& err, const std::string& lead) {
    // A message without the expected lead comes back marked with that lead. The two sides of the
    // comparison use different leads, so two messages that both lack theirs cannot pass as equal.
    return err.rfind(lead, 0) == 0 ? err.substr(lead.size()) : "(no '" + lead + "' in) " + err;
}

// --add A B and --multiply A B take exactly the tasks that --solve "A + B" and "A * B" take,
// set them alike and refuse the others for the same reason: whatever the task reader holds a
// task to be, the calculation options hold it too.
TEST_F(RuleRenderCalculation, AddAndMultiplyTakeWhatSolveTakes) {
    struct Case {
        const char* option;
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"--add", "23", "45"},
        {"--add", "10,01", "1"},
        {"--add", "12,5", "9"},
        {"--add", "0", "10"},
        {"--add", "1", "-0,5"},
        {"--add", "-3", "4"},
        {"--add", ",5", "3."},
        {"--add", "9999999999999999", "1"},
        {"--multiply", "2", "4"},
        {"--multiply", "0,023", "400"},
        {"--multiply", "0", "3"},
        {"--multiply", "-2", "3"},
        {"--multiply", "2", "-0,5"},
        {"--multiply", "999999999999999", "2"},
        {"--multiply", "2", "0,0000000000000001"},
    };
    // No outcome is laid down for a task, only that both ways agree on exit code, report, picture
    // and reason.
    for (const Case& c : cases) {
        // The spaces belong to the task text: 1 and -0,5 become "1 + -0,5".
        const std::string sign = std::string(c.option) == "--add" ? " + " : " * ";
        const std::string task = std::string(c.a) + sign + c.b;
        const RunResult given =
            Render({"--program", "sliderule", c.option, c.a, c.b, "--out", png_.string()});
        // Has to be read before the next run, which writes to the same path.
        const std::string givenPng = ReadFile(png_);
        const RunResult solved =
            Render({"--program", "sliderule", "--solve", task, "--out", png_.string()});
        EXPECT_EQ(given.exitCode, solved.exitCode) << task << "\n" << given.err << solved.err;
        // --solve's report goes on with the key's line.
        EXPECT_EQ(given.out, solved.out.substr(0, given.out.size())) << task;
        if (solved.exitCode == 0) {
            EXPECT_TRUE(solved.out.substr(given.out.size()).starts_with("read ")) << solved.out;
        }
        // A plain comparison keeps the binary contents of the pictures out of the failure message.
        EXPECT_TRUE(givenPng == ReadFile(png_)) << task << ": the pictures differ";
        // Only the leads differ by design, "--add: " against "bad task '23 + 45': ", so they are
        // cut off before the reasons are compared.
        if (solved.exitCode == 2) {
            EXPECT_EQ(Reason(given.err, "rule-render: " + std::string(c.option) + ": "),
                      Reason(solved.err, "rule-render: bad task '" + task + "': "))
                << task;
        }
    }
}

TEST_F(RuleRenderCalculation, MouseEventsStillApplyAfterTheSetting) {
    // A press on the cursor's frame and a move of 50 pixels take the set cursor along.
    const RunResult set =
        Render({"--program", "sliderule", "--multiply", "2", "4", "--out", png_.string()});
    ASSERT_EQ(0, set.exitCode) << set.err;
    // The first run only serves to learn where the cursor stands. The second is a new process, so
    // it has to be given the calculation again before the events.
    const Position before = ReportedPosition(set.out);
    const RunResult moved = Render({"--program", "sliderule", "--multiply", "2", "4", "--events",
                                    "down " + std::to_string(before.cursor) + " 12; move " +
                                        std::to_string(before.cursor - 50) + " 12; up " +
                                        std::to_string(before.cursor - 50) + " 12",
                                    "--out", png_.string()});
    ASSERT_EQ(0, moved.exitCode) << moved.err;
    const Position after = ReportedPosition(moved.out);
    // An unchanged slide shows that the press took hold of the cursor alone. Letting go where the
    // move ended adds nothing to the 50 pixels.
    EXPECT_EQ(before.slide, after.slide);
    EXPECT_EQ(before.cursor - 50, after.cursor);
}

}  // namespace
}  // namespace rechenstab
