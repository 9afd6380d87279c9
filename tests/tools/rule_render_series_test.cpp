// SPDX-License-Identifier: MIT
// --series: the practice library's series, one task a line, and nothing drawn.

#include <gtest/gtest.h>

#include "practice/series.h"
#include "practice/task.h"
#include "practice/worksheet_texts.h"
#include "tests/tools/rule_render_run.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

// One run of --series, and what the library must be asked for to produce the same tasks.
struct SeriesCase {
    const char* kind;
    int level;
    // Kept as text so that the command line gets it digit for digit; the test turns it into a
    // number for MakeSeries alone.
    const char* seed;
    int count;
    // Empty: not given.
    const char* program;
    TaskKind expectedKind;
    ReadScale expectedScale;
};

// The rows reach the ends of the ranges: levels 1 and 3, counts 1 and 1000, seeds 0 and
// 18446744073709551615, the largest of 64 bits. The seed 12345678901234567 is odd and beyond 2^53,
// so a detour through a double would change it. At level 2, "read" with the same seed and count
// expects CF on the foldedrule but D on the sliderule.
const SeriesCase kSeries[] = {
    {"mul", 1, "1", 12, "", TaskKind::Multiply, ReadScale::D},
    {"div", 2, "7", 5, "sliderule", TaskKind::Divide, ReadScale::D},
    {"add", 3, "18446744073709551615", 20, "", TaskKind::Add, ReadScale::D},
    {"sub", 1, "0", 3, "", TaskKind::Subtract, ReadScale::D},
    {"pimul", 2, "42", 8, "foldedrule", TaskKind::PiMultiply, ReadScale::D},
    {"pidiv", 3, "9", 1, "", TaskKind::PiDivide, ReadScale::D},
    {"read", 1, "5", 6, "", TaskKind::Read, ReadScale::D},
    {"read", 2, "5", 6, "sliderule", TaskKind::Read, ReadScale::D},
    {"read", 2, "5", 6, "foldedrule", TaskKind::Read, ReadScale::CF},
    {"mul", 3, "12345678901234567", 1000, "", TaskKind::Multiply, ReadScale::D},
    {"div", 1, "18446744073709551615", 5, "", TaskKind::Divide, ReadScale::D},
};

// RuleRenderRun brings the scratch folder and Render, WithParamInterface the row through GetParam;
// every row is a test with a folder of its own.
class SeriesListings : public RuleRenderRun, public testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesListings, AreTheLibrarysSeriesOneTaskALineTheSameOnEveryRun) {
    const SeriesCase c = GetParam();
    std::vector<std::string> args = {"--series", c.kind, "--level", std::to_string(c.level),
                                     "--seed",   c.seed, "--count", std::to_string(c.count)};
    // An empty program leaves the option out altogether, so that the default is tested and not an
    // empty value.
    if (*c.program)
        args.insert(args.end(), {"--program", c.program});
    const RunResult run = Render(args);
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("", run.err);
    // Render itself creates "out" and "err" for the child's two streams; any other name in the
    // folder was written by the run.
    for (const fs::directory_entry& file : fs::directory_iterator(dir_)) {
        const std::string name = file.path().filename().string();
        EXPECT_TRUE(name == "out" || name == "err") << "a series draws nothing, yet wrote " << name;
    }

    // Built in the test's own process from the library's functions, so the program may neither
    // reorder the tasks nor add a heading or any other text.
    std::string expected;
    for (const Task& task :
         MakeSeries(c.expectedKind, c.level, std::stoull(c.seed), c.count, c.expectedScale))
        expected += TaskSyntax(task) + "\n";
    EXPECT_EQ(expected, run.out);

