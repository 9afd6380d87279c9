// SPDX-License-Identifier: MIT
// --check: the verdict on a task at the setting given, and on the result read off.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

// Checks what the renderer says about a task at a given setting. The right setting is not written
// down here but asked from --solve; tests hand it back to --check as it is or shifted by some
// pixels, so they rely on the two options agreeing. The output is one line on the setting,
// followed by one on the result when an answer is given; a reading task has only the latter. The
// separator stands between a verdict and its explanation.
constexpr char kSeparator[] = " – ";

class RuleRenderCheck : public RuleRenderRun {
protected:
    // Where --solve sets the rule for the task.
    ReportedState Solution(const std::string& task) const {
        // No program is named, here or in Check: the task alone picks the rule, so that both runs
        // work on the same one and the positions fit.
        const RunResult solved = Render({"--solve", task, "--out", png_.string()});
        EXPECT_EQ(0, solved.exitCode) << task << ": " << solved.err;
        const std::optional<ReportedState> state = ReadReportedState(solved.out);
        EXPECT_TRUE(state) << task << ": " << solved.out;
        // A function that returns a value cannot use ASSERT. After a failed run the test is marked
        // as failed and goes on with a default state.
        return state.value_or(ReportedState{});
    }

    RunResult Check(const std::string& task, const ReportedState& at,
                    std::vector<std::string> more = {}) const {
        // Both positions are always passed, so the check judges the given setting and none the
        // program would choose. Extra options follow at the end.
        std::vector<std::string> args = {"--check",  task,
                                         "--slide",  std::to_string(at.slide),
                                         "--cursor", std::to_string(at.cursor)};
        args.insert(args.end(), more.begin(), more.end());
        return Render(args);
    }
};

struct SettingCase {
    const char* task;
    // Pixels added to the solved position. Which value is then named depends on how the operation
    // is set: in a product the slide sets the first factor and the hairline the second; in a
    // quotient the hairline stands over the dividend and the slide brings the divisor under it.
    int slideOff;
    int cursorOff;
    // Empty where the setting is right; else what the faults name.
    const char* fault;
};

// The shifts are small on purpose. On a decade of 1084 pixels, 6 pixels are a factor of 10^(6 /
// 1084) = 1,013, so 2,3 becomes 2,33, and that must already count as wrong.
const SettingCase kSettings[] = {
    {"2,3 · 3,4", 0, 0, ""},
    {"2,3 · 3,4", 6, 0, "gesucht ist 2,3"},
    {"2,3 · 3,4", 0, -6, "gesucht ist 3,4"},
    {"4 · 5", 0, 0, ""},
    {"4 · 5", -6, 0, "gesucht ist 4"},
    {"7,2 : 2,4", 0, 0, ""},
    {"7,2 : 2,4", 0, 6, "gesucht ist 7,2"},
    {"7,2 : 2,4", 6, 0, "gesucht ist 2,4"},
    {"3,5 + 4,2", 0, 0, ""},
    {"3,5 + 4,2", -6, 0, "gesucht ist 3,5"},
    {"8,1 − 2,6", 0, 6, "gesucht ist 8,1"},
    {"2,5 · π", 0, 0, ""},
    // x · π needs the hairline alone: the slide may stand anywhere.
    {"2,5 · π", 6, 0, ""},
    {"2,5 · π", 0, 6, "gesucht ist 2,5"},
    {"7 : π", 0, -6, "gesucht ist 7"},
};

class SettingChecks : public RuleRenderCheck, public testing::WithParamInterface<SettingCase> {};

TEST_P(SettingChecks, SayRightOrWhatIsOffInOneLine) {
    const SettingCase c = GetParam();
    ReportedState at = Solution(c.task);
    at.slide += c.slideOff;
    at.cursor += c.cursorOff;
    const RunResult run = Check(c.task, at);
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("", run.err);
    // A right setting gets the bare verdict, with no explanation, so the whole output can be
    // compared.
    if (!*c.fault) {
        EXPECT_EQ("Einstellung: richtig\n", run.out);
        return;
    }
    const std::string prefix = std::string("Einstellung: falsch") + kSeparator;
    // rfind from position 0 can match only at the very start, so this asks whether the output
    // begins with the prefix.
    EXPECT_EQ(0u, run.out.rfind(prefix, 0)) << run.out;
    // The first line end must be the last character. On empty output both sides are npos and
    // agree; the prefix comparison before it is what fails then.
    EXPECT_EQ(run.out.size() - 1, run.out.find('\n')) << "not one line: " << run.out;
    // The search begins behind the prefix, so the value must be named in the explanation.
    EXPECT_NE(std::string::npos, run.out.find(c.fault, prefix.size())) << run.out;
}

INSTANTIATE_TEST_SUITE_P(RuleRender, SettingChecks, testing::ValuesIn(kSettings),
                         [](const testing::TestParamInfo<SettingCase>& info) {
                             // The tasks repeat and hold characters a test name may not have, so
                             // the index makes the name; the ending tells in the test list which
                             // verdict is expected.
                             return "Case" + std::to_string(info.index) +
                                    (*info.param.fault ? "_wrong" : "_right");
                         });

struct AnswerCase {
    const char* task;
    const char* answer;
    // The answer's line up to the separator, and what its words then say.
    const char* verdict;
    // Empty where the line must end right after the verdict; otherwise a part of the explanation.
    const char* words;
};

// Digits and decimal point are judged apart: for 7,82 the answer 78,2 has only the point wrong,
// 7,5 is wrong itself, and 7,8, off by 0,3 %, still passes. For 8,1 − 2,6 = 5,5 the answer 5,46 is
// off by 0,04 and passes, 5,4 by 0,1 and does not. For 23 + 45 = 68 the limit is 0,5, so 68,4
// passes and 69 does not.
const AnswerCase kAnswers[] = {
    {"2,3 · 3,4", "7,82", "Ergebnis: richtig", ""},
    {"2,3 · 3,4", "7.8", "Ergebnis: richtig", ""},
    {"2,3 · 3,4", " 7,82 ", "Ergebnis: richtig", ""},
    {"2,3 · 3,4", "78,2", "Ergebnis: Komma falsch", "zehnmal zu groß"},
    {"2,3 · 3,4", "0,0782", "Ergebnis: Komma falsch", "zu klein"},
    {"2,3 · 3,4", "7,5", "Ergebnis: falsch", "zu klein"},
    {"2,3 · 3,4", "9", "Ergebnis: falsch", "zu groß"},
    {"0,03 · 400", "12", "Ergebnis: richtig", ""},
    {"0,03 · 400", "1,2", "Ergebnis: Komma falsch", "zu klein"},
    {"7,2 : 2,4", "3", "Ergebnis: richtig", ""},
    {"3,5 + 4,2", "7,7", "Ergebnis: richtig", ""},
    {"3,5 + 4,2", "77", "Ergebnis: Komma falsch", "zu groß"},
    // On linear scales a difference reads to 0,05 of a unit, not to a fraction of itself.
    {"8,1 − 2,6", "5,46", "Ergebnis: richtig", ""},
    {"8,1 − 2,6", "5,4", "Ergebnis: falsch", "zu klein"},
    // Terms set in tens read to half a unit of ten.
    {"23 + 45", "68,4", "Ergebnis: richtig", ""},
    {"23 + 45", "69", "Ergebnis: falsch", "zu groß"},
    {"2,5 · π", "7,85", "Ergebnis: richtig", ""},
    {"2,5 · π", "7,1", "Ergebnis: falsch", "zu klein"},
};

class AnswerChecks : public RuleRenderCheck, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerChecks, FollowTheSettingsLine) {
    const AnswerCase c = GetParam();
    // The setting is the solved one in each case, so only the answer can change the output.
    const RunResult run = Check(c.task, Solution(c.task), {"--answer", c.answer});
    ASSERT_EQ(0, run.exitCode) << run.err;
    const std::string settingLine = "Einstellung: richtig\n";
    // Has to stop the test: on output shorter than this line the substr that follows would throw.
    ASSERT_EQ(0u, run.out.rfind(settingLine, 0)) << run.out;
    const std::string answerLine = run.out.substr(settingLine.size());
    if (!*c.words) {
        EXPECT_EQ(std::string(c.verdict) + "\n", answerLine);
        return;
    }
    const std::string prefix = c.verdict + std::string(kSeparator);
    EXPECT_EQ(0u, answerLine.rfind(prefix, 0)) << answerLine;
    EXPECT_EQ(answerLine.size() - 1, answerLine.find('\n')) << "not one line: " << answerLine;
    EXPECT_NE(std::string::npos, answerLine.find(c.words, prefix.size())) << answerLine;
}