    // Each line is a task of the kind asked for, on the scale the rule reads.
    std::size_t lines = 0;
    std::size_t start = 0;
    // Counts only lines that end in a newline, so a last line lacking its own would make the count
    // fall short.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
        ++lines;
        const std::string line = run.out.substr(start, end - start);
        TaskRefusal refusal;
        const std::optional<Task> task = ParseTask(line, refusal);
        // Has to be an ASSERT, as the lines below dereference `task`.
        ASSERT_TRUE(task) << line << ": " << RefusalWords(refusal);
        EXPECT_EQ(c.expectedKind, task->kind) << line;
        // The scale is compared for reading tasks alone; in the other rows D is merely what
        // MakeSeries is given.
        if (c.expectedKind == TaskKind::Read) {
            EXPECT_EQ(c.expectedScale, task->scale) << line;
        }
    }
    EXPECT_EQ(std::size_t(c.count), lines);

    // A new process with the same arguments, so nothing kept in memory can make the two listings
    // agree.
    EXPECT_EQ(run.out, Render(args).out) << "a second run";
}

INSTANTIATE_TEST_SUITE_P(RuleRender, SeriesListings, testing::ValuesIn(kSeries),
                         [](const testing::TestParamInfo<SeriesCase>& info) {
                             // Test names must be unique. The index keeps them so even for rows
                             // that differ in seed or count alone; the first row becomes
                             // "mul_level1_anyrule_0".
                             return std::string(info.param.kind) + "_level" +
                                    std::to_string(info.param.level) + "_" +
                                    (*info.param.program ? info.param.program : "anyrule") + "_" +
                                    std::to_string(info.index);
                         });

using RuleRenderSeries = RuleRenderRun;

// Guards against a seed that is accepted but has no effect: the same kind, level and count must
// give another listing.
TEST_F(RuleRenderSeries, SeedsGiveDifferentSeries) {
    const RunResult one = Render({"--series", "mul", "--seed", "1", "--count", "20"});
    const RunResult two = Render({"--series", "mul", "--seed", "2", "--count", "20"});
    ASSERT_EQ(0, one.exitCode) << one.err;
    ASSERT_EQ(0, two.exitCode) << two.err;
    EXPECT_NE(one.out, two.out);
}

// std::stoull would take "-1", "+1" and " 1", so these rows hold the program to plain digits.
// 18446744073709551616 is one past the largest seed, and a 1 padded with a long run of zeros is
// refused too, whatever its value. The last two rows turn the matter round: --level and --count
// without --series are refused, and the message has to name --series.
TEST_F(RuleRenderSeries, BadValuesAndDrawingOptionsExitWithTwoAndOneLine) {
    ExpectAllRefused({
        {{"--series", "mult"}, "unknown task kind"},
        {{"--series", ""}, "unknown task kind"},
        {{"--series", "mul", "--level", "0"}, "bad level"},
        {{"--series", "mul", "--level", "4"}, "bad level"},
        {{"--series", "mul", "--level", "1.5"}, "bad level"},
        {{"--series", "mul", "--seed", "-1"}, "bad seed"},
        {{"--series", "mul", "--seed", "+1"}, "bad seed"},
        {{"--series", "mul", "--seed", "18446744073709551616"}, "bad seed"},
        {{"--series", "mul", "--seed", "000000000000000000001"}, "bad seed"},
        {{"--series", "mul", "--seed", " 1"}, "bad seed"},
        {{"--series", "mul", "--count", "0"}, "bad count"},
        {{"--series", "mul", "--count", "1001"}, "bad count"},
        {{"--series", "mul", "--out", png_.string()}, "leave out --out"},
        {{"--series", "mul", "--cursor", "3"}, "leave out --cursor"},
        {{"--series", "mul", "--events", "key End"}, "leave out --events"},
        {{"--series", "mul", "--solve", "2 · 4"}, "leave out --solve"},
        {{"--series", "pimul", "--program", "sliderule"}, "foldedrule"},
        {{"--level", "2", "--program", "sliderule", "--out", png_.string()}, "--series"},
        {{"--count", "2", "--program", "sliderule", "--out", png_.string()}, "--series"},
    });
}

}  // namespace
}  // namespace rechenstab