INSTANTIATE_TEST_SUITE_P(RuleRender, AnswerChecks, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// The answer is measured against the task's own result, not against what the shifted rule shows,
// so the two lines can disagree.
TEST_F(RuleRenderCheck, AWrongSettingDoesNotMakeARightAnswerWrong) {
    ReportedState at = Solution("2,3 · 3,4");
    at.slide += 6;
    const RunResult run = Check("2,3 · 3,4", at, {"--answer", "7,82"});
    ASSERT_EQ(0, run.exitCode) << run.err;
    const std::string prefix = std::string("Einstellung: falsch") + kSeparator;
    EXPECT_EQ(0u, run.out.rfind(prefix, 0)) << run.out;
    // Without any line end find gives npos, and adding 1 wraps to 0: the whole output is then
    // compared and the test fails instead of throwing.
    const std::size_t second = run.out.find('\n') + 1;
    EXPECT_EQ("Ergebnis: richtig\n", run.out.substr(second));
}

struct ReadingCase {
    // The task comes first, because --check is put directly in front of it.
    std::vector<std::string> args;
    const char* verdict;
};

// sliderule at its layout: D's decade is 1084 pixels from x = 40, so the hairline at
// x = 306 + 60 stands over 10^(326 / 1084) = 1,998. foldedrule: 831 pixels, the hairline at
// x = 290 over 10^(250 / 831) = 1,999 on D, where CF, with its 1 over π, shows 6,363; over D's
// left index CF shows 10 / π = 3,183.
TEST_F(RuleRenderCheck, AReadingIsWhatTheHairlineShowsOnItsScale) {
    // D and CF are read at the hairline alone, so the cases with --slide must give the same
    // verdict as those without. An answer of 2 for CF is what D shows there, and is wrong. Reading
    // 2 for 1,998 is off by 0,1 % and passes; 350 for 347 is off by 0,9 % and does not.
    const std::vector<ReadingCase> cases = {
        {{"Ablesen D", "--cursor", "306", "--answer", "2"}, "Ergebnis: richtig"},
        {{"Ablesen D", "--cursor", "306", "--slide", "77", "--answer", "2"}, "Ergebnis: richtig"},
        {{"Ablesen D", "--cursor", "306", "--answer", "20"}, "Ergebnis: Komma falsch"},
        {{"Ablesen D", "--cursor", "306", "--answer", "2,5"}, "Ergebnis: falsch"},
        {{"Ablesen CF", "--cursor", "230", "--answer", "6,36"}, "Ergebnis: richtig"},
        {{"Ablesen CF", "--cursor", "230", "--slide", "-300", "--answer", "6,36"},
         "Ergebnis: richtig"},
        {{"Ablesen CF", "--cursor", "230", "--answer", "2"}, "Ergebnis: falsch"},
        {{"Ablesen CF", "--cursor", "-20", "--answer", "3,18"}, "Ergebnis: richtig"},
        {{"Ablesen CF", "--cursor", "-20", "--answer", "0,318"}, "Ergebnis: Komma falsch"},
        // A value puts the hairline over it and brings its power of ten to the result.
        {{"Ablesen D 3,47", "--answer", "3,47"}, "Ergebnis: richtig"},
        {{"Ablesen D 3,47", "--answer", "34,7"}, "Ergebnis: Komma falsch"},
        {{"Ablesen D 347", "--answer", "347"}, "Ergebnis: richtig"},
        {{"Ablesen D 347", "--answer", "3,47"}, "Ergebnis: Komma falsch"},
        {{"Ablesen D 347", "--answer", "350"}, "Ergebnis: falsch"},
        {{"Ablesen CF 0,62", "--answer", "0,62"}, "Ergebnis: richtig"},
        {{"Ablesen CF 0,62", "--answer", "6,2"}, "Ergebnis: Komma falsch"},
    };
    for (ReadingCase c : cases) {
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg + ' ';
        // Added after the message text is built, so failures show just the case's own arguments.
        c.args.insert(c.args.begin(), "--check");
        const RunResult run = Render(c.args);
        ASSERT_EQ(0, run.exitCode) << shown << run.err;
        // Reading needs no setting of its own: only the answer's line.
        EXPECT_EQ(0u, run.out.rfind(c.verdict, 0)) << shown << run.out;
        EXPECT_EQ(run.out.size() - 1, run.out.find('\n')) << shown << "not one line: " << run.out;
        const std::string rest = run.out.substr(std::string(c.verdict).size());
        // After the verdict only the line end or the separator may come, so a longer verdict that
        // merely starts with the same words does not pass.
        EXPECT_TRUE(rest == "\n" || rest.rfind(kSeparator, 0) == 0) << shown << run.out;
    }
}

TEST_F(RuleRenderCheck, EventsMoveTheRuleBeforeTheCheck) {
    const ReportedState solution = Solution("2,3 · 3,4");
    // 50 pixels to the right of the solution, a factor of about 1,11 on a decade of 1084, so a
    // check made before the drag would call the setting wrong. The drag at height 12 takes the
    // cursor by its frame and brings it back.
    const ReportedState off{solution.slide, solution.cursor + 50};
    const std::string from = std::to_string(off.cursor);
    const std::string to = std::to_string(solution.cursor);
    const RunResult dragged =
        Check("2,3 · 3,4", off,
              {"--events", "down " + from + " 12; move " + to + " 12; up " + to + " 12"});
    ASSERT_EQ(0, dragged.exitCode) << dragged.err;
    EXPECT_EQ("Einstellung: richtig\n", dragged.out);
}

TEST_F(RuleRenderCheck, DrawsOnlyWhenGivenAFile) {
    const ReportedState at = Solution("4 · 5");
    const std::string slide = std::to_string(at.slide);
    const std::string cursor = std::to_string(at.cursor);
    // The reference picture, drawn at the same positions without a check. The program must be
    // named here, as there is no task to pick it.
    const RunResult plain = Render(
        {"--program", "sliderule", "--slide", slide, "--cursor", cursor, "--out", png_.string()});
    ASSERT_EQ(0, plain.exitCode) << plain.err;
    // Kept in memory because the next run writes to the same path.
    const std::string plainPng = ReadFile(png_);

    const RunResult drawn = Check("4 · 5", at, {"--out", png_.string()});
    ASSERT_EQ(0, drawn.exitCode) << drawn.err;
    EXPECT_EQ("Einstellung: richtig\n", drawn.out);
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both pictures.
    EXPECT_TRUE(ReadFile(png_) == plainPng) << "the pictures differ";

    const RunResult notDrawn = Check("4 · 5", at);
    ASSERT_EQ(0, notDrawn.exitCode) << notDrawn.err;
    EXPECT_EQ("Einstellung: richtig\n", notDrawn.out);
    // Looks at every name in the directory, not just the usual picture path, so a file under a
    // default name would be noticed too.
    for (const fs::directory_entry& file : fs::directory_iterator(dir_)) {
        const std::string name = file.path().filename().string();
        EXPECT_TRUE(name == "out" || name == "err") << "a check without --out wrote " << name;
    }
}

TEST_F(RuleRenderCheck, RefusesContradictionsAndMalformedTasksAndAnswersWithTwoAndOneLine) {
    // Each row pairs arguments with a word the error line must contain. A task can contradict the
    // program or the mode it needs. A reading without a value needs an answer, as there is no
    // setting to judge; with a value it places the hairline itself, so --slide and --cursor are
    // refused beside it. The last row has an answer but no task to hold it against.
    ExpectAllRefused({
        {{"--check", "2,5 · π", "--program", "sliderule"}, "foldedrule"},
        {{"--check", "2 · 4", "--program", "foldedrule"}, "sliderule"},
        {{"--check", "Ablesen CF", "--program", "sliderule", "--answer", "3"}, "foldedrule"},
        {{"--check", "3 + 4", "--mode", "log"}, "linear"},
        {{"--check", "2 · 4", "--mode", "linear"}, "logarithmic"},
        {{"--check", "2 ·· 4"}, "bad task"},
        {{"--check", "2 : 0"}, "bad task"},
        {{"--check", "Ablesen E"}, "bad task"},
        {{"--check", ""}, "bad task"},
        {{"--check", "2 · 4", "--answer", "acht"}, "bad answer"},
        {{"--check", "2 · 4", "--answer", ""}, "bad answer"},
        {{"--check", "2 · 4", "--answer", "8,0,0"}, "bad answer"},
        {{"--check", "Ablesen D"}, "--answer"},
        {{"--check", "Ablesen D 3,47", "--slide", "0", "--answer", "3,47"}, "--slide"},
        {{"--check", "Ablesen D 3,47", "--cursor", "0", "--answer", "3,47"}, "--cursor"},
        {{"--check", "2 · 4", "--add", "2", "4"}, "one calculation"},
        {{"--check", "2 · 4", "--size", "80x300"}, "no scale"},
        {{"--program", "sliderule", "--answer", "8", "--out", png_.string()}, "--check"},
    });
}

}  // namespace
}  // namespace rechenstab
